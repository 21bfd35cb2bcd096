# The data the page bundles and the page itself: the generated sprites and sounds (made by a
# build of the generator for this machine, in build-web/host), the source tree's assets and the
# font cut down to the game's characters, packed beside watersort.html as watersort.data.

set(host_build ${PROJECT_BINARY_DIR}/host)
set(host_assetgen ${host_build}/bin/assetgen)
add_custom_target(host_assetgen
  COMMAND env -u CC -u CXX ${CMAKE_COMMAND} -S ${PROJECT_SOURCE_DIR} -B ${host_build} -G Ninja
          -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ > ${host_build}-configure.log
  COMMAND ${CMAKE_COMMAND} --build ${host_build} --target assetgen
  BYPRODUCTS ${host_assetgen}
  COMMENT "Building the asset generator for this machine"
  VERBATIM)

set(generated_assets ${PROJECT_BINARY_DIR}/assets/Resources)
set(assets_stamp ${PROJECT_BINARY_DIR}/assets/assetgen.stamp)
set(database ${PROJECT_SOURCE_DIR}/assets/Resources/PuzzleDatabase.json)
add_custom_command(
  OUTPUT ${assets_stamp}
  COMMAND ${host_assetgen} --out ${generated_assets} --database ${database}
  COMMAND ${CMAKE_COMMAND} -E touch ${assets_stamp}
  DEPENDS host_assetgen ${host_assetgen} ${database}
  COMMENT "Generating sprites and sounds"
  VERBATIM)

# The font the native build finds for Chinese, cut down to the characters of the game's texts.
execute_process(COMMAND fc-match -f "%{file}|%{index}" ":lang=zh-cn:fontformat=TrueType"
                OUTPUT_VARIABLE font_match RESULT_VARIABLE font_status)
if(NOT font_status EQUAL 0 OR NOT font_match)
  message(FATAL_ERROR "no font covers Chinese: run scripts/setup (fonts-wqy-microhei)")
endif()
string(REPLACE "|" ";" font_match "${font_match}")
list(GET font_match 0 font_file)
list(GET font_match 1 font_face)
set(page_font ${PROJECT_BINARY_DIR}/web-font/GameFont.ttf)
file(GLOB_RECURSE text_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/Resources/*.json
     ${PROJECT_SOURCE_DIR}/game/*.cpp ${PROJECT_SOURCE_DIR}/game/*.h ${PROJECT_SOURCE_DIR}/framework/*.cpp
     ${PROJECT_SOURCE_DIR}/framework/*.h)
add_custom_command(
  OUTPUT ${page_font}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/web-font
  COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/cmake/web/subset_font.py ${font_file} ${font_face}
          ${page_font} ${PROJECT_SOURCE_DIR}/assets/Resources ${PROJECT_SOURCE_DIR}/game
          ${PROJECT_SOURCE_DIR}/framework
  DEPENDS ${PROJECT_SOURCE_DIR}/cmake/web/subset_font.py ${text_sources}
  COMMENT "Cutting the page's font down to the game's characters"
  VERBATIM)
add_custom_target(web_assets DEPENDS ${assets_stamp} ${page_font})
add_dependencies(watersort web_assets)

set(page_folder ${PROJECT_SOURCE_DIR}/platform/app/web)
set(library_functions ${PROJECT_BINARY_DIR}/web-library-functions.json)
file(WRITE ${library_functions} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
set_target_properties(watersort PROPERTIES SUFFIX ".html"
  LINK_DEPENDS "${page_folder}/watersort_shell.html;${page_folder}/watersort_pre.js;${assets_stamp};${page_font}")
target_link_options(watersort PRIVATE
  "SHELL:--shell-file ${page_folder}/watersort_shell.html"
  "SHELL:--pre-js ${page_folder}/watersort_pre.js"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets/Resources@/assets/source"
  "SHELL:--preload-file ${generated_assets}@/assets/generated"
  "SHELL:--preload-file ${page_font}@/assets/generated/Fonts/GameFont.ttf"
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1
  # Debian's emscripten minifies the page with a tool it does not bring along.
  -sMINIFY_HTML=0
  -sMIN_WEBGL_VERSION=1
  # A self-built SDL2 opens the browser's audio through these (read from a file: their names
  # start with '$', which the shell would take for variables).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${library_functions})

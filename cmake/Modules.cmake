# A module is one folder of a layer built as one library named ws_<layer>_<folder>.
# Its sources are every .cpp in the folder (recursively, leaving out other devices' folders);
# includes are rooted at the repository, so code writes #include "platform/core/SceneObject.h".

set(WATERSORT_WARNINGS -Wall -Wextra -Werror)
# GCC 12 at -O3 warns of overlapping or out-of-bounds copies inside the standard library's
# <string> and <vector> that cannot happen (its bugs 105651 and 106199): kept visible, but not
# errors in that build type.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND WATERSORT_WARNINGS -Wno-error=restrict
       $<$<CONFIG:Release>:-Wno-error=stringop-overflow -Wno-error=stringop-overread -Wno-error=array-bounds>)
endif()

# glm's small functions are always inlined: the release build is optimised for size, and the
# transform maths every frame runs would otherwise become calls (several times slower).
add_compile_definitions(GLM_FORCE_INLINE)

# ws_speed_critical(<target> [SOURCES <files...>])
# The release build is optimised for size (the release preset's -Os); code every frame runs
# through many times (pixel loops, transform maths) is optimised for speed there instead: the whole
# target, or only the named sources of it.
function(ws_speed_critical target)
  cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
  set(speed $<$<CONFIG:Release>:-O3>)
  if(ARG_SOURCES)
    set_source_files_properties(${ARG_SOURCES} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS ${speed})
  else()
    target_compile_options(${target} PRIVATE ${speed})
  endif()
endfunction()

function(ws_target_defaults target)
  target_compile_options(${target} PRIVATE ${WATERSORT_WARNINGS})
endfunction()

# Sanitizers must be on for every target of a sanitized build, so link options propagate too.
if(WATERSORT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# ws_module(<layer> <folder> DEPS <targets...> [PRIVATE_DEPS <targets...>]
#           [FORBID_INCLUDES <prefixes...>])
# DEPS are part of the module's interface: its headers include theirs, so its users get them too.
# PRIVATE_DEPS serve its sources only (the third-party libraries behind platform/): their headers
# are not on the include path of the code above, so that code cannot include them by accident.
# A folder nested in another module's folder ("board/model") names its target with underscores
# (ws_game_board_model); such a sub-folder, having its own CMakeLists.txt, is not part of the outer
# module. FORBID_INCLUDES makes the build fail when a file of the module includes a header whose
# path starts with one of the prefixes (e.g. platform/render/ for code that must not draw).
function(ws_module layer folder)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;FORBID_INCLUDES" ${ARGN})
  string(REPLACE "/" "_" name ${folder})
  set(target ws_${layer}_${name})
  ws_module_files(sources ${CMAKE_CURRENT_SOURCE_DIR} "*.cpp")
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    ws_target_defaults(${target})
  else()
    if(ARG_PRIVATE_DEPS)
      message(FATAL_ERROR "${target} has no sources to use its PRIVATE_DEPS")
    endif()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
  if(ARG_FORBID_INCLUDES)
    ws_forbid_includes(${target} ${ARG_FORBID_INCLUDES})
  endif()
  set_property(GLOBAL APPEND PROPERTY WS_${layer}_MODULES ${target})
endfunction()

# Platform sources that only one kind of device builds sit in a folder named after it inside
# their module (platform/ui/linux/FontLocator.cpp); a build takes the folders of the device it is
# for and leaves out the others. Folders named after a library (sdl/, openssl/) hold the code
# that talks to that library and are built everywhere. Only platform/ is divided so: above it,
# code is the same on every device.
set(WATERSORT_DEVICE_FOLDERS linux android web desktop)
if(ANDROID)
  set(WATERSORT_BUILT_DEVICE_FOLDERS android)
elseif(EMSCRIPTEN)
  set(WATERSORT_BUILT_DEVICE_FOLDERS web desktop)
elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(WATERSORT_BUILT_DEVICE_FOLDERS linux desktop)
else()
  message(FATAL_ERROR "no device folders are chosen for ${CMAKE_SYSTEM_NAME}")
endif()

# Whether <file> (below <folder>) lies in the folder of a device this build is not for.
function(ws_for_other_device out folder file)
  string(FIND "${file}" "${PROJECT_SOURCE_DIR}/platform/" in_platform)
  if(NOT in_platform EQUAL 0)
    set(${out} FALSE PARENT_SCOPE)
    return()
  endif()
  file(RELATIVE_PATH relative ${folder} ${file})
  get_filename_component(parents ${relative} DIRECTORY)
  string(REPLACE "/" ";" parents "${parents}")
  set(other FALSE)
  foreach(parent IN LISTS parents)
    if(parent IN_LIST WATERSORT_DEVICE_FOLDERS AND NOT parent IN_LIST WATERSORT_BUILT_DEVICE_FOLDERS)
      set(other TRUE)
    endif()
  endforeach()
  set(${out} ${other} PARENT_SCOPE)
endfunction()

# The files of the module in <folder> matching <pattern>, in its sub-folders too, except those of
# sub-folders that are modules of their own (they have a CMakeLists.txt) and those of other
# devices' folders.
function(ws_module_files out folder pattern)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/${pattern})
  set(files "")
  foreach(file IN LISTS found)
    ws_for_other_device(other ${folder} ${file})
    if(NOT other)
      list(APPEND files ${file})
    endif()
  endforeach()
  file(GLOB_RECURSE child_lists CONFIGURE_DEPENDS ${folder}/*/CMakeLists.txt)
  foreach(child_list IN LISTS child_lists)
    get_filename_component(child ${child_list} DIRECTORY)
    set(kept "")
    foreach(file IN LISTS files)
      string(FIND "${file}" "${child}/" at)
      if(NOT at EQUAL 0)
        list(APPEND kept ${file})
      endif()
    endforeach()
    set(files ${kept})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Checks every header and source of <target>'s folder before the target is compiled: an include
# that starts with one of the prefixes stops the build, naming the file and the header.
function(ws_forbid_includes target)
  ws_module_files(headers ${CMAKE_CURRENT_SOURCE_DIR} "*.h")
  ws_module_files(sources ${CMAKE_CURRENT_SOURCE_DIR} "*.cpp")
  set(checked ${headers} ${sources})
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_includes.checked)
  string(REPLACE ";" "," prefixes "${ARGN}")
  string(REPLACE ";" "," files "${checked}")
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DFILES=${files}" "-DFORBIDDEN=${prefixes}" -DROOT=${PROJECT_SOURCE_DIR}
            -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    DEPENDS ${checked} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking the includes of ${target}"
    VERBATIM)
  add_custom_target(${target}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${target}_includes)
endfunction()

# Adds every sub-folder of the current folder that has its own CMakeLists.txt, then an
# INTERFACE target ws_<layer> that links all of the layer's modules.
function(ws_layer layer)
  ws_add_child_dirs()
  get_property(modules GLOBAL PROPERTY WS_${layer}_MODULES)
  add_library(ws_${layer} INTERFACE)
  target_link_libraries(ws_${layer} INTERFACE ${modules})
endfunction()

# ws_gtest(<name> SOURCES <files...> DEPS <targets...>): one GoogleTest executable registered with ctest.
function(ws_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE WATERSORT_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             WATERSORT_BINARY_DIR="${PROJECT_BINARY_DIR}")
  ws_target_defaults(${name})
  # Each build tree gets its own temporary folder, so test runs of two builds at once (default and
  # asan, or two developers' trees) never share files.
  set(temp_folder ${PROJECT_BINARY_DIR}/test-tmp)
  file(MAKE_DIRECTORY ${temp_folder})
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES
                       ENVIRONMENT "WATERSORT_ASSETS=${PROJECT_SOURCE_DIR}/assets/Resources"
                       ENVIRONMENT_MODIFICATION "TEST_TMPDIR=set:${temp_folder}/")
endfunction()

# Adds every sub-folder of the current folder that has its own CMakeLists.txt.
function(ws_add_child_dirs)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

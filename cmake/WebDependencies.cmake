# The libraries of the web build: the static emscripten builds in WATERSORT_WEB_PREFIX (made by
# scripts/web from Debian's source packages), and Debian's header-only libraries, whose headers
# are reached through a folder of links so the rest of /usr/include stays off the path.
# The targets carry the names the native build's packages give them, so the modules' lists are
# the same for both.
if(NOT WATERSORT_WEB_PREFIX OR NOT EXISTS "${WATERSORT_WEB_PREFIX}/.complete")
  message(FATAL_ERROR "the web build needs its libraries: build it with scripts/web "
                      "(WATERSORT_WEB_PREFIX='${WATERSORT_WEB_PREFIX}' holds no finished build)")
endif()
set(web_prefix ${WATERSORT_WEB_PREFIX})

set(web_headers ${PROJECT_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${web_headers})
foreach(folder glm nlohmann fmt CLI)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/setup")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${web_headers}/${folder} SYMBOLIC)
endforeach()

function(ws_web_library name)
  cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES;DEFINES;LINK" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(libraries "")
  foreach(library IN LISTS ARG_LIBS)
    list(APPEND libraries ${web_prefix}/lib/lib${library}.a)
  endforeach()
  set_target_properties(${name} PROPERTIES
    INTERFACE_LINK_LIBRARIES "${libraries};${ARG_LINK}"
    INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}"
    INTERFACE_COMPILE_DEFINITIONS "${ARG_DEFINES}")
endfunction()

# Header-only, from Debian's packages.
ws_web_library(glm::glm INCLUDES ${web_headers})
ws_web_library(nlohmann_json::nlohmann_json INCLUDES ${web_headers})
ws_web_library(fmt::fmt INCLUDES ${web_headers} DEFINES FMT_HEADER_ONLY)
ws_web_library(CLI11::CLI11 INCLUDES ${web_headers})
# The page runs on the browser's one thread.
ws_web_library(Threads::Threads)

# Built into the prefix. Archives are linked by path: emscripten's -lSDL2_mixer would switch its
# own mixer port on.
ws_web_library(SDL2::SDL2 LIBS SDL2 INCLUDES ${web_prefix}/include/SDL2 ${web_prefix}/include)
ws_web_library(PkgConfig::SDL2_IMAGE LIBS SDL2_image LINK SDL2::SDL2)
ws_web_library(PkgConfig::SDL2_TTF LIBS SDL2_ttf freetype LINK SDL2::SDL2
               INCLUDES ${web_prefix}/include/freetype2)
ws_web_library(PkgConfig::SDL2_MIXER LIBS SDL2_mixer LINK SDL2::SDL2)
set(SDL2_MIXER_INCLUDE_DIRS ${web_prefix}/include/SDL2)
ws_web_library(PkgConfig::IMGUI LIBS imgui INCLUDES ${web_prefix}/include/imgui)
ws_web_library(OpenSSL::Crypto LIBS crypto INCLUDES ${web_prefix}/include)
# Fonts come with the page (platform/ui/web/FontLocator.cpp): no fontconfig.
ws_web_library(PkgConfig::FONTCONFIG)

# The C++20 pieces the web toolchain's older standard library lacks (cmake/web/include/).
add_compile_options(-fexceptions "SHELL:-include ${PROJECT_SOURCE_DIR}/cmake/web/include/watersort_cxx20_compat.h")
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/cmake/web/include)
add_link_options(-fexceptions)

# Compiles on the include path of game/ and framework/: every header of platform/'s interface must
# compile there, and no header of SDL, its add-ons or Dear ImGui may be found there. (OpenSSL,
# curl and fontconfig sit in the compiler's own folders; CheckLayerIncludes.cmake keeps them out.)
#   SOURCE_DIR     the project's root
#   COMPILER       the C++ compiler of the build
#   INCLUDE_PATH   a file listing the include folders of code above platform/, one a line
#   WORK_DIR       where the probe sources are written
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/PlatformLibraryHeaders.cmake)

file(STRINGS "${INCLUDE_PATH}" folders)
list(REMOVE_DUPLICATES folders)
set(flags -std=c++20 -fsyntax-only)
foreach(folder IN LISTS folders)
  list(APPEND flags "-I${folder}")
endforeach()
file(MAKE_DIRECTORY "${WORK_DIR}")

function(compile source status_var output_var)
  execute_process(COMMAND "${COMPILER}" ${flags} "${source}" RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  set(${status_var} ${status} PARENT_SCOPE)
  set(${output_var} "${out}" PARENT_SCOPE)
endfunction()

# Every interface header at once.
file(GLOB_RECURSE headers RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/platform/*.h")
set(interface "")
foreach(header IN LISTS headers)
  if(NOT "/${header}" MATCHES "${platform_backend_folder}")
    string(APPEND interface "#include \"${header}\"\n")
  endif()
endforeach()
file(WRITE "${WORK_DIR}/PlatformInterface.cpp" "${interface}")
compile("${WORK_DIR}/PlatformInterface.cpp" status output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "platform/'s interface does not compile on the include path above it:\n${output}")
endif()

set(reachable "")
foreach(library_header SDL.h SDL_image.h SDL_ttf.h SDL_mixer.h imgui.h)
  file(WRITE "${WORK_DIR}/Include.cpp" "#include <${library_header}>\n")
  compile("${WORK_DIR}/Include.cpp" status output)
  if(status EQUAL 0)
    list(APPEND reachable ${library_header})
  elseif(NOT output MATCHES "${library_header}")
    message(FATAL_ERROR "the probe for ${library_header} failed for another reason:\n${output}")
  endif()
endforeach()
if(reachable)
  list(JOIN reachable ", " report)
  message(FATAL_ERROR "code above platform/ can include ${report}: platform/ must take them as PRIVATE_DEPS")
endif()
message(STATUS "platform/'s libraries are out of reach above it; its interface compiles there")

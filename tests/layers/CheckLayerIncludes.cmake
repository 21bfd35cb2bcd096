# Fails when game/ or framework/ includes a header of a platform library. Those layers reach the
# machine only through platform/, which is what a port replaces.
#   SOURCE_DIR   the project's root
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/PlatformLibraryHeaders.cmake)

set(offences "")
foreach(layer game framework)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      if(line MATCHES "#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
        set(header "${CMAKE_MATCH_1}")
        if(header MATCHES "${platform_library_header}")
          file(RELATIVE_PATH where "${SOURCE_DIR}" "${source}")
          list(APPEND offences "${where}: ${header}")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(offences)
  list(JOIN offences "\n  " report)
  message(FATAL_ERROR "game/ and framework/ must reach platform libraries through platform/:\n  ${report}")
endif()
message(STATUS "game/ and framework/ include no platform library header")

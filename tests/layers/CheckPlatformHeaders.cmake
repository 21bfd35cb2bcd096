# Fails when a header of platform/ that code above may include names a platform library, or a
# header of a back-end or device folder that does. Those headers are platform/'s interface: a
# port keeps them and replaces what lies behind them.
#   SOURCE_DIR   the project's root
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/PlatformLibraryHeaders.cmake)

set(offences "")
file(GLOB_RECURSE headers "${SOURCE_DIR}/platform/*.h")
foreach(header_file IN LISTS headers)
  file(RELATIVE_PATH where "${SOURCE_DIR}" "${header_file}")
  if("/${where}" MATCHES "${platform_backend_folder}")
    continue()
  endif()
  file(STRINGS "${header_file}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
      set(included "${CMAKE_MATCH_1}")
      if(included MATCHES "${platform_library_header}" OR
         (included MATCHES "^platform/" AND "/${included}" MATCHES "${platform_backend_folder}"))
        list(APPEND offences "${where}: ${included}")
      endif()
    endif()
  endforeach()
endforeach()

if(offences)
  list(JOIN offences "\n  " report)
  message(FATAL_ERROR "platform/'s interface headers must not show the libraries behind it:\n  ${report}")
endif()
message(STATUS "platform/'s interface headers name no platform library")

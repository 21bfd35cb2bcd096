# Fails when one of FILES includes a header whose path starts with one of the FORBIDDEN prefixes;
# touches STAMP when none does. Run by ws_forbid_includes before its module is compiled.
#   FILES      the files to read, separated by commas
#   FORBIDDEN  the include prefixes, separated by commas (e.g. platform/render/)
#   ROOT       the project's root, to name the files relative to it
#   STAMP      written when the check passes (optional)
cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" files "${FILES}")
string(REPLACE "," ";" forbidden "${FORBIDDEN}")

set(offences "")
foreach(file IN LISTS files)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
      set(header "${CMAKE_MATCH_1}")
      foreach(prefix IN LISTS forbidden)
        string(FIND "${header}" "${prefix}" at)
        if(at EQUAL 0)
          file(RELATIVE_PATH where "${ROOT}" "${file}")
          list(APPEND offences "${where}: ${header}")
        endif()
      endforeach()
    endif()
  endforeach()
endforeach()

if(offences)
  list(JOIN offences "\n  " report)
  message(FATAL_ERROR "These includes are not allowed here (${FORBIDDEN}):\n  ${report}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()

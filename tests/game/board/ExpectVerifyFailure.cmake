# Runs `levelgen verify` on a database that must fail and checks what it reports.
execute_process(COMMAND ${LEVELGEN} verify ${DATABASE} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "levelgen verify exited with ${status}, expected 1\n${out}${err}")
endif()
foreach(expected "unsolvable: normal 1: unsolvable" "unsolvable: challenge 0: unsolvable within its step limit"
                 "normal 0 1")
  string(FIND "${out}${err}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "missing '${expected}' in:\n${out}${err}")
  endif()
endforeach()

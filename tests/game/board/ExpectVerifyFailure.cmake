# Runs `levelgen verify` on a database that must fail and checks what it reports.
#   -DLEVELGEN=<tool> -DDATABASE=<file> -DSTATUS=<expected exit status>
#   -DEXPECTED=<texts the output must hold, separated by "|">
execute_process(COMMAND ${LEVELGEN} verify ${DATABASE} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "levelgen verify exited with ${status}, expected ${STATUS}\n${out}${err}")
endif()
string(REPLACE "|" ";" expected_texts "${EXPECTED}")
foreach(expected IN LISTS expected_texts)
  string(FIND "${out}${err}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "missing '${expected}' in:\n${out}${err}")
  endif()
endforeach()

# One seeded run of the random-play test, in a fresh folder.
#   WATERSORT, RECORD_TOOL, MONKEY_SCRIPT   the executables
#   SEED, EVENTS      what monkey_script writes
#   SEED_RECORD       the save file starts as a new record with these JSON members
#   WORK_DIR          emptied first
# Fails on a non-zero exit (a failed invariant check, a sanitizer report) and on any error line
# of the game's log, and then prints the seed and the script that reproduces the run.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/data")
execute_process(COMMAND "${RECORD_TOOL}" write "${WORK_DIR}/data/Save/SaveData.sav" "${SEED_RECORD}"
                RESULT_VARIABLE seeded)
if(NOT seeded EQUAL 0)
  message(FATAL_ERROR "could not write the starting record")
endif()
execute_process(COMMAND "${MONKEY_SCRIPT}" ${SEED} ${EVENTS} OUTPUT_FILE "${WORK_DIR}/monkey.txt"
                RESULT_VARIABLE written)
if(NOT written EQUAL 0)
  message(FATAL_ERROR "monkey_script failed")
endif()

execute_process(COMMAND "${WATERSORT}" --headless --size 270x480 --seed ${SEED} --data-dir "${WORK_DIR}/data"
                        --screenshot-dir "${WORK_DIR}/shots" --script "${WORK_DIR}/monkey.txt"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 1200)

set(failures "")
if(NOT status EQUAL 0)
  list(APPEND failures "exit status ${status}")
endif()
string(REGEX MATCHALL "\\[(Error|Exception|Assertion)\\][^\n]*" errors "${out}")
foreach(line IN LISTS errors)
  list(APPEND failures "log: ${line}")
endforeach()
if(out MATCHES "(AddressSanitizer|UndefinedBehaviorSanitizer|LeakSanitizer|runtime error:)")
  list(APPEND failures "a sanitizer report (see the output above)")
endif()

if(failures)
  message("${out}")
  file(READ "${WORK_DIR}/monkey.txt" events)
  list(JOIN failures "\n  " report)
  message(FATAL_ERROR "random play failed with seed ${SEED} from ${SEED_RECORD}:\n  ${report}\n"
                      "The events that reproduce it (${WORK_DIR}/monkey.txt):\n${events}")
endif()
message("random play with seed ${SEED} from ${SEED_RECORD}: clean")

# Runs the game headless once for a page scenario, in a fresh folder.
#   WATERSORT, LEVELGEN, RECORD_TOOL   the executables
#   DATABASE      the puzzle database the game plays (for PLAY_LEVELS)
#   GAME_CONFIG   the game configuration asset, for the coins a level pays (for PLAY_LEVELS)
#   WORK_DIR      emptied first; the game's data folder is WORK_DIR/data, screenshots WORK_DIR/shots
#   SCRIPT        the automation script; with PLAY_LEVELS it is the script run after the levels
#   PLAY_LEVELS   optional: first play this many normal levels from level 1 with the solver's
#                 moves, taking the next button of each complete page and checking the record
#   SEED_RECORD   optional: the save file starts as a new record with these JSON members
#   SEED_PREFS    optional: the preferences file the run starts with (its JSON text)
#   ARGS          more arguments for the game, separated by '|'
#   EXPECT_PNG    screenshots (under WORK_DIR/shots) that must be PNG images, separated by '|'
#   RESTART_SCRIPT  optional: after a clean run, the game starts again on the same data folder
#                 (an app restart) and runs this script
#   CHECK_SAVE    when set, the script must write the dump "final.json" and the save file must
#                 decrypt to the record in it
#   ONE_CUT       consecutive screenshots (under WORK_DIR/shots), separated by '|', that change
#                 over most of the screen at most once
#   AGAIN         optional: scripts run after a clean run, each as a new start of the game in the
#                 same data folder (a restart), separated by '|'
#   AGAIN_SEED_RECORD  optional: before each of those starts the save file is written anew with
#                 these JSON members; the preferences store is kept
#   CHECK_WATER   when set, the script must write the dumps "start.json" and "final.json" of one
#                 level: every colour's water is the same in both, and no bottle over- or underfull
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../ExpectPng.cmake)

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/data")
if(SEED_PREFS)
  file(WRITE "${WORK_DIR}/data/Preferences.json" "${SEED_PREFS}")
endif()

if(SEED_RECORD)
  execute_process(COMMAND "${RECORD_TOOL}" write "${WORK_DIR}/data/Save/SaveData.sav" "${SEED_RECORD}"
                  RESULT_VARIABLE seeded)
  if(NOT seeded EQUAL 0)
    message(FATAL_ERROR "could not write the starting record")
  endif()
endif()

set(script "${SCRIPT}")
if(PLAY_LEVELS)
  # What a won level pays with the next button comes from the game's configuration.
  file(READ "${GAME_CONFIG}" game_config)
  string(JSON COINS_PER_LEVEL GET "${game_config}" normalCoinGain)
  set(script "${WORK_DIR}/play.txt")
  set(text "# Generated: the first ${PLAY_LEVELS} levels with the solver's moves.\nads ready finish\nframes 170\n")
  math(EXPR last "${PLAY_LEVELS} - 1")
  # Reaching a level that opens a normal-challenge level offers it at once; the run declines.
  file(READ "${DATABASE}" database)
  string(JSON unlock_count LENGTH "${database}" normalChallengeUnlockLevels)
  set(offer_levels "")
  if(unlock_count GREATER 0)
    math(EXPR last_unlock "${unlock_count} - 1")
    foreach(i RANGE 0 ${last_unlock})
      string(JSON unlock GET "${database}" normalChallengeUnlockLevels ${i})
      list(APPEND offer_levels ${unlock})
    endforeach()
  endif()
  # A pour move takes under 2.5 s; its bottle is capped well before the board checks itself.
  set(MOVE_SECONDS 2.5)
  set(LANDED_SECONDS 1.9)
  foreach(level RANGE 0 ${last})
    execute_process(COMMAND "${LEVELGEN}" solve "${DATABASE}" --kind normal --level ${level}
                    OUTPUT_VARIABLE moves RESULT_VARIABLE solved)
    if(NOT solved EQUAL 0)
      message(FATAL_ERROR "levelgen could not solve level ${level}")
    endif()
    math(EXPR number "${level} + 1")
    math(EXPR coins "${number} * ${COINS_PER_LEVEL}")
    string(APPEND text "# Level ${number}\nexpect /level/index == ${level}\nexpect /pages/Main == true\n")
    if(number IN_LIST offer_levels)
      string(APPEND text "wait 1\nexpect /pages/FirstNormalChallenge == true\nclick FirstNormalChallenge/closeBtn\nwait 1\n"
                         "expect /pages/FirstNormalChallenge == false\n")
    endif()
    string(REPLACE "\n" ";" move_lines "${moves}")
    set(move_text "")
    foreach(move IN LISTS move_lines)
      if(move MATCHES "^([0-9]+) ([0-9]+)$")
        string(APPEND move_text "wait ${MOVE_SECONDS}\ntap-bottle ${CMAKE_MATCH_1}\ntap-bottle ${CMAKE_MATCH_2}\n")
      endif()
    endforeach()
    string(APPEND text "${move_text}")
    # The first two levels offer only the centred next button.
    if(level LESS 2)
      set(next middleNextLevelBtn)
    else()
      set(next nextLevelBtn)
    endif()
    # Level 6 asks for a rating; the player closes the dialog.
    set(rate "")
    if(level EQUAL 5)
      set(rate "expect /app/rateDialogOpen == true\nclick RateCanvas/closeBtn\n")
    endif()
    # The last pour lands and caps the last bottle: the won board, seen before the complete page
    # opens over it. The level-end interstitial's notice is up for 1.5 s on its levels.
    string(APPEND text "wait ${LANDED_SECONDS}\nscreenshot won_level_${number}.png\nwait 2\n"
                       "expect /board/finished == true\nexpect /pages/Settle == true\n"
                       "screenshot settle_level_${number}.png\n"
                       "wait 2\n${rate}click Settle/${next}\nwait 2\n"
                       "expect /pages/Settle == false\nexpect /record/CurLevelIndex == ${number}\n"
                       "expect /record/CoinCount == ${coins}\n")
  endforeach()
  if(SCRIPT)
    file(READ "${SCRIPT}" tail)
    string(APPEND text "${tail}")
  endif()
  file(WRITE "${script}" "${text}")
endif()

string(REPLACE "|" ";" extra_args "${ARGS}")
execute_process(COMMAND "${WATERSORT}" --headless --data-dir "${WORK_DIR}/data" --screenshot-dir "${WORK_DIR}/shots"
                        --script "${script}" ${extra_args}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 240)
message("${out}")
set(failures "")
if(NOT status EQUAL 0)
  list(APPEND failures "exit status ${status}")
endif()

if(RESTART_SCRIPT AND status EQUAL 0)
  execute_process(COMMAND "${WATERSORT}" --headless --data-dir "${WORK_DIR}/data"
                          --screenshot-dir "${WORK_DIR}/shots" --script "${RESTART_SCRIPT}" ${extra_args}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 240)
  message("after the restart:\n${out}")
  if(NOT status EQUAL 0)
    list(APPEND failures "exit status ${status} after the restart")
  endif()
endif()

string(REPLACE "|" ";" images "${EXPECT_PNG}")
foreach(file IN LISTS images)
  expect_png("${WORK_DIR}/shots/${file}" "screenshot ${file}" failures)
endforeach()

# Runs a checking tool after a clean run; its output is shown, and a non-zero status adds `why`.
function(expect_check why)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE report)
  message("${report}")
  if(NOT result EQUAL 0)
    set(failures ${failures} "${why}" PARENT_SCOPE)
  endif()
endfunction()

if(status EQUAL 0)
  if(CHECK_SAVE)
    expect_check("the save file does not hold the game's record"
                 "${RECORD_TOOL}" check "${WORK_DIR}/data/Save/SaveData.sav" "${WORK_DIR}/data/final.json")
  endif()
  if(ONE_CUT)
    string(REPLACE "|" ";" frames "${ONE_CUT}")
    list(TRANSFORM frames PREPEND "${WORK_DIR}/shots/")
    expect_check("the screenshots change over most of the screen more than once" "${FRAME_CUTS}" 1 ${frames})
  endif()
  if(CHECK_WATER)
    expect_check("water was made or lost on the board"
                 "${RECORD_TOOL}" water "${WORK_DIR}/data/start.json" "${WORK_DIR}/data/final.json")
  endif()
endif()

if(status EQUAL 0 AND AGAIN)
  string(REPLACE "|" ";" again_scripts "${AGAIN}")
  foreach(again_script IN LISTS again_scripts)
    if(AGAIN_SEED_RECORD)
      execute_process(COMMAND "${RECORD_TOOL}" write "${WORK_DIR}/data/Save/SaveData.sav" "${AGAIN_SEED_RECORD}"
                      RESULT_VARIABLE seeded)
      if(NOT seeded EQUAL 0)
        message(FATAL_ERROR "could not write the record of the restart")
      endif()
    endif()
    execute_process(COMMAND "${WATERSORT}" --headless --data-dir "${WORK_DIR}/data"
                            --screenshot-dir "${WORK_DIR}/shots" --script "${again_script}" ${extra_args}
                    RESULT_VARIABLE again_status OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 240)
    message("${out}")
    if(NOT again_status EQUAL 0)
      list(APPEND failures "exit status ${again_status} after the restart with ${again_script}")
      break()
    endif()
  endforeach()
endif()

if(failures)
  list(JOIN failures "\n  " report)
  message(FATAL_ERROR "page scenario failed:\n  ${report}")
endif()

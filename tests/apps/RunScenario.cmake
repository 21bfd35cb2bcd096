# Runs the game once and checks its exit status, its output and the files it leaves.
#   WATERSORT        the executable
#   WORK_DIR         emptied first; "@WORK@" in ARGS stands for it
#   ARGS             the game's arguments, separated by '|'
#   EXPECT_STATUS    the exit status
#   EXPECT_OUTPUT    texts that standard output + error must contain, separated by '|'
#   REJECT_OUTPUT    texts they must not contain, separated by '|'
#   EXPECT_FILES     files (under WORK_DIR) that must exist, separated by '|'
#   EXPECT_PNG       files (under WORK_DIR) that must be PNG images, separated by '|'
#   EXPECT_LOG       "file|text": a file (under WORK_DIR) that must contain the text
#   VIDEO_DRIVER     the SDL video driver to run with ("dummy"); "none" runs as if no window
#                    system were there
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/ExpectPng.cmake)

function(split_list out text)
  string(REPLACE "|" ";" items "${text}")
  set(${out} "${items}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
string(REPLACE "@WORK@" "${WORK_DIR}" args_text "${ARGS}")
split_list(args "${args_text}")

set(launcher "")
if(VIDEO_DRIVER STREQUAL "none")
  # The x11 driver with no DISPLAY fails for certain, whatever this machine has.
  set(launcher ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY SDL_VIDEODRIVER=x11)
elseif(VIDEO_DRIVER STREQUAL "fallback")
  # No display and no driver asked for: SDL falls back on its own to one that draws nowhere.
  set(launcher ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER)
elseif(VIDEO_DRIVER)
  set(launcher ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=${VIDEO_DRIVER})
endif()

execute_process(COMMAND ${launcher} "${WATERSORT}" ${args}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out
                TIMEOUT 120)
message("${out}")

set(failures "")
if(NOT "${status}" STREQUAL "${EXPECT_STATUS}")
  list(APPEND failures "exit status ${status}, expected ${EXPECT_STATUS}")
endif()
split_list(wanted "${EXPECT_OUTPUT}")
foreach(text IN LISTS wanted)
  string(FIND "${out}" "${text}" at)
  if(at EQUAL -1)
    list(APPEND failures "output lacks '${text}'")
  endif()
endforeach()
split_list(unwanted "${REJECT_OUTPUT}")
foreach(text IN LISTS unwanted)
  string(FIND "${out}" "${text}" at)
  if(NOT at EQUAL -1)
    list(APPEND failures "output has '${text}'")
  endif()
endforeach()
split_list(files "${EXPECT_FILES}")
foreach(file IN LISTS files)
  if(NOT EXISTS "${WORK_DIR}/${file}")
    list(APPEND failures "no file ${file}")
  endif()
endforeach()
split_list(images "${EXPECT_PNG}")
foreach(file IN LISTS images)
  expect_png("${WORK_DIR}/${file}" "image ${file}" failures)
endforeach()

if(EXPECT_LOG)
  split_list(log_check "${EXPECT_LOG}")
  list(GET log_check 0 log_file)
  list(GET log_check 1 log_text)
  if(EXISTS "${WORK_DIR}/${log_file}")
    file(READ "${WORK_DIR}/${log_file}" log_content)
    string(FIND "${log_content}" "${log_text}" at)
    if(at EQUAL -1)
      list(APPEND failures "${log_file} lacks '${log_text}'")
    endif()
  else()
    list(APPEND failures "no file ${log_file}")
  endif()
endif()

if(failures)
  list(JOIN failures "\n  " report)
  message(FATAL_ERROR "scenario failed:\n  ${report}")
endif()

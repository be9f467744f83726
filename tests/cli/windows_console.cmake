# What a Windows console shows of the tool's messages: the tool runs under
# Wine on a terminal of its own (script(1) gives it one), so that its output
# passes through Wine's console, which decodes it in the console's code page.
# "°C" and a file name outside ASCII must reach the terminal as written.
# EMULATOR runs Windows programs; CLI is the tool, WORK a folder for the case.

cmake_minimum_required(VERSION 3.22)

set(name "n° 1 Kühlung.case")
# An inlet above 250 °C: the message names the file and the rule in °C.
file(WRITE "${WORK}/${name}" "cbShrinkage=1\ndfsProd1=S235JR (1.0038)\ndfnFactor1=100\n"
  "dfnKrimp1=12\ndfnWarmte1=0.46\ndfnWeight=1500\ndfnTempIn=300\ndfnTempOut=-196\n"
  "dfnStartingDimension=100\ndfnPressure=2\ndfnVolume=900\n")

find_program(SCRIPT script REQUIRED)
execute_process(
  COMMAND ${SCRIPT} -qec "'${EMULATOR}' '${CLI}' calc 'Z:${WORK}/${name}'" /dev/null
  INPUT_FILE /dev/null
  WORKING_DIRECTORY ${WORK}
  OUTPUT_VARIABLE shown ERROR_VARIABLE errors RESULT_VARIABLE status)
file(REMOVE "${WORK}/${name}")

# Wine's console moves the cursor, hides it and clears lines as it writes;
# a cursor step to the right stands for a blank.
string(ASCII 27 escape)
string(REGEX REPLACE "${escape}\\[1C" " " text "${shown}")
string(REGEX REPLACE "${escape}\\[[0-9;?]*[A-Za-z]" "" text "${text}")
string(REPLACE "\r" "" text "${text}")
string(REPLACE "\n" "" text "${text}")
foreach(wanted "${name}" "between -100 and 250 °C")
  string(FIND "${text}" "${wanted}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "the console did not show \"${wanted}\" but: ${text}${errors}")
  endif()
endforeach()
if(NOT status EQUAL 2)
  message(SEND_ERROR "the tool ended with ${status}, not 2")
endif()
if(NOT status EQUAL 2 OR NOT text MATCHES "°C")
  message(STATUS "the console showed: ${text}${errors}")
endif()

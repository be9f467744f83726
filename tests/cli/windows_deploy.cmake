# A Windows folder made of exactly the files README lists for the tool: the
# tool finds its materials list and its measured data there, as the measured
# figures show.
# EMULATOR runs Windows programs; README is the README, BIN the build's
# program folder, WORK a folder for the copy, CASES the case folder.

cmake_minimum_required(VERSION 3.22)

include(${CMAKE_CURRENT_LIST_DIR}/readme_text.cmake)
cs_readme_text(${README}
  "The tool's Windows folder holds these files from `build-windows/bin`, and no others:\n\n"
  "\n\n" "list of the files of the tool's Windows folder" listing)
string(REGEX MATCHALL "(^|\n)- `[^`]+`" entries "${listing}")
set(files)
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "^\n?- `([^`]+)`$" "\\1" name "${entry}")
  list(APPEND files ${name})
endforeach()
if(NOT "cryoshrink-cli.exe" IN_LIST files)
  message(FATAL_ERROR "README's list of the Windows folder misses the tool itself: ${files}")
endif()

set(folder "${WORK}/deployed tool")
file(REMOVE_RECURSE "${folder}")
file(MAKE_DIRECTORY "${folder}")
foreach(name IN LISTS files)
  file(COPY "${BIN}/${name}" DESTINATION "${folder}")
endforeach()

execute_process(COMMAND ${EMULATOR} "${folder}/cryoshrink-cli.exe" calc --measured
                        --decimal-separator=. "Z:${CASES}/measured_mix.case"
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
string(REPLACE "\r\n" "\n" output "${output}")
file(READ "${CASES}/measured_mix.case.expected" wanted)
file(REMOVE_RECURSE "${folder}")
if(NOT status EQUAL 0 OR NOT output STREQUAL wanted)
  message(FATAL_ERROR "the tool in a folder of ${files} (${status}) gave:\n${output}${errors}\n"
                      "expected measured_mix.case.expected:\n${wanted}")
endif()

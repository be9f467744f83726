# README's example case runs as it stands and, its material being one of the
# list's, gets the measured figures beside the calculation's. CLI is the tool,
# README the README, WORK a folder for the case file.

cmake_minimum_required(VERSION 3.22)

include(${CMAKE_CURRENT_LIST_DIR}/readme_text.cmake)
cs_readme_text(${README}
  "one `name=text` per line, the names being the main window's fields:\n\n```\n"
  "```" "example case" example)
file(WRITE ${WORK}/readme_example.case "${example}")

execute_process(COMMAND ${CLI} calc --measured --decimal-separator=. ${WORK}/readme_example.case
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
set(missing)
foreach(line dfnShrink=[0-9] measured.dfnShrink=[0-9] measured.dfnHeat=[0-9]
             measured.dfnNitrogen=[0-9] "measured.note=\r?\n")
  if(NOT output MATCHES "(^|\n)${line}")
    list(APPEND missing ${line})
  endif()
endforeach()
if(NOT status EQUAL 0 OR missing)
  message(FATAL_ERROR "calc --measured on README's example (${status}) gave no ${missing}:\n"
                      "${output}${errors}\nfor the case:\n${example}")
endif()

# On Windows the decimal mark comes from the user's regional settings: sets
# the decimal mark of the Wine prefix's user to "," and back, and runs the
# tool under each, without and with --decimal-separator, which still wins.
# EMULATOR runs Windows programs; CLI is the tool, CASES the case folder.

set(key "HKCU\\Control Panel\\International")

function(set_mark mark)
  execute_process(COMMAND ${EMULATOR} reg add ${key} /v sDecimal /d ${mark} /f
    OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot set the regional decimal mark (${status}): ${errors}")
  endif()
endfunction()

function(expect_output case option expected)
  execute_process(COMMAND ${EMULATOR} ${CLI} calc ${option} ${CASES}/${case}
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
  string(REPLACE "\r\n" "\n" output "${output}")
  file(READ ${CASES}/${expected} wanted)
  if(NOT status EQUAL 0 OR NOT output STREQUAL wanted)
    message(SEND_ERROR "calc ${option} ${case} (${status}) gave:\n${output}${errors}\n"
                       "expected ${expected}:\n${wanted}")
  endif()
endfunction()

execute_process(COMMAND ${EMULATOR} reg query ${key} /v sDecimal
  OUTPUT_VARIABLE before RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT before MATCHES "REG_SZ[ \t]+([.,])")
  message(FATAL_ERROR "cannot read the regional decimal mark (${status}): ${before}")
endif()
set(saved ${CMAKE_MATCH_1})

set_mark(",")
expect_output(tempdiff_comma.case "" tempdiff_comma.case.expected)
expect_output(shrinkage_immersion.case --decimal-separator=. shrinkage_immersion.case.expected)
set_mark(".")
expect_output(shrinkage_immersion.case "" shrinkage_immersion.case.expected)
expect_output(tempdiff_comma.case --decimal-separator=, tempdiff_comma.case.expected)
set_mark(${saved})

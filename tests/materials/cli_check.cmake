# Runs cryoshrink-cli materials the way a user would and compares what it
# writes. MODE decode: INPUT decodes to EXPECTED, exiting with STATUS (0 when
# not given) and naming on standard error each line of the list LINES (not
# well formed). MODE round_trip: INPUT encoded and decoded again is INPUT.
# MODE refuse: a bad list gives an error and no file. EMULATOR, when given, runs the tool (Wine for a Windows build),
# whose line ends may then be CR LF.

function(decode file expected)
  execute_process(COMMAND ${EMULATOR} ${CLI} materials decode ${file}
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
  string(REPLACE "\r\n" "\n" output "${output}")
  if(NOT DEFINED STATUS)
    set(STATUS 0)
  endif()
  if(NOT status EQUAL STATUS)
    message(FATAL_ERROR "decode ${file} exited with ${status}, not ${STATUS}: ${errors}")
  endif()
  foreach(line IN LISTS LINES)
    if(NOT errors MATCHES ": line ${line} is not ")
      message(FATAL_ERROR "decode ${file} did not name line ${line}: ${errors}")
    endif()
  endforeach()
  file(READ ${expected} wanted)
  if(NOT output STREQUAL wanted)
    message(FATAL_ERROR "decode ${file} gave:\n${output}\nexpected:\n${wanted}")
  endif()
endfunction()

# The files a check makes go into a folder of its own, made here and removed
# at the end, so that a check needs no right to the build tree.
if(DEFINED ENV{TMPDIR})
  set(temporary "$ENV{TMPDIR}")
elseif(DEFINED ENV{TEMP})
  set(temporary "$ENV{TEMP}")
else()
  set(temporary "/tmp")
endif()
string(RANDOM LENGTH 12 tag)
set(WORK "${temporary}/cs-materials-cli-${tag}")
file(MAKE_DIRECTORY "${WORK}")

if(MODE STREQUAL "decode")
  decode(${INPUT} ${EXPECTED})
elseif(MODE STREQUAL "round_trip")
  set(scrambled ${WORK}/round_trip.dat)
  file(REMOVE ${scrambled})
  execute_process(COMMAND ${EMULATOR} ${CLI} materials encode --seed 99 ${INPUT} -o ${scrambled}
    ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "encode failed (${status}): ${errors}")
  endif()
  decode(${scrambled} ${INPUT})
elseif(MODE STREQUAL "refuse")
  set(list ${WORK}/bad_list.csv)
  set(scrambled ${WORK}/bad_list.dat)
  file(REMOVE ${scrambled})
  file(WRITE ${list} "Aard;Soort;Categorie;Bestanddeel;Krimp;Densiteit;WarmteInhoud\nT;S;C;P;1;2\n")
  execute_process(COMMAND ${EMULATOR} ${CLI} materials encode ${list} -o ${scrambled}
    ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(status EQUAL 0 OR EXISTS ${scrambled} OR NOT errors MATCHES "line 2: 6 fields instead of 7")
    message(FATAL_ERROR "a bad list was not refused (${status}): ${errors}")
  endif()
else()
  message(FATAL_ERROR "unknown MODE ${MODE}")
endif()

file(REMOVE_RECURSE "${WORK}")

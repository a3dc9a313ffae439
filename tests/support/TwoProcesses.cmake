# Plays a script in two processes of their own, and fails unless both print the same digest: what one process alone
# cannot show, such as an order that follows addresses in memory, shows here.
foreach(process 1 2)
  execute_process(COMMAND ${PLAYTEST} --no-shots ${SCRIPT} OUTPUT_VARIABLE output RESULT_VARIABLE result
                  ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${output}${errors}")
  endif()
  string(REGEX MATCH "digest \\([0-9a-f-]+\\)" digest${process} "${output}")
  if(NOT digest${process})
    message(FATAL_ERROR "no digest in:\n${output}")
  endif()
endforeach()
if(NOT digest1 STREQUAL digest2)
  message(FATAL_ERROR "two processes differ: ${digest1} and ${digest2}")
endif()
message(STATUS "${digest1} in both")

# Fails when a generated source differs from what its generator writes now:
#   cmake -DPYTHON=... -DGENERATOR=... -DCHECKED_IN=... -DOUTPUT=... -P checkgenerated.cmake
execute_process(
    COMMAND ${PYTHON} ${GENERATOR}
    OUTPUT_FILE ${OUTPUT}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${GENERATOR} failed: ${result}")
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${CHECKED_IN}
    RESULT_VARIABLE different)
if(different)
    message(FATAL_ERROR "${CHECKED_IN} is not what ${GENERATOR} writes now; regenerate it")
endif()

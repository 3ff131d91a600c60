# Runs one libFuzzer target for a while from its committed seed corpus.
#
#   cmake -DFUZZER=<program> -DSEEDS=<folder> -DWORK_DIR=<folder> -DSECONDS=<n> -P run_fuzzer.cmake
#
# New inputs go to WORK_DIR/corpus, never into the committed seeds; a crash
# leaves its input in WORK_DIR and fails the script.
cmake_minimum_required(VERSION 3.25)

foreach(argument FUZZER SEEDS WORK_DIR SECONDS)
    if(NOT DEFINED ${argument})
        message(FATAL_ERROR "run_fuzzer.cmake needs -D${argument}=...")
    endif()
endforeach()

get_filename_component(name "${FUZZER}" NAME)
file(MAKE_DIRECTORY "${WORK_DIR}/corpus")
message(STATUS "${name}: ${SECONDS} s from ${SEEDS}")
execute_process(
    COMMAND "${FUZZER}" -max_total_time=${SECONDS} -max_len=4096 -timeout=10
            -print_final_stats=1 -artifact_prefix=${WORK_DIR}/
            "${WORK_DIR}/corpus" "${SEEDS}"
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${name} failed (${result}); its input is in ${WORK_DIR}")
endif()

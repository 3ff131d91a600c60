# What the test scripts (cmake -P) share: running a command that must
# succeed, and checking what it printed.

# Runs a command; stops the check with the command, its exit code and its
# output when it fails. The output (standard output and error together) is
# left in last_output.
function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "failed (${result}): ${ARGN}\n${out}")
    endif()
    set(last_output "${out}" PARENT_SCOPE)
endfunction()

# Stops unless last_output matches every regular expression given.
function(expect_output)
    foreach(pattern IN LISTS ARGN)
        if(NOT last_output MATCHES "${pattern}")
            message(FATAL_ERROR "the output does not match \"${pattern}\":\n${last_output}")
        endif()
    endforeach()
endfunction()

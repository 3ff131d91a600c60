# What the test scripts (cmake -P) share: the variables they are given,
# running a command that must succeed, and checking what it printed.

# Stops unless every variable named was given (-DNAME=...).
function(require_variables)
    cmake_path(GET CMAKE_SCRIPT_MODE_FILE FILENAME script)
    foreach(variable IN LISTS ARGN)
        if(NOT DEFINED ${variable})
            message(FATAL_ERROR "${script} needs -D${variable}=...")
        endif()
    endforeach()
endfunction()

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

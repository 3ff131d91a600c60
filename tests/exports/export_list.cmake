# The export list of a shared library: every name it exports, demangled,
# sorted, one a line, as the dynamic loader of its platform sees it.
#
#   cmake -DFORMAT=elf|pe -DTOOL=<nm or objdump> [-DCXXFILT=<c++filt>]
#         -DLIBRARY=<file> -DLIST=<list file> -DMODE=check|update
#         [-DUPDATE_COMMAND=<text>] -P export_list.cmake
#
# FORMAT elf reads the dynamic symbol table with `nm -DC --defined-only`;
# FORMAT pe reads the export table with `objdump -p` and demangles it with
# c++filt. A name exported under its plain, undecorated name shows as just
# that name; a C++ name shows with its scope and parameter types.
#
# MODE check compares the library with LIST and fails with the difference
# (lines starting with "-": listed, no longer exported; "+": exported, not
# listed) and UPDATE_COMMAND, the command that regenerates the lists.
# MODE update writes the library's list to LIST.
cmake_minimum_required(VERSION 3.25)

foreach(variable FORMAT TOOL LIBRARY LIST MODE)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "export_list.cmake needs -D${variable}=...")
    endif()
endforeach()

function(run out)
    execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE output ERROR_VARIABLE error
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command} failed (${result}): ${error}")
    endif()
    set(${out} "${output}" PARENT_SCOPE)
endfunction()

# Text lines as a list; characters that a CMake list would take apart are
# kept (";" in a name, "[" of an ABI tag).
function(lines_of text out)
    string(REPLACE ";" "\\;" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# The names the library exports, as its platform's loader sees them.
function(elf_exports out)
    # "<address> <kind> <demangled name>"
    run(symbols ${TOOL} -DC --defined-only ${LIBRARY})
    lines_of("${symbols}" lines)
    set(names "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^[0-9a-fA-F]* [A-Za-z] (.+)$")
            list(APPEND names "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    set(${out} "${names}" PARENT_SCOPE)
endfunction()

function(pe_exports out)
    if(NOT CXXFILT)
        message(FATAL_ERROR "reading the exports of a Windows binary needs -DCXXFILT=...")
    endif()
    # The "[Ordinal/Name Pointer] Table" lists "[ n] name" per export.
    run(dump ${TOOL} -p ${LIBRARY})
    lines_of("${dump}" lines)
    set(mangled "")
    set(in_table FALSE)
    foreach(line IN LISTS lines)
        if(line MATCHES "^\\[Ordinal/Name Pointer\\] Table")
            set(in_table TRUE)
        elseif(in_table AND line MATCHES "^[ \t]*\\[ *[0-9]+\\] (.+)$")
            string(APPEND mangled "${CMAKE_MATCH_1}\n")
        elseif(in_table)
            break()
        endif()
    endforeach()
    get_filename_component(name ${LIBRARY} NAME)
    set(mangled_file ${CMAKE_CURRENT_BINARY_DIR}/${name}.exports)
    file(WRITE ${mangled_file} "${mangled}")
    execute_process(COMMAND ${CXXFILT} INPUT_FILE ${mangled_file}
        OUTPUT_VARIABLE demangled RESULT_VARIABLE result)
    file(REMOVE ${mangled_file})
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${CXXFILT} failed (${result})")
    endif()
    lines_of("${demangled}" names)
    list(FILTER names EXCLUDE REGEX "^$")
    set(${out} "${names}" PARENT_SCOPE)
endfunction()

if(FORMAT STREQUAL "elf")
    elf_exports(exported)
elseif(FORMAT STREQUAL "pe")
    pe_exports(exported)
else()
    message(FATAL_ERROR "unknown FORMAT '${FORMAT}' (elf or pe)")
endif()
# Two symbols can demangle alike (a constructor's complete and base object
# versions): a name is listed once.
list(REMOVE_DUPLICATES exported)
list(SORT exported)
get_filename_component(library_name ${LIBRARY} NAME)
if(NOT exported)
    message(FATAL_ERROR "${library_name} exports nothing")
endif()

if(MODE STREQUAL "update")
    list(JOIN exported "\n" text)
    file(WRITE ${LIST} "${text}\n")
    list(LENGTH exported count)
    message(STATUS "${LIST}: ${count} names")
    return()
elseif(NOT MODE STREQUAL "check")
    message(FATAL_ERROR "unknown MODE '${MODE}' (check or update)")
endif()

if(NOT EXISTS ${LIST})
    message(FATAL_ERROR "${LIST} does not exist; write it with:\n    ${UPDATE_COMMAND}")
endif()
file(READ ${LIST} listed_text)
lines_of("${listed_text}" listed)
list(FILTER listed EXCLUDE REGEX "^$")

set(removed ${listed})
set(added ${exported})
foreach(name IN LISTS exported)
    list(REMOVE_ITEM removed "${name}")
endforeach()
foreach(name IN LISTS listed)
    list(REMOVE_ITEM added "${name}")
endforeach()
if(removed OR added)
    set(difference "--- ${LIST}\n+++ ${library_name}\n")
    foreach(name IN LISTS removed)
        string(APPEND difference "-${name}\n")
    endforeach()
    foreach(name IN LISTS added)
        string(APPEND difference "+${name}\n")
    endforeach()
    message("${library_name} does not export what its list says:\n${difference}"
        "After a deliberate change of the interface, regenerate the lists with:\n"
        "    ${UPDATE_COMMAND}")
    message(FATAL_ERROR "the exports of ${library_name} differ from its list")
endif()
list(LENGTH exported count)
message(STATUS "${library_name}: exports the ${count} names of ${LIST}")

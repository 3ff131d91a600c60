# Checks a Windows binary (DLL or program) as Windows' loader sees it,
# through `objdump -p`:
#   FORMAT          the file format objdump reports (pei-i386, pei-x86-64);
#   IMPORTS         DLLs that must be imported;
#   NOT_IMPORTS     DLLs that must not be imported;
#   BESIDE_DIR      when given, every imported DLL must lie in this directory
#                   or be one of Windows' own (SYSTEM_DLLS);
#   SELF_CONTAINED  when ON, every imported DLL must be one of Windows' own:
#                   the binary needs nothing beside it.
# Lists are comma-separated. What a DLL exports is pinned by its export list
# (tests/exports).
#
#   cmake -DOBJDUMP=... -DBINARY=... -DFORMAT=... [-DIMPORTS=a,b ...] -P check_binary.cmake
cmake_minimum_required(VERSION 3.25)

foreach(list IMPORTS NOT_IMPORTS)
    if(DEFINED ${list})
        string(REPLACE "," ";" ${list} "${${list}}")
    endif()
endforeach()

set(SYSTEM_DLLS
    advapi32.dll bcrypt.dll comctl32.dll comdlg32.dll gdi32.dll kernel32.dll msvcrt.dll
    ole32.dll oleaut32.dll shell32.dll shlwapi.dll user32.dll ws2_32.dll)

execute_process(COMMAND ${OBJDUMP} -p ${BINARY}
    OUTPUT_VARIABLE dump RESULT_VARIABLE result ERROR_VARIABLE error)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} -p ${BINARY} failed: ${error}")
endif()
get_filename_component(binary_name ${BINARY} NAME)

set(failures "")
macro(fail text)
    string(APPEND failures "  ${text}\n")
endmacro()

# --- file format --------------------------------------------------------
if(NOT dump MATCHES "file format ([^\n]+)")
    message(FATAL_ERROR "no file format in the objdump output for ${BINARY}")
endif()
set(format ${CMAKE_MATCH_1})
if(NOT format STREQUAL FORMAT)
    fail("file format ${format}, expected ${FORMAT}")
endif()

# --- imports ------------------------------------------------------------
string(REPLACE ";" "\\;" dump "${dump}")
string(REPLACE "\n" ";" lines "${dump}")
set(imports "")
foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*DLL Name: (.+)$")
        string(TOLOWER "${CMAKE_MATCH_1}" dll)
        list(APPEND imports ${dll})
    endif()
endforeach()

foreach(dll IN LISTS IMPORTS)
    string(TOLOWER "${dll}" dll)
    if(NOT dll IN_LIST imports)
        fail("does not import ${dll}")
    endif()
endforeach()
foreach(dll IN LISTS NOT_IMPORTS)
    string(TOLOWER "${dll}" dll)
    if(dll IN_LIST imports)
        fail("imports ${dll}, which must not be bound at load time")
    endif()
endforeach()
set(beside "")
if(BESIDE_DIR)
    file(GLOB beside RELATIVE ${BESIDE_DIR} ${BESIDE_DIR}/*.dll)
    list(TRANSFORM beside TOLOWER)
endif()
foreach(dll IN LISTS imports)
    if(dll IN_LIST SYSTEM_DLLS OR dll MATCHES "^api-ms-win-")
        continue()
    endif()
    if(SELF_CONTAINED)
        fail("needs ${dll}, which is no part of Windows")
    elseif(BESIDE_DIR AND NOT dll IN_LIST beside)
        fail("needs ${dll}, which is neither beside it nor part of Windows")
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "${binary_name}:\n${failures}")
endif()
message(STATUS "${binary_name}: ${format}, imports ${imports}")

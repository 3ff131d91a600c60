# nodrix-demo as a user runs it, on a folder made for the case.
#
#   cmake -DDEMO=<nodrix-demo> [-DEMULATOR=<runner;args>] [-DPATH_PREFIX=Z:]
#         -DWORK_DIR=<scratch folder> -DCASE=<case> -P demo_output.cmake
#
# Cases:
#   help       --help names every option and ends with 0
#   empty      an empty folder: said so in words, nothing scrolled or clicked
#   cut        the default limits: the count of what is shown, the cut
#              folders marked, the deeper levels said to be left out
#   more       --max-entries and --depth show the whole folder
#   sizes      the size shown, the colour and the legend agree (the colour
#              is read from the component's journal)
#   alignment  names of accented and wide characters line up with the others
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/script_support.cmake)

require_variables(DEMO WORK_DIR CASE)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(tree ${WORK_DIR}/tree)

# Files of the given sizes below the case's folder: "path=bytes" each; a
# path ending in "/" is a folder.
function(make_tree)
    foreach(item IN LISTS ARGN)
        if(item MATCHES "/$")
            file(MAKE_DIRECTORY ${tree}/${item})
            continue()
        endif()
        string(REGEX MATCH "^(.*)=([0-9]+)$" ignored "${item}")
        string(REPEAT "x" ${CMAKE_MATCH_2} content)
        file(WRITE ${tree}/${CMAKE_MATCH_1} "${content}")
    endforeach()
endfunction()

# Runs the demonstration with the arguments given; its output and exit code
# are left in `last_output` and `code`.
function(run_demo)
    execute_process(COMMAND ${EMULATOR} ${DEMO} ${ARGN}
        WORKING_DIRECTORY ${WORK_DIR}
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
    set(last_output "${out}${err}" PARENT_SCOPE)
    set(code "${result}" PARENT_SCOPE)
endfunction()

function(expect_code expected)
    if(NOT code STREQUAL "${expected}")
        message(FATAL_ERROR "nodrix-demo ended with ${code}, not ${expected}:\n${last_output}")
    endif()
endfunction()

function(expect_no_output)
    foreach(pattern IN LISTS ARGN)
        if(last_output MATCHES "${pattern}")
            message(FATAL_ERROR "the output matches \"${pattern}\":\n${last_output}")
        endif()
    endforeach()
endfunction()

if(CASE STREQUAL "help")
    run_demo(--help)
    expect_code(0)
    expect_output("Usage: nodrix-demo" "--max-entries N" "--depth N" "--show")

elseif(CASE STREQUAL "empty")
    file(MAKE_DIRECTORY ${tree})
    run_demo(${PATH_PREFIX}${tree})
    expect_code(0)
    expect_output("the directory holds nothing to list" "1 node: the folder alone"
        "too few rows to scroll: 1 shown" "no entries to select" "no entries to click")
    expect_no_output("1 nodes" "scrolled to visible node" "cut")

elseif(CASE STREQUAL "cut")
    # 45 files beside a folder four levels deep: 40 entries are shown, and
    # the last level's folder holds more.
    set(items a/b/c/deep.txt=1)
    foreach(i RANGE 10 54)
        list(APPEND items f${i}=1)
    endforeach()
    make_tree(${items})
    run_demo(${PATH_PREFIX}${tree})
    expect_code(0)
    expect_output("\n  40 of 48 entries shown; deeper levels left out\n"
        "folders marked \"cut\" hold more than is shown"
        # The export: the root and the folder on the last level are cut,
        # the folders in between are not.
        "\ntree\t\tfolder, cut\r?\n"
        "\n  a\t\tfolder\r?\n    b\t\tfolder\r?\n      c\t\tfolder, cut\r?\n")

elseif(CASE STREQUAL "more")
    make_tree(a/b/c/deep.txt=1 a/f1=1 a/f2=1 a/f3=1)
    run_demo(${PATH_PREFIX}${tree} --max-entries 3 --depth 1)
    expect_code(0)
    expect_output("\n  1 of 1 entry shown; deeper levels left out\n" "\ntree\t\tfolder\r?\n  a\t\tfolder, cut\r?\n")
    run_demo(${PATH_PREFIX}${tree} --max-entries 5 --depth 4)
    expect_code(0)
    expect_output("\n  5 of 7 entries shown\n" "\n        deep\\.txt\t1 B\t")
    run_demo(${PATH_PREFIX}${tree} --max-entries 7 --depth 4)
    expect_code(0)
    expect_output("\n  7 of 7 entries shown\n")
    expect_no_output("cut")
    run_demo(${PATH_PREFIX}${tree} --depth 0)
    expect_code(2)

elseif(CASE STREQUAL "sizes")
    # 2006 bytes are shown as 2.0 kB and so in red; 1996 bytes as 1.9 kB.
    make_tree(big.bin=2006 small.bin=1996)
    set(journal ${WORK_DIR}/journal.txt)
    set(ENV{ARBORKIT_STANDIN_JOURNAL} ${PATH_PREFIX}${journal})
    run_demo(${PATH_PREFIX}${tree})
    expect_code(0)
    expect_output("1 size\\(s\\) of 2\\.0 kB or more in red" "\n  big\\.bin\t2\\.0 kB\t"
        "\n  small\\.bin\t1\\.9 kB\t")
    # The node of each file, and the nodes whose size cell (column 1) got
    # a fore colour.
    file(STRINGS ${journal} lines)
    set(red "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^AddNodeEx\t.*\\[\\{\"(big|small)\\.bin\".*=> ([0-9]+)$")
            set(${CMAKE_MATCH_1}_node ${CMAKE_MATCH_2})
        elseif(line MATCHES "^SetCellForeColor\t([0-9]+)\t1\t")
            list(APPEND red ${CMAKE_MATCH_1})
        endif()
    endforeach()
    if(NOT DEFINED big_node OR NOT DEFINED small_node)
        message(FATAL_ERROR "the journal does not show the two files added:\n${lines}")
    endif()
    if(NOT red STREQUAL "${big_node}")
        message(FATAL_ERROR "the sizes of nodes [${red}] were coloured, not only that of "
                            "big.bin (node ${big_node}); small.bin is node ${small_node}")
    endif()

elseif(CASE STREQUAL "alignment")
    # An ASCII name, one with accented letters (two bytes each) and one of
    # ideographs (three bytes, two columns each), sorted in this order: the
    # sizes after the name column stand in the same column of the terminal.
    # Each line: index, the name indented by two and padded to the name
    # column's 32 columns, the size right-aligned in 8.
    set(names ascii.txt ünïcödé.txt 漢字.txt)
    set(columns 9 11 8)
    make_tree(ascii.txt=3 ünïcödé.txt=4 漢字.txt=5)
    run_demo(${PATH_PREFIX}${tree})
    expect_code(0)
    foreach(i RANGE 0 2)
        list(GET names ${i} name)
        list(GET columns ${i} width)
        math(EXPR blanks "32 - 2 - ${width} + 7")
        math(EXPR index "${i} + 1")
        math(EXPR size "${i} + 3")
        string(REPEAT " " ${blanks} padding)
        string(REPLACE "." "\\." name "${name}")
        expect_output("\n    ${index}    ${name}${padding}${size}  tag -> ")
    endforeach()
else()
    message(FATAL_ERROR "no such case: ${CASE}")
endif()

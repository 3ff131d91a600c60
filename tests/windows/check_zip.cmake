# A Windows zip as its user meets it: made by cpack from the build, unpacked
# into a scratch folder, holding the deliverable with everything that must
# sit beside it, and its program runs from there with no configuration.
#
#   cmake -DBUILD_DIR=<build> -DPACKAGE=Vexlan|Nodrix -DZIP_NAME=<file name>
#         -DWORK_DIR=<scratch> -DSAMPLES=<samples folder>
#         [-DEMULATOR=<runner;args>] [-DPATH_PREFIX=Z:] -P check_zip.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/script_support.cmake)

require_variables(BUILD_DIR PACKAGE ZIP_NAME WORK_DIR SAMPLES)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/unpacked)
run(${CMAKE_CPACK_COMMAND} --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}/cpack)
set(zip ${BUILD_DIR}/packages/${ZIP_NAME}.zip)
if(NOT EXISTS ${zip})
    message(FATAL_ERROR "cpack made no ${zip}:\n${last_output}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${zip} WORKING_DIRECTORY ${WORK_DIR}/unpacked
    RESULT_VARIABLE result)
set(top ${WORK_DIR}/unpacked/${ZIP_NAME})
if(NOT result EQUAL 0 OR NOT IS_DIRECTORY ${top})
    message(FATAL_ERROR "${zip} does not unpack into the folder ${ZIP_NAME}")
endif()

# The files each zip must hold, below its folder.
set(Vexlan_files
    README-Windows.md bin/vexlan.exe
    lib/Vexlan.dll lib/SPAXBase.dll lib/SPAXConverter.dll
    include/vexlan/vexlan.h include/vexlan/vexlan_options.h
    lib/cmake/Vexlan/VexlanConfig.cmake share/vexlan/res/OptionsMaster.opt)
set(Nodrix_files
    README-Windows.md bin/nodrix-demo.exe bin/Nodrix.dll bin/Arborkit.dll
    lib/Nodrix.dll lib/Arborkit.dll include/nodrix/nodrix.h include/arborkit/arborkit.h
    include/winapi/windows_api.h lib/cmake/Nodrix/NodrixConfig.cmake
    share/doc/nodrix/arborkit.md)
# And the gcc runtime DLLs that the build leaves to load at run time.
file(GLOB runtime RELATIVE ${BUILD_DIR}/bin ${BUILD_DIR}/bin/libgcc*.dll
    ${BUILD_DIR}/bin/libwinpthread*.dll ${BUILD_DIR}/bin/libstdc++*.dll)
list(TRANSFORM runtime PREPEND lib/)
foreach(file IN LISTS ${PACKAGE}_files runtime)
    if(NOT EXISTS ${top}/${file})
        file(GLOB_RECURSE held RELATIVE ${top} ${top}/*)
        message(FATAL_ERROR "${ZIP_NAME}.zip lacks ${file}; it holds:\n${held}")
    endif()
endforeach()
file(READ ${top}/README-Windows.md section)
if(NOT section MATCHES "^## Windows\n" OR section MATCHES "\n## ")
    message(FATAL_ERROR "README-Windows.md is not the README's section Windows alone")
endif()

# The program, started from the unpacked folder by someone who set nothing.
set(run_there ${CMAKE_COMMAND} -E env --unset=topdir --unset=VEXLAN_LIBRARY --unset=WINEPATH
    ${EMULATOR})
if(PACKAGE STREQUAL "Vexlan")
    run(${run_there} ${top}/bin/vexlan.exe formats)
    expect_output("IGES" "STEP")
    run(${run_there} ${top}/bin/vexlan.exe options IGES --reader)
    expect_output("IGES")
else()
    run(${run_there} ${top}/bin/nodrix-demo.exe ${PATH_PREFIX}${SAMPLES})
    expect_output("entries shown" "TLM_CELL_A \\(2024\\)")
endif()

# The Debian packages as their users meet them.
#
#   cmake -DPACKAGES_DIR=<folder of the .deb files> -DVERSION=<Debian version>
#         -DPACKAGES="vexlan;nodrix" -DSOURCE_DIR=<repository> -DWORK_DIR=<scratch>
#         -DGENERATOR=... -DCXX_COMPILER=... -DDPKG_DEB=... -DPKG_CONFIG=...
#         -DCASE=<case> -P check_packages.cmake
#
# Cases:
#   contents             each package holds exactly its files (dpkg-deb -c),
#                        has the version and the dependencies it must have
#   run                  the runtime packages unpacked (dpkg -x) into a
#                        scratch folder: vexlan and nodrix-demo run from
#                        there with no configuration at all
#   cmake_consumer       examples/ built against the unpacked -dev packages'
#                        CMake packages, and run by ctest
#   pkg_config_consumer  the examples built with the compiler alone and the
#                        flags pkg-config gives for the unpacked packages, run
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/script_support.cmake)

require_variables(PACKAGES_DIR VERSION PACKAGES SOURCE_DIR WORK_DIR DPKG_DEB CASE)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(root ${WORK_DIR}/root)

# Runs a command as a user who has configured nothing: no topdir, no
# library named, no library path.
function(run_unconfigured)
    run(${CMAKE_COMMAND} -E env --unset=topdir --unset=VEXLAN_LIBRARY --unset=LD_LIBRARY_PATH
        ${ARGN})
    set(last_output "${last_output}" PARENT_SCOPE)
endfunction()

# The one .deb file of the package `name`, in `file`.
function(package_file name file)
    file(GLOB found ${PACKAGES_DIR}/${name}_${VERSION}_*.deb)
    list(LENGTH found count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "not one package file ${name}_${VERSION}_*.deb in ${PACKAGES_DIR} "
                            "but [${found}]: run cpack first (cmake --workflow --preset package)")
    endif()
    set(${file} ${found} PARENT_SCOPE)
endfunction()

# Unpacks the packages named into `root`, as dpkg would install them below /.
function(unpack)
    foreach(name IN LISTS ARGN)
        package_file(${name} deb)
        run(dpkg -x ${deb} ${root})
    endforeach()
endfunction()

# Every package and the files it must hold, exactly (below /usr).
set(vexlan_files
    bin/vexlan lib/libVexlan.so lib/libSPAXBase.so lib/libSPAXConverter.so
    share/vexlan/res/OptionsMaster.opt)
file(GLOB spax_headers RELATIVE ${SOURCE_DIR}/platform/spax/include
    ${SOURCE_DIR}/platform/spax/include/spax/*)
list(TRANSFORM spax_headers PREPEND include/)
set(vexlan-dev_files
    include/vexlan/vexlan.h include/vexlan/vexlan_options.h ${spax_headers}
    lib/cmake/Vexlan/VexlanConfig.cmake lib/cmake/Vexlan/VexlanConfigVersion.cmake
    lib/cmake/Vexlan/VexlanTargets.cmake lib/cmake/Vexlan/VexlanTargets-release.cmake
    lib/pkgconfig/vexlan.pc)
set(nodrix_files
    bin/nodrix-demo lib/libNodrix.so lib/libArborkit.so lib/libwinapi.so
    share/doc/nodrix/arborkit.md)
set(nodrix-dev_files
    include/nodrix/nodrix.h include/arborkit/arborkit.h include/winapi/windows_api.h
    include/winapi/window_api_standin.h
    lib/cmake/Nodrix/NodrixConfig.cmake lib/cmake/Nodrix/NodrixConfigVersion.cmake
    lib/cmake/Nodrix/NodrixTargets.cmake lib/cmake/Nodrix/NodrixTargets-release.cmake
    lib/pkgconfig/nodrix.pc)

if(CASE STREQUAL "contents")
    foreach(runtime IN LISTS PACKAGES)
        foreach(name ${runtime} ${runtime}-dev)
            package_file(${name} deb)
            run(${DPKG_DEB} -c ${deb})
            # The files of the listing, without the folders.
            string(REPLACE "\n" ";" lines "${last_output}")
            set(held "")
            foreach(line IN LISTS lines)
                if(line MATCHES "^-.* \\./usr/(.*)$")
                    list(APPEND held ${CMAKE_MATCH_1})
                elseif(line MATCHES "^[^d]")
                    message(FATAL_ERROR "${name}: an entry that is no file or folder: ${line}")
                endif()
            endforeach()
            set(expected ${${name}_files})
            list(SORT held)
            list(SORT expected)
            if(NOT held STREQUAL expected)
                set(missing ${expected})
                list(REMOVE_ITEM missing ${held})
                set(extra ${held})
                list(REMOVE_ITEM extra ${expected})
                message(FATAL_ERROR "${name} (${deb}) holds the wrong files:\n"
                                    "  missing: ${missing}\n  not expected: ${extra}")
            endif()

            run(${DPKG_DEB} -f ${deb} Package Version Depends)
            set(depends_on_runtime "\nDepends: [^\n]*${runtime} \\(= ${VERSION}\\)")
            string(REPLACE "+" "\\+" depends_on_runtime "${depends_on_runtime}")
            string(REPLACE "." "\\." depends_on_runtime "${depends_on_runtime}")
            set(version_line "${VERSION}")
            string(REPLACE "+" "\\+" version_line "${version_line}")
            expect_output("^Package: ${name}\n" "\nVersion: ${version_line}\n")
            if(name MATCHES "-dev$")
                expect_output("${depends_on_runtime}")
            else()
                # Found by dpkg-shlibdeps from what the binaries link.
                expect_output("\nDepends: [^\n]*libc6 \\(>= [^\n]*libstdc\\+\\+6 \\(>= ")
            endif()
        endforeach()
    endforeach()

elseif(CASE STREQUAL "run")
    unpack(${PACKAGES})
    if("vexlan" IN_LIST PACKAGES)
        # The tool finds the library, the translator's libraries and the
        # master options file in its own installation.
        run_unconfigured(${root}/usr/bin/vexlan formats)
        expect_output("IGES" "STEP")
        run_unconfigured(${root}/usr/bin/vexlan options IGES --reader)
        expect_output("IGES")
        run_unconfigured(${root}/usr/bin/vexlan version)
        expect_output("CL[0-9]+")
        run_unconfigured(${root}/usr/bin/vexlan import ${SOURCE_DIR}/samples/bracket.igs
            ${WORK_DIR}/bracket.x_t)
        expect_output("imported .*bracket\\.igs \\(IGES\\) into .*bracket\\.x_t \\(Parasolid\\)")
    endif()
    if("nodrix" IN_LIST PACKAGES)
        run_unconfigured(${root}/usr/bin/nodrix-demo ${SOURCE_DIR}/samples)
        expect_output("entries shown" "TLM_CELL_A \\(2024\\)")
        run_unconfigured(${root}/usr/bin/nodrix-demo --help)
        expect_output("--max-entries")
    endif()

elseif(CASE STREQUAL "cmake_consumer")
    foreach(name IN LISTS PACKAGES)
        unpack(${name} ${name}-dev)
    endforeach()
    run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples -B ${WORK_DIR}/examples -G ${GENERATOR}
        -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_PREFIX_PATH=${root}/usr
        -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF)
    run(${CMAKE_COMMAND} --build ${WORK_DIR}/examples)
    run_unconfigured(${CMAKE_CTEST_COMMAND} --test-dir ${WORK_DIR}/examples --output-on-failure)
    foreach(name IN LISTS PACKAGES)
        expect_output("example_${name}[a-z_]* \\.+ +Passed")
    endforeach()

elseif(CASE STREQUAL "pkg_config_consumer")
    foreach(name IN LISTS PACKAGES)
        unpack(${name} ${name}-dev)
    endforeach()
    # Only the unpacked packages' files.
    set(ENV{PKG_CONFIG_LIBDIR} ${root}/usr/lib/pkgconfig)
    unset(ENV{PKG_CONFIG_PATH})
    # pkg-config's answer, as a list of arguments, in `out`.
    function(pkg_config out)
        run(${PKG_CONFIG} ${ARGN})
        string(STRIP "${last_output}" flags)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        set(${out} ${flags} PARENT_SCOPE)
    endfunction()
    # Builds examples/<example>/main.cpp into WORK_DIR/<example> with the
    # extra arguments given.
    function(build example)
        run(${CXX_COMPILER} -std=c++20 ${SOURCE_DIR}/examples/${example}/main.cpp
            -o ${WORK_DIR}/${example} ${ARGN})
    endfunction()
    set(ENV{LD_LIBRARY_PATH} ${root}/usr/lib)

    if("vexlan" IN_LIST PACKAGES)
        pkg_config(flags --cflags --libs vexlan)
        pkg_config(topdir --variable=topdir vexlan)
        pkg_config(libdir --variable=libdir vexlan)
        build(vexlan_link ${flags} "-DVEXLAN_TOPDIR=\"${topdir}\"")
        run(${CMAKE_COMMAND} -E env --unset=topdir ${WORK_DIR}/vexlan_link)
        expect_output("housing\\.stp is STEP" "options of the STEP writer: [1-9]")
        pkg_config(cflags --cflags vexlan)
        build(vexlan_dlopen ${cflags} -ldl "-DVEXLAN_TOPDIR=\"${topdir}\""
            "-DVEXLAN_LIBRARY=\"${libdir}/libVexlan.so\"")
        run(${CMAKE_COMMAND} -E env --unset=topdir ${WORK_DIR}/vexlan_dlopen
            ${SOURCE_DIR}/samples/bracket.igs ${WORK_DIR}/bracket.x_t)
        expect_output("options of the IGES reader: [1-9]" "converted: 1")
    endif()
    if("nodrix" IN_LIST PACKAGES)
        pkg_config(flags --cflags --libs nodrix)
        build(nodrix_events ${flags})
        run(${WORK_DIR}/nodrix_events)
        expect_output("TLM_CELL_A \\(2024\\)" "TLM_CELL_RIGHT_CLICK \\(2025\\)")
    endif()
else()
    message(FATAL_ERROR "no such case: ${CASE}")
endif()

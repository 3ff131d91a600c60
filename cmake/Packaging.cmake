# The install contract and the packages made from it.
#
# Every file installed belongs to one of four components, which become the
# packages:
#   vexlan       the Vexlan library, the translator's libraries it loads
#                with, the vexlan tool and the master options file
#   vexlan_dev   Vexlan's headers (and the translator's), its CMake package
#                and its pkg-config file
#   nodrix       the Nodrix library, the component Arborkit, the window API
#                stand-in (off Windows), nodrix-demo and the component's
#                definition of events, ids and numbers
#   nodrix_dev   Nodrix's headers, its CMake package and its pkg-config file
# `cmake --install` without a component installs all of them, as before.

include(${CMAKE_CURRENT_LIST_DIR}/BuildInfo.cmake)

# install_package(<package> RUNTIME <component> DEVELOPMENT <component>
#                 TARGETS <target>...): installs the targets into lib/ (their
# binaries with RUNTIME, import libraries with DEVELOPMENT) and the CMake
# package <package> into lib/cmake/<package> (with DEVELOPMENT), so that
# find_package(<package> CONFIG REQUIRED) gives <package>::<target> and
# <package>_SHARE_DIR, the installation's share folder.
function(install_package package)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "RUNTIME;DEVELOPMENT" "TARGETS")
    set(destination ${CMAKE_INSTALL_LIBDIR}/cmake/${package})
    install(TARGETS ${arg_TARGETS} EXPORT ${package}Targets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${arg_RUNTIME}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${arg_DEVELOPMENT}
        RUNTIME DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${arg_RUNTIME})
    install(EXPORT ${package}Targets
        NAMESPACE ${package}::
        DESTINATION ${destination}
        COMPONENT ${arg_DEVELOPMENT})
    configure_package_config_file(
        ${PROJECT_SOURCE_DIR}/cmake/PackageConfig.cmake.in
        ${PROJECT_BINARY_DIR}/cmake/${package}Config.cmake
        INSTALL_DESTINATION ${destination}
        PATH_VARS CMAKE_INSTALL_DATADIR)
    write_basic_package_version_file(
        ${PROJECT_BINARY_DIR}/cmake/${package}ConfigVersion.cmake
        COMPATIBILITY SameMajorVersion)
    install(FILES
        ${PROJECT_BINARY_DIR}/cmake/${package}Config.cmake
        ${PROJECT_BINARY_DIR}/cmake/${package}ConfigVersion.cmake
        DESTINATION ${destination}
        COMPONENT ${arg_DEVELOPMENT})
endfunction()

# install_pkg_config(<name> DEVELOPMENT <component> DESCRIPTION <text>
#                    LIBS <library>... [VARIABLES <line>...]): <name>.pc in
# lib/pkgconfig, for builds that do not use CMake. Its prefix is found from
# the file's own place, so an installation can be moved.
function(install_pkg_config name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DEVELOPMENT;DESCRIPTION" "LIBS;VARIABLES")
    if(WIN32)
        return() # a Windows client links the import libraries through CMake
    endif()
    set(destination ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
    cmake_path(RELATIVE_PATH CMAKE_INSTALL_PREFIX BASE_DIRECTORY
        ${CMAKE_INSTALL_PREFIX}/${destination} OUTPUT_VARIABLE up)
    list(TRANSFORM arg_LIBS PREPEND "-l")
    list(JOIN arg_LIBS " " libs)
    list(JOIN arg_VARIABLES "\n" variables)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pkgconfig/${name}.pc CONTENT [[
prefix=${pcfiledir}/@up@
libdir=${prefix}/@CMAKE_INSTALL_LIBDIR@
includedir=${prefix}/@CMAKE_INSTALL_INCLUDEDIR@
sharedir=${prefix}/@CMAKE_INSTALL_DATADIR@
@variables@

Name: @name@
Description: @arg_DESCRIPTION@
Version: @VEXLAN_RELEASE@
Libs: -L${libdir} @libs@
Cflags: -I${includedir}
]] @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/pkgconfig/${name}.pc DESTINATION ${destination}
        COMPONENT ${arg_DEVELOPMENT})
endfunction()

# The release text, as Vexlan_build_version returns it: 2026.1.0-CL00042.
vexlan_change_list(change_list)
set(VEXLAN_RELEASE "${PROJECT_VERSION}-CL${change_list}")

# Install contract:
#   P/include/vexlan/vexlan.h, P/include/vexlan/vexlan_options.h
#   P/lib/libVexlan.so (Vexlan.dll and its import library on Windows)
#   P/lib/cmake/Vexlan: find_package(Vexlan CONFIG REQUIRED) -> Vexlan::Vexlan
#     and Vexlan_SHARE_DIR (P/share)
#   P/lib/pkgconfig/vexlan.pc (off Windows), with the variable topdir
#   P/share/vexlan/res/OptionsMaster.opt
set(packages "")
if(TARGET Vexlan)
    install_package(Vexlan RUNTIME vexlan DEVELOPMENT vexlan_dev TARGETS Vexlan)
    install_pkg_config(vexlan DEVELOPMENT vexlan_dev
        DESCRIPTION "CAD translation plug-in: the format catalogue, options and conversions"
        LIBS Vexlan
        VARIABLES [[# "topdir" for the library: the share folder with its trailing separator]]
                  [[topdir=${sharedir}/]])
    list(APPEND packages vexlan)
endif()

# Install contract (Nodrix):
#   P/include/nodrix/nodrix.h, P/include/arborkit/arborkit.h,
#   P/include/winapi/windows_api.h (and the window API stand-in's header off Windows)
#   P/lib/libNodrix.so, libArborkit.so, libwinapi.so off Windows (Nodrix.dll and
#   Arborkit.dll with their import libraries on Windows, and beside the
#   demonstration in P/bin)
#   P/lib/cmake/Nodrix: find_package(Nodrix CONFIG REQUIRED) -> Nodrix::Nodrix
#   (which brings Nodrix::Arborkit and Nodrix::winapi along)
#   P/lib/pkgconfig/nodrix.pc (off Windows)
#   P/share/doc/nodrix/arborkit.md: the component's events, ids and numbers
if(TARGET Nodrix)
    install_package(Nodrix RUNTIME nodrix DEVELOPMENT nodrix_dev TARGETS Nodrix Arborkit winapi)
    install_pkg_config(nodrix DEVELOPMENT nodrix_dev
        DESCRIPTION "Tree-list facade NDXxXtraTreeList over the component Arborkit"
        LIBS Nodrix Arborkit winapi)
    install(FILES ${PROJECT_SOURCE_DIR}/platform/arborkit/README.md
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/nodrix RENAME arborkit.md
        COMPONENT nodrix)
    list(APPEND packages nodrix)
endif()

if(NOT packages)
    return()
endif()

# The packages.
set(CPACK_PACKAGE_NAME Vexlan)
set(CPACK_PACKAGE_VERSION ${VEXLAN_RELEASE})
set(CPACK_PACKAGE_CONTACT "Vexlan maintainers <maintainers@users.noreply.c-seed-c487c400.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/packages)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackProjectConfig.cmake)
set(CPACK_COMPONENTS_ALL "")
foreach(package IN LISTS packages)
    list(APPEND CPACK_COMPONENTS_ALL ${package} ${package}_dev)
endforeach()

# Each package's description: its synopsis, then what it holds.
set(vexlan_description [[
CAD translation plug-in: library, translator libraries, vexlan tool
The Vexlan library brings models of twelve CAD formats in as Parasolid files
and writes them back out. This package holds the library, the translator's
libraries that it loads with, the vexlan command and the master options
file in /usr/share/vexlan/res.]])
set(vexlan_dev_description [[
CAD translation plug-in: headers, CMake package, pkg-config file
What a host program is built with: the headers vexlan/vexlan.h and
vexlan/vexlan_options.h, the translator's headers, the CMake package Vexlan
(Vexlan::Vexlan, Vexlan_SHARE_DIR) and vexlan.pc.]])
set(nodrix_description [[
Tree-list facade: library, component, nodrix-demo
The Nodrix library, the facade NDXxXtraTreeList over the tree-list component
Arborkit, whose user events reach the parent window as window messages 2024
to 2039. This package holds both libraries, the window API stand-in, the
nodrix-demo program and the component's definition of its events, ids and
numbers (/usr/share/doc/nodrix/arborkit.md).]])
set(nodrix_dev_description [[
Tree-list facade: headers, CMake package, pkg-config file
What a client program is built with: the headers nodrix/nodrix.h,
arborkit/arborkit.h and winapi/, the CMake package Nodrix (Nodrix::Nodrix)
and nodrix.pc.]])
foreach(component IN LISTS CPACK_COMPONENTS_ALL)
    string(TOUPPER ${component} upper)
    set(CPACK_COMPONENT_${upper}_DESCRIPTION "${${component}_description}")
    set(CPACK_DEBIAN_${upper}_DESCRIPTION "${${component}_description}")
endforeach()
set(CPACK_COMPONENT_VEXLAN_DEV_DEPENDS vexlan)
set(CPACK_COMPONENT_NODRIX_DEV_DEPENDS nodrix)

if(WIN32)
    # A zip per deliverable: the library with everything that must sit
    # beside it, its program, its headers and the README's Windows section.
    set(CPACK_GENERATOR ZIP)
    set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
    set(CPACK_COMPONENTS_GROUPING ONE_PER_GROUP)
    set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
        set(width win32)
    else()
        set(width win64)
    endif()
    # The README's section "Windows", up to the next heading of its level.
    set(windows_section ${PROJECT_BINARY_DIR}/README-Windows.md)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/README.md)
    file(READ ${PROJECT_SOURCE_DIR}/README.md readme)
    string(FIND "${readme}" "\n## Windows\n" start)
    if(start EQUAL -1)
        message(FATAL_ERROR "README.md has no section \"## Windows\"")
    endif()
    math(EXPR start "${start} + 1")
    string(SUBSTRING "${readme}" ${start} -1 section)
    string(FIND "${section}" "\n## " end)
    string(SUBSTRING "${section}" 0 ${end} section)
    file(WRITE ${windows_section}.new "${section}\n")
    file(COPY_FILE ${windows_section}.new ${windows_section} ONLY_IF_DIFFERENT)
    foreach(package IN LISTS packages)
        string(TOUPPER ${package} upper)
        if(package STREQUAL "vexlan")
            set(group Vexlan)
        else()
            set(group Nodrix)
        endif()
        set(CPACK_COMPONENT_${upper}_GROUP ${group})
        set(CPACK_COMPONENT_${upper}_DEV_GROUP ${group})
        string(TOUPPER ${group} upper_group)
        set(CPACK_ARCHIVE_${upper_group}_FILE_NAME ${group}-${VEXLAN_RELEASE}-${width})
        install(FILES ${windows_section} DESTINATION . COMPONENT ${package})
        # The folder that a zip unpacks into is named after the package's
        # file: each Windows build makes one deliverable, whose zip it names.
        set(CPACK_PACKAGE_FILE_NAME ${CPACK_ARCHIVE_${upper_group}_FILE_NAME})
    endforeach()
else()
    # Debian packages, one per component, installed below /usr.
    set(CPACK_GENERATOR DEB)
    set(CPACK_DEB_COMPONENT_INSTALL ON)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    # A Debian version cannot hold the release's hyphen without a Debian
    # revision: 2026.1.0-CL00042 is 2026.1.0+CL00042, which sorts as the
    # release text does (by year, release, update, then change list).
    string(REPLACE "-" "+" CPACK_DEBIAN_PACKAGE_VERSION "${VEXLAN_RELEASE}")
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # A -dev package depends on its library's package of the same version
    # (CPACK_COMPONENT_<NAME>_DEV_DEPENDS above).
    set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
    foreach(package IN LISTS packages)
        string(TOUPPER ${package} upper)
        set(CPACK_DEBIAN_${upper}_PACKAGE_NAME ${package})
        set(CPACK_DEBIAN_${upper}_PACKAGE_SECTION libs)
        set(CPACK_DEBIAN_${upper}_DEV_PACKAGE_NAME ${package}-dev)
        set(CPACK_DEBIAN_${upper}_DEV_PACKAGE_SECTION libdevel)
    endforeach()
endif()

include(CPack)

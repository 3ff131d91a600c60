# Installs the build into WORK_DIR/prefix and builds the Nodrix consumer
# against it. In a cross build (TOOLCHAIN_FILE and EMULATOR given) the
# consumer is built with the same toolchain, the package's DLLs are put
# beside it, as a client ships them, and it runs under the EMULATOR.
include(${CMAKE_CURRENT_LIST_DIR}/install_support.cmake)

install_into_fresh_prefix()
require_installed(include/nodrix/nodrix.h include/arborkit/arborkit.h include/winapi/windows_api.h
    lib/cmake/Nodrix/NodrixConfig.cmake)

# The package hands its language requirement on to whoever links it.
file(READ ${prefix}/lib/cmake/Nodrix/NodrixTargets.cmake targets)
if(NOT targets MATCHES "INTERFACE_COMPILE_FEATURES \"cxx_std_20\"")
    message(FATAL_ERROR "the installed Nodrix targets do not require C++20")
endif()

build_consumer(Nodrix)
if(EMULATOR)
    file(GLOB dlls ${prefix}/lib/*.dll)
    file(COPY ${dlls} DESTINATION ${WORK_DIR}/consumer)
    run(${EMULATOR} ${WORK_DIR}/consumer/nodrix_consumer.exe)
    message(STATUS "${last_output}")
    return()
endif()
run(${WORK_DIR}/consumer/nodrix_consumer)
message(STATUS "${last_output}")

# The demonstration is installed beside the package and finds its libraries
# there.
file(GLOB demo ${prefix}/bin/nodrix-demo ${prefix}/bin/nodrix-demo.exe)
if(NOT demo)
    message(FATAL_ERROR "missing from the installed package: bin/nodrix-demo")
endif()
run(${demo} ${prefix}/include)

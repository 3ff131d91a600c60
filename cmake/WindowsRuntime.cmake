# How the gcc runtime reaches our Windows binaries.
#
# vexlan_runtime_linked_in(<target>): the program or DLL carries the whole
# gcc runtime (libgcc, libstdc++, winpthread) inside, so that it loads from
# any folder with nothing beside it. Only for binaries that exchange no C++
# exceptions with our DLLs (the tool and the host programs reach Vexlan
# through its C function table, the host core library is called through C
# functions): such a binary unwinds its own frames with an unwinder of its
# own. Elsewhere it changes nothing.
function(vexlan_runtime_linked_in target)
    if(MINGW)
        target_link_options(${target} PRIVATE -static)
    endif()
endfunction()

if(NOT MINGW)
    return()
endif()

# The gcc runtime DLLs that a mingw-w64 build leaves to load at run time
# (VEXLAN_MINGW_RUNTIME_DLLS, from the toolchain file): copied into the
# build's bin/, where every program and DLL of the build lies, and installed
# beside the installed DLLs, so that Windows' DLL search finds them next to
# whatever needs them.
set(runtime_files "")
foreach(name IN LISTS VEXLAN_MINGW_RUNTIME_DLLS)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not provide the runtime DLL ${name}")
    endif()
    file(REAL_PATH "${path}" path)
    list(APPEND runtime_files ${path})
endforeach()

if(runtime_files)
    file(COPY ${runtime_files} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
    install(FILES ${runtime_files} DESTINATION ${CMAKE_INSTALL_LIBDIR})
endif()

// Run-time loading with the POSIX dynamic loader.
#include "os/shared_library.h"

#include <dlfcn.h>

namespace os {

std::string sharedLibraryFileName(const std::string& baseName) {
#if defined(__APPLE__)
    return "lib" + baseName + ".dylib";
#else
    return "lib" + baseName + ".so";
#endif
}

LibraryHandle loadSharedLibrary(const std::string& fileName) {
    // RTLD_NOW resolves every symbol at load, so a missing one fails here and not at first use.
    // RTLD_LOCAL keeps this library's symbols from resolving those of later loads.
    return dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* findSymbol(LibraryHandle library, const char* name) {
    return library == nullptr ? nullptr : dlsym(library, name);
}

void unloadSharedLibrary(LibraryHandle library) {
    if (library != nullptr) dlclose(library);
}

std::string lastLoaderError() {
    // dlerror clears its message once it is read, so a second call gives the empty text.
    const char* message = dlerror();
    return message == nullptr ? std::string() : std::string(message);
}

} // namespace os

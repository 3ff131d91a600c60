/*
 * Binds slvcore lazily and only on demand. library() loads it at most once under m_loadOnce and
 * keeps a readable load error. function() looks each symbol up at most once through library(),
 * each symbol under its own once_flag. showMessage and temporaryName call the bound function when
 * one was found; otherwise they fall back to a line on standard error or to
 * os::createTemporaryFile.
 */
#include "vexlan_host/host_core.h"

#include "os/files.h"
#include "os/temp_file.h"
#include "slvcore/slvcore.h"

#include <cstdio>
#include <cstring>

namespace vexlan {
namespace {

// The types of the two functions, taken from slvcore's own declarations.
using MessageFunction = decltype(&msg_set_gui_message);
using TemporaryNameFunction = decltype(&osd_tmpnam);

constexpr const char* kLibraryName = "slvcore";
constexpr const char* kMessageSymbol = "msg_set_gui_message";
constexpr const char* kTemporaryNameSymbol = "osd_tmpnam";

// A data pointer from the loader, back to the function it addresses.
template <typename Function> Function asFunction(void* address) {
    return reinterpret_cast<Function>(address);
}

} // namespace

LoaderSeam platformLoader() {
    return {&os::loadSharedLibrary, &os::findSymbol, &os::lastLoaderError};
}

HostCore::HostCore(LoaderSeam loader) : m_loader(loader) {}

os::LibraryHandle HostCore::library() {
    // call_once runs the load once even when several threads race here; a failed load is never
    // retried, so m_loadError keeps the text built below for every later fallback.
    std::call_once(m_loadOnce, [this] {
        const std::string fileName = os::sharedLibraryFileName(kLibraryName);
        m_library = m_loader.load(fileName);
        if (m_library == nullptr) {
            m_loadError = fileName + " cannot be loaded";
            const std::string reason = m_loader.lastError();
            if (!reason.empty()) m_loadError += ": " + reason;
        }
    });
    return m_library;
}

void* HostCore::function(std::once_flag& once, void*& address, const char* name) {
    std::call_once(once, [&] {
        if (os::LibraryHandle handle = library()) address = m_loader.find(handle, name);
    });
    return address;
}

void HostCore::showMessage(int level, char* text) {
    if (void* address = function(m_messageOnce, m_message, kMessageSymbol)) {
        asFunction<MessageFunction>(address)(level, text);
        return;
    }
    // By now library() has run, so a non-null m_library means the library loaded but the symbol
    // lookup gave null, and the reason names the missing symbol instead of the load error.
    const std::string reason = m_library == nullptr ? m_loadError
                                                    : os::sharedLibraryFileName(kLibraryName) +
                                                          " has no " + kMessageSymbol;
    std::fprintf(stderr, "vexlan: host message display unavailable (%s); level %d: %s\n",
                 reason.c_str(), level, text == nullptr ? "" : text);
}

void HostCore::temporaryName(char (&buffer)[kTemporaryNameSize]) {
    // Zeroing first means a bound function that writes nothing leaves the empty text, which the
    // check below treats as no name and sends to the fallback.
    std::memset(buffer, 0, sizeof buffer);
    if (void* address = function(m_temporaryNameOnce, m_temporaryName, kTemporaryNameSymbol)) {
        asFunction<TemporaryNameFunction>(address)(buffer);
        // The forced terminator keeps the buffer a valid string even if osd_tmpnam filled all 1024
        // bytes.
        buffer[kTemporaryNameSize - 1] = '\0';
        if (buffer[0] != '\0') return;
    }
    const std::string path = os::createTemporaryFile("vexlan");
    // A path fits only with room for its terminator, so at most 1023 characters; a longer path's
    // file has already been created, so it is removed and the buffer stays empty.
    if (path.size() < kTemporaryNameSize) {
        std::memcpy(buffer, path.c_str(), path.size() + 1);
    } else if (!path.empty()) {
        os::removeFile(path);
    }
}

HostCore& hostCore() {
    // Never destroyed before the process ends and never unloads slvcore.
    static HostCore core(platformLoader());
    return core;
}

} // namespace vexlan

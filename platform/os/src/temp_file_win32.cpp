// Temporary files on Windows: a random name from the system's random source,
// created exclusively so that an existing file is never reused, through the
// long-path form so that a name of any length can be made (and removed).
#include "os/temp_file.h"

#include "windows_error.h"
#include "windows_path.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <windows.h>

namespace os {

std::string createTemporaryFileIn(const std::string& directory, const std::string& prefix,
                                  std::string& failure) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, "%08x%08x", static_cast<unsigned>(random()),
                      static_cast<unsigned>(random()));
        const std::string path =
            (std::filesystem::path(directory) / (prefix + suffix + ".tmp")).string();
        const std::wstring name = windows::longPath(path);
        const HANDLE handle = name.empty()
                                  ? INVALID_HANDLE_VALUE
                                  : CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                                FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            CloseHandle(handle);
            return path;
        }
        if (GetLastError() != ERROR_FILE_EXISTS) {
            failure = windows::lastErrorText();
            break;
        }
    }
    if (failure.empty()) failure = "no free name";
    return std::string();
}

} // namespace os

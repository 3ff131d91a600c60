// The process on POSIX systems with a /proc file system.
#include "os/process.h"

#include <system_error>
#include <unistd.h>

namespace os {

std::filesystem::path executablePath() {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : path;
}

bool isTerminal(std::FILE* stream) { return ::isatty(::fileno(stream)) == 1; }

} // namespace os

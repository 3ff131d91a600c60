// Temporary files with mkstemp: a random name, created exclusively, mode 0600.
#include "os/temp_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdlib.h>
#include <unistd.h>
#include <vector>

namespace os {

std::string createTemporaryFileIn(const std::string& directory, const std::string& prefix,
                                  std::string& failure) {
    // mkstemp fills in the six trailing X characters, so directory /tmp with prefix slv gives the
    // pattern /tmp/slvXXXXXX.
    const std::string pattern = (std::filesystem::path(directory) / (prefix + "XXXXXX")).string();
    // mkstemp rewrites the name in place, so it needs a writable, NUL-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int descriptor = mkstemp(name.data());
    if (descriptor < 0) {
        failure = std::strerror(errno);
        return std::string();
    }
    // The empty file stays on disk; only the descriptor is closed.
    close(descriptor);
    return std::string(name.data());
}

} // namespace os

// Temporary files in the temporary directory: the same on every platform,
// through the platform's createTemporaryFileIn.
#include "os/temp_file.h"

#include <filesystem>
#include <system_error>

namespace os {

std::string createTemporaryFile(const std::string& prefix) {
    std::error_code error;
    const std::filesystem::path directory = std::filesystem::temp_directory_path(error);
    if (error) return std::string();
    std::string failure;
    return createTemporaryFileIn(directory.string(), prefix, failure);
}

} // namespace os

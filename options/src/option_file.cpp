#include "option_file.h"

#include <filesystem>
#include <system_error>

namespace vexlan::detail {

std::size_t OptionFile::read(char* buffer, std::size_t size) {
    return m_file ? std::fread(buffer, 1, size, m_file.get()) : 0;
}

OptionFile openOptionFile(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return OptionFile();
    std::FILE* const file = std::fopen(path.c_str(), "rb");
    // The reader reads whole blocks: a buffer of the stream's own would only
    // copy every byte once more.
    if (file != nullptr) std::setvbuf(file, nullptr, _IONBF, 0);
    return OptionFile(file);
}

} // namespace vexlan::detail

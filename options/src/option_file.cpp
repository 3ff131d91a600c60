#include "option_file.h"

#include "os/files.h"

#include <algorithm>

namespace vexlan::detail {

std::size_t OptionFile::read(char* buffer, std::size_t size) {
    if (!m_file || m_rest == 0) return 0;
    const std::size_t wanted = static_cast<std::size_t>(std::min<std::uintmax_t>(size, m_rest));
    const std::size_t count = std::fread(buffer, 1, wanted, m_file.get());
    m_rest -= count;
    return count;
}

OptionFile openOptionFile(const std::string& path) {
    // The reader reads whole blocks: the stream is unbuffered, since a
    // buffer of its own would only copy every byte once more.
    os::RegularFile opened = os::openRegularFile(path);
    if (opened.file == nullptr) return OptionFile(std::move(opened.failure));
    return OptionFile(opened.file, opened.size);
}

} // namespace vexlan::detail

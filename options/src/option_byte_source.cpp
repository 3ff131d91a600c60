#include "option_byte_source.h"

#include <algorithm>
#include <cstring>

namespace vexlan::detail {

std::size_t OptionMemorySource::read(char* buffer, std::size_t size) {
    const std::size_t count = std::min(size, m_rest.size());
    std::memcpy(buffer, m_rest.data(), count);
    m_rest.remove_prefix(count);
    return count;
}

std::size_t OptionStreamSource::read(char* buffer, std::size_t size) {
    return m_reach == Reach::Blocks ? readBlock(buffer, size) : readToLineFeed(buffer, size);
}

std::size_t OptionStreamSource::readBlock(char* buffer, std::size_t size) {
    std::streambuf* const bytes = m_in.rdbuf();
    if (!m_in.good() || bytes == nullptr) return 0;
    const std::streamsize count = bytes->sgetn(buffer, static_cast<std::streamsize>(size));
    if (count < static_cast<std::streamsize>(size)) m_in.setstate(std::ios::eofbit);
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

std::size_t OptionStreamSource::readToLineFeed(char* buffer, std::size_t size) {
    if (!m_in.good() || size < 2) return 0;
    // Stores at most size - 1 bytes, and takes the line feed that ends them
    // from the stream without storing it.
    m_in.getline(buffer, static_cast<std::streamsize>(size));
    const auto count = static_cast<std::size_t>(m_in.gcount());
    if (m_in.eof()) {
        // The stream ended before a line feed: what was stored is the end
        // of its last line.
        m_in.clear(std::ios::eofbit);
        return count;
    }
    if (m_in.fail()) {
        // The buffer filled before the line feed came.
        m_in.clear();
        return count;
    }
    // The count includes the line feed, which the stream stored as a zero.
    buffer[count - 1] = '\n';
    return count;
}

} // namespace vexlan::detail

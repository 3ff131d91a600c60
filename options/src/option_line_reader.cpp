#include "option_line_reader.h"

#include <algorithm>
#include <cstring>

namespace vexlan::detail {

namespace {

// The line rules, applied to the bytes of a line before its line end (or to
// the first kHeldLength of them, when there are more: the first
// kMaxOptionLineLength remain either way): a carriage return right before
// the line feed is dropped, and the line is cut at its limit.
std::string_view optionLine(std::string_view bytes, bool endsAtLineFeed) {
    if (endsAtLineFeed && !bytes.empty() && bytes.back() == '\r') bytes.remove_suffix(1);
    return bytes.substr(0, kMaxOptionLineLength);
}

// The length of a line as written, from the `length` bytes before its line
// end (or the end of the file), the last of them `last`: by the same rule, a
// carriage return right before the line feed is no part of it.
std::size_t lengthAsWritten(std::size_t length, char last, bool endsAtLineFeed) {
    return endsAtLineFeed && length > 0 && last == '\r' ? length - 1 : length;
}

} // namespace

OptionLineReader::OptionLineReader(OptionByteSource& source, std::size_t blockSize)
    : m_source(source), m_blockSize(std::max<std::size_t>(blockSize, 1)),
      m_block(new char[m_blockSize]) {}

bool OptionLineReader::refill() {
    if (m_sourceEnded) return false;
    const std::size_t count = m_source.read(m_block.get(), m_blockSize);
    m_sourceEnded = count == 0;
    m_next = m_block.get();
    m_end = m_next + count;
    return count > 0;
}

bool OptionLineReader::next(std::string_view& line) {
    std::size_t held = 0;   // bytes of this line held in m_line
    std::size_t length = 0; // bytes of this line taken from earlier blocks
    char last = '\0';       // the last of them
    bool begun = false;     // bytes of this line came from an earlier block
    for (;;) {
        if (m_next == m_end && !refill()) {
            // The source ended: a line begun is its last line.
            if (begun) {
                line = optionLine({m_line, held}, false);
                m_writtenLength = length;
            }
            return begun;
        }
        const auto* const lineFeed = static_cast<const char*>(
            std::memchr(m_next, '\n', static_cast<std::size_t>(m_end - m_next)));
        if (lineFeed != nullptr && !begun) {
            // The whole line lies in this block.
            const std::string_view bytes(m_next, static_cast<std::size_t>(lineFeed - m_next));
            line = optionLine(bytes, true);
            m_writtenLength = lengthAsWritten(bytes.size(), bytes.empty() ? '\0' : bytes.back(), true);
            m_next = lineFeed + 1;
            return true;
        }
        // The line began in an earlier block or goes on in the next one: hold
        // as much of it as a line can keep, and count the rest.
        const char* const stop = lineFeed != nullptr ? lineFeed : m_end;
        const auto count = static_cast<std::size_t>(stop - m_next);
        const std::size_t taken = std::min(count, kHeldLength - held);
        std::memcpy(m_line + held, m_next, taken);
        held += taken;
        if (count > 0) {
            length += count;
            last = stop[-1];
        }
        begun = true;
        m_next = stop;
        if (lineFeed != nullptr) {
            ++m_next;
            line = optionLine({m_line, held}, true);
            m_writtenLength = lengthAsWritten(length, last, true);
            return true;
        }
    }
}

void OptionLineReader::skipToLineBeginningWith(char first) {
    bool lineStart = true; // m_next is the first byte of a line
    for (;;) {
        if (m_next == m_end && !refill()) return;
        if (lineStart && *m_next == first) return;
        // The further lines of the block each begin right after a line feed.
        for (const char* search = m_next + 1; search < m_end; ++search) {
            search = static_cast<const char*>(
                std::memchr(search, first, static_cast<std::size_t>(m_end - search)));
            if (search == nullptr) break;
            if (search[-1] == '\n') {
                m_next = search;
                return;
            }
        }
        lineStart = m_end[-1] == '\n';
        m_next = m_end;
    }
}

bool readOptionLine(std::istream& in, std::string& line) {
    OptionStreamSource source(in, OptionStreamSource::Reach::Lines);
    OptionLineReader lines(source, OptionLineReader::kLineBlockSize);
    std::string_view next;
    const bool found = lines.next(next);
    line.assign(next);
    return found;
}

} // namespace vexlan::detail

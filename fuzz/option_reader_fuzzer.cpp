// Feeds arbitrary bytes, held in memory, to the block reader of option files:
// no file is involved. The first byte chooses the size of the reader's
// blocks (small, so that lines run across blocks); the rest are the file.
// Each input is read twice:
//   - as the library reads a user option file: the header line, then the
//     sections sought, read on from the header line in one pass, with lines
//     that cannot be a header passed over unread;
//   - as a reference: every line in turn handed to every section, the whole
//     file in one block.
// Both must give the same header and the same entries (none when the file
// has no header line). Checked besides: one line per line end (and one for
// a last line without), none longer than the limit or holding a line feed;
// every entry has a name and a value without "=" that fit a line.
#include "fuzz_checks.h"
#include "option_byte_source.h"
#include "option_file_header.h"
#include "option_line_reader.h"
#include "option_section_reader.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using vexlan::detail::kMaxOptionLineLength;
using vexlan::detail::OptionLineReader;
using vexlan::detail::OptionMemorySource;
using vexlan::detail::OptionSection;

using fuzz::check;
using fuzz::Entries;

// Sought: two sections of a master options file, and a section whose header
// is the first line of the file (which, when it holds a "[", is also the
// header line of a user option file).
constexpr std::size_t kSought = 3;

struct Reading {
    std::string header;
    Entries entries[kSought];
};

class Sections {
public:
    Sections(std::string_view firstLine, Reading& reading)
        : m_headers{"[IGES-R]", "[IGES-RD]", firstLine},
          m_sections{{m_headers[0], reading.entries[0].names, reading.entries[0].values},
                     {m_headers[1], reading.entries[1].names, reading.entries[1].values},
                     {m_headers[2], reading.entries[2].names, reading.entries[2].values}} {}
    std::span<OptionSection> all() { return m_sections; }

private:
    std::string_view m_headers[kSought];
    OptionSection m_sections[kSought];
};

// The first line as the line rules make it, worked out without the reader.
std::string_view firstLineByTheRules(std::string_view bytes) {
    const std::size_t lineFeed = bytes.find('\n');
    std::string_view line = bytes.substr(0, lineFeed);
    if (lineFeed != std::string_view::npos && !line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line.substr(0, kMaxOptionLineLength);
}

// As the library reads a user option file: the header line, then the
// sections, read on from the header line in one pass. No line before the
// header line holds a "[", so none could open a section.
Reading readAsTheLibrary(std::string_view bytes, std::size_t blockSize) {
    Reading reading;
    OptionMemorySource source(bytes);
    OptionLineReader lines(source, blockSize);
    if (!vexlan::detail::findOptionHeaderLine(lines, reading.header)) return reading;
    Sections sections(firstLineByTheRules(bytes), reading);
    for (OptionSection& section : sections.all())
        section.take(reading.header);
    vexlan::detail::readOptionSections(lines, sections.all());
    return reading;
}

// The reference: the whole file in one block, every line in turn handed to
// every section; the header is the first line that holds a "[".
Reading readEveryLine(std::string_view bytes) {
    Reading reading;
    OptionMemorySource source(bytes);
    OptionLineReader lines(source, bytes.size() + 1);
    std::string_view line;
    if (!lines.next(line)) return reading;
    Sections sections(firstLineByTheRules(bytes), reading);
    std::size_t count = 0;
    do {
        ++count;
        check(line.size() <= kMaxOptionLineLength && line.find('\n') == std::string_view::npos);
        if (reading.header.empty() && line.find('[') != std::string_view::npos)
            reading.header = line;
        for (OptionSection& section : sections.all())
            section.take(line);
    } while (lines.next(line));
    check(count == fuzz::lineCount(bytes));
    return reading;
}

void checkEntries(const Entries& entries) {
    // The longest name or value: a line less the "=" and one character of
    // the other piece.
    constexpr std::size_t kLongest = kMaxOptionLineLength - 2;
    check(entries.names.size() == entries.values.size());
    for (const std::vector<std::string>* pieces : {&entries.names, &entries.values})
        for (const std::string& piece : *pieces)
            check(!piece.empty() && piece.size() <= kLongest &&
                  piece.find('=') == std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // Blocks of 1 to 16 bytes put nearly every line across blocks; blocks of
    // 64 to 1020 bytes do so now and then, as whole blocks do in a file.
    const std::size_t blockSize = data[0] < 16 ? 1 + data[0] : 4 * std::size_t{data[0]};
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    const Reading library = readAsTheLibrary(bytes, blockSize);
    const Reading reference = readEveryLine(bytes);
    check(library.header == reference.header);
    for (std::size_t i = 0; i < kSought; ++i) {
        checkEntries(library.entries[i]);
        check(library.entries[i] == reference.entries[i]);
    }
    return 0;
}

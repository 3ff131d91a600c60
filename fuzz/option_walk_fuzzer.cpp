// Feeds arbitrary bytes, held in memory, to the walk through a user option
// file that tools use (every token taken for a format of that name). The
// walk must number every line, give each as read with its length as
// written, find the header line the library finds, seek the section that
// the header names by the header rules, and find inside it exactly the
// entries that the library reads from that section.
#include "fuzz_checks.h"
#include "option_byte_source.h"
#include "option_file_header.h"
#include "option_line_reader.h"
#include "option_section_reader.h"
#include "vexlan_option_reader/option_file_walk.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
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

class Walk final : public vexlan::option_reader::OptionFileWalker {
public:
    std::string formatName(const std::string& token) override { return token; }
    void header(const vexlan::option_reader::OptionFileHeader& header) override {
        check(!found && header.number == lines + 1);
        found = true;
        headerText = header.text;
        sought = header.sought;
    }
    void line(const vexlan::option_reader::OptionFileLine& line) override {
        check(line.number == ++lines);
        check(line.text.size() == std::min(line.writtenLength, kMaxOptionLineLength));
        check(line.header == (found && headerText == line.text && !headerSeen));
        headerSeen = headerSeen || line.header;
        if (line.role == vexlan::option_reader::LineRole::Entry) {
            entries.names.emplace_back(line.name);
            entries.values.emplace_back(line.value);
        }
    }

    bool found = false;
    bool headerSeen = false;
    std::string headerText;
    std::string sought;
    std::size_t lines = 0;
    Entries entries;
};

// The header line as the library finds it ("" when there is none).
std::string headerAsTheLibrary(std::string_view bytes) {
    OptionMemorySource source(bytes);
    OptionLineReader lines(source);
    std::string header;
    vexlan::detail::findOptionHeaderLine(lines, header);
    return header;
}

// The section a header names, by the header rules worked out here: the
// first token is the format, only "R" means reader, no second token means
// nothing is read.
std::string soughtByTheRules(std::string_view header) {
    const std::vector<std::string> tokens = vexlan::detail::tokeniseOptionHeader(header);
    if (tokens.size() < 2) return {};
    return "[" + tokens[0] + (tokens[1] == "R" ? "-R]" : "-W]");
}

// The section `sought` of a user option file as the library reads it.
Entries readSectionAsTheLibrary(std::string_view bytes, const std::string& sought) {
    Entries entries;
    OptionMemorySource source(bytes);
    OptionLineReader lines(source);
    std::string header;
    if (!vexlan::detail::findOptionHeaderLine(lines, header)) return entries;
    OptionSection section(sought, entries.names, entries.values);
    section.take(header);
    vexlan::detail::readOptionSections(lines, {&section, 1});
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Walk walk;
    vexlan::option_reader::walkUserOptionBytes(bytes, walk);
    const std::string header = headerAsTheLibrary(bytes);
    check(walk.found == !header.empty() && walk.headerText == header);
    check(walk.lines == fuzz::lineCount(bytes));
    check(walk.sought == soughtByTheRules(walk.headerText));
    check(walk.entries == readSectionAsTheLibrary(bytes, walk.sought));
    return 0;
}

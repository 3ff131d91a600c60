// A walk through a user option file, with the reader that the library
// reads it with (user_option_file.cpp).
#include "vexlan_option_reader/option_file_walk.h"

#include "option_byte_source.h"
#include "option_file.h"
#include "option_file_header.h"
#include "option_line_reader.h"
#include "option_section_reader.h"

namespace vexlan::option_reader {

namespace {

using detail::OptionLineReader;

class Walk {
public:
    Walk(OptionLineReader& lines, OptionFileWalker& walker) : m_lines(lines), m_walker(walker) {}

    void run() {
        // Ahead of the header line nothing is interpreted.
        std::string_view text;
        for (;;) {
            if (!next(text)) return;
            if (detail::isOptionHeaderLine(text)) break;
            report(text, LineRole::BeforeHeader, false);
        }

        // The section is sought from the header line on, as the library
        // seeks it; no line before could open it.
        const OptionFileHeader header = readHeader(text);
        m_walker.header(header);
        std::vector<std::string> names;
        std::vector<std::string> values;
        detail::OptionSection section(header.sought, names, values);
        report(text, section.take(text), true);
        while (next(text))
            report(text, section.take(text), false);
    }

private:
    bool next(std::string_view& text) {
        if (!m_lines.next(text)) return false;
        ++m_number;
        return true;
    }

    // What the library takes from the header line: the format the first
    // token names and, when there is a second token, the direction and so
    // the section to read.
    OptionFileHeader readHeader(std::string_view text) {
        OptionFileHeader header;
        header.number = m_number;
        header.text = text;
        header.tokens = detail::tokeniseOptionHeader(text);
        if (header.tokens.empty()) return header;
        header.formatName = m_walker.formatName(header.tokens[0]);
        if (header.tokens.size() < 2) return header;
        header.reader = namesReader(header.tokens[1]);
        header.sought = sectionHeader(header.formatName, header.reader);
        return header;
    }

    void report(std::string_view text, LineRole role, bool isHeader) {
        OptionFileLine line;
        line.number = m_number;
        line.text = text;
        line.writtenLength = m_lines.writtenLength();
        line.role = role;
        line.header = isHeader;
        if (text.find('=') != std::string_view::npos)
            detail::splitOptionEntry(text, line.name, line.value);
        m_walker.line(line);
    }

    OptionLineReader& m_lines;
    OptionFileWalker& m_walker;
    std::size_t m_number = 0;
};

} // namespace

bool walkUserOptionFile(const std::string& path, OptionFileWalker& walker) {
    detail::OptionFile file = detail::openOptionFile(path);
    if (!file) return false;
    OptionLineReader lines(file);
    Walk(lines, walker).run();
    return true;
}

void walkUserOptionBytes(std::string_view bytes, OptionFileWalker& walker) {
    detail::OptionMemorySource source(bytes);
    OptionLineReader lines(source);
    Walk(lines, walker).run();
}

} // namespace vexlan::option_reader

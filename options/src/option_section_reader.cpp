#include "option_section_reader.h"

#include <algorithm>
#include <optional>

namespace vexlan::detail {

namespace {

// What one scan of a line, up to its first "=", finds.
struct LineMarks {
    bool equals;
    bool bracket;
};

LineMarks markLine(std::string_view line) {
    bool bracket = false;
    for (const char c : line) {
        if (c == '=') return {true, bracket};
        bracket = bracket || c == '[';
    }
    return {false, bracket};
}

// The byte a line must begin with to change any of the sections, when every
// section not yet ended looks for its header and those headers begin alike;
// no byte when some section is inside (every line counts there).
std::optional<char> onlyLinesBeginningWith(std::span<const OptionSection> sections) {
    std::optional<char> first;
    for (const OptionSection& section : sections) {
        if (section.ended()) continue;
        if (!section.looking()) return std::nullopt;
        if (first && *first != section.header().front()) return std::nullopt;
        first = section.header().front();
    }
    return first;
}

} // namespace

bool splitOptionEntry(std::string_view line, std::string_view& name, std::string_view& value) {
    std::string_view pieces[2];
    std::size_t found = 0;
    std::size_t start = 0;
    while (found < 2 && start <= line.size()) {
        std::size_t end = line.find('=', start);
        if (end == std::string_view::npos) end = line.size();
        if (end > start) pieces[found++] = line.substr(start, end - start);
        start = end + 1;
    }
    if (found < 2) return false;
    name = pieces[0];
    value = pieces[1];
    return true;
}

bool splitOptionEntry(std::string_view line, std::string& name, std::string& value) {
    std::string_view namePiece;
    std::string_view valuePiece;
    if (!splitOptionEntry(line, namePiece, valuePiece)) return false;
    name.assign(namePiece);
    value.assign(valuePiece);
    return true;
}

OptionSection::OptionSection(std::string_view header, std::vector<std::string>& names,
                             std::vector<std::string>& values)
    : m_header(header), m_names(names), m_values(values),
      m_state(header.find('[') == std::string_view::npos ? State::Ended : State::Looking) {}

option_reader::LineRole OptionSection::take(std::string_view line) {
    using option_reader::LineRole;
    if (m_state == State::Ended) return LineRole::Unread;
    if (line.empty()) return LineRole::Empty;
    if (line.front() == '!') return LineRole::Comment;
    if (m_state == State::Looking) {
        // Equals the header (and so holds a "["): the section starts with the
        // next line. Every other line is passed over while looking.
        if (line != m_header) return LineRole::Searching;
        m_state = State::Inside;
        return LineRole::Opening;
    }
    if (const LineMarks marks = markLine(line); marks.equals) {
        // Holds "=": an entry, when the entry rule leaves a name and a value.
        std::string_view name;
        std::string_view value;
        if (!splitOptionEntry(line, name, value)) return LineRole::NoEntry;
        m_names.emplace_back(name);
        m_values.emplace_back(value);
        return LineRole::Entry;
    } else if (marks.bracket) {
        // Holds "[" and no "=": the section ends.
        m_state = State::Ended;
        return LineRole::Closing;
    }
    return LineRole::Other;
}

void readOptionSections(OptionLineReader& lines, std::span<OptionSection> sections) {
    const auto open = [sections] {
        return std::any_of(sections.begin(), sections.end(),
                           [](const OptionSection& section) { return !section.ended(); });
    };
    std::string_view line;
    while (open()) {
        // Lines that cannot be a header sought are passed over unread.
        if (const std::optional<char> first = onlyLinesBeginningWith(sections))
            lines.skipToLineBeginningWith(*first);
        if (!lines.next(line)) return;
        for (OptionSection& section : sections)
            section.take(line);
    }
}

void readOptionSection(std::istream& in, const std::string& header, std::vector<std::string>& names,
                       std::vector<std::string>& values) {
    OptionStreamSource source(in, OptionStreamSource::Reach::Blocks);
    OptionLineReader lines(source);
    OptionSection section(header, names, values);
    readOptionSections(lines, {&section, 1});
}

} // namespace vexlan::detail

// The lint of a user option file.
#include "option_file_lint.h"

#include "files.h"
#include "option_set.h"
#include "output.h"
#include "suggest.h"
#include "tool_error.h"

#include "vexlan_option_reader/option_file_walk.h"

#include <algorithm>
#include <map>

namespace vexlan::tool {

namespace {

using option_reader::LineRole;
using option_reader::OptionFileHeader;
using option_reader::OptionFileLine;

// Quotes are cut to this many bytes, and long lines are shown by their last
// kTailLength bytes.
constexpr std::size_t kLongestQuote = 60;
constexpr std::size_t kTailLength = 20;
// The most edits between a misspelt option name and the name suggested.
constexpr std::size_t kMostEditsOfAName = 2;
// The UTF-8 byte order mark. A header beginning with it names no format, and unknownFormatHint
// tests for it.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Texts up to 60 bytes are quoted whole. For a 100-byte text, the first 57 bytes are kept plus
// "...", so the quoted part is 60 bytes before printable escapes it.
std::string quote(std::string_view text) {
    if (text.size() <= kLongestQuote) return '"' + printable(text) + '"';
    return '"' + printable(text.substr(0, kLongestQuote - 3)) + "...\"";
}

// For a 30-byte line, gives "..." followed by its last 20 bytes; texts of 20 bytes or fewer are
// quoted whole.
std::string quoteTail(std::string_view text) {
    if (text.size() <= kTailLength) return quote(text);
    return "\"..." + printable(text.substr(text.size() - kTailLength)) + '"';
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Trims only spaces and tabs, from both ends; an all-blank text becomes empty.
std::string_view withoutBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A comment written with blanks before its "!", which makes it an ordinary
// line.
bool isIndentedComment(std::string_view text) {
    // "  ! note" gives true. "! note" gives false because its first byte is the '!', and an
    // all-blank line gives npos and so false.
    const std::size_t first = text.find_first_not_of(" \t");
    return first != 0 && first != std::string_view::npos && text[first] == '!';
}

// "IGES reader", "IGES" or "reader": what is given of a format and direction.
std::string formatAndDirection(const std::string& formatName, std::optional<bool> reader) {
    std::string text = formatName;
    if (reader) text += (text.empty() ? "" : " ") + std::string(directionName(*reader));
    return text;
}

// A line that the library would take as an entry, were it inside the
// section.
bool looksLikeEntry(const OptionFileLine& line) {
    // A named line is counted unless it starts with '!'.
    return !line.name.empty() && line.text.front() != '!';
}

// A walker callback that builds findings in the order lines arrive. entry() relies on header()
// having filled m_optionNames; before that the list is empty and entries are skipped. finish()
// runs last and adds the whole-file and header findings.
class Linter final : public option_reader::OptionFileWalker {
public:
    Linter(LintReference& reference, const LintExpectation& expected)
        : m_reference(reference), m_expected(expected) {}

    std::string formatName(const std::string& token) override {
        return m_reference.formatName(token);
    }

    void header(const OptionFileHeader& header) override {
        // A direction counts as present when the header has at least two tokens; checkHeader then
        // relies on m_tokens[1] existing.
        m_header = {header.number, header.formatName, header.tokens.size() >= 2, header.reader};
        m_headerText = header.text;
        m_tokens = header.tokens;
        m_sought = header.sought;
        // Master options are asked for only when the format is known and a direction is given.
        // Otherwise m_master keeps no names and every entry goes unchecked.
        if (!header.formatName.empty() && m_header.hasDirection)
            m_master = m_reference.masterOptions(header.formatName, header.reader);
        // The views point into m_master.names, so they are rebuilt here right after m_master may
        // have changed.
        m_optionNames.assign(m_master.names.begin(), m_master.names.end());
    }

    void line(const OptionFileLine& line) override {
        // Comment lines are exempt. The length reported is the line's written length, and its tail
        // is quoted so the user can find where it ends.
        if (line.writtenLength > option_reader::kMaxLineLength && line.text.front() != '!')
            add(line.number, Check::LongLine,
                {{"length", std::to_string(line.writtenLength)},
                 {"limit", std::to_string(option_reader::kMaxLineLength)},
                 {"tail", quoteTail(line.text)}});
        switch (line.role) {
        case LineRole::BeforeHeader:
        // Kept until an opening line appears. When none does, they are never reported, and
        // InexactHeader in checkHeader explains why nothing applied.
        case LineRole::Searching:
            // Not applied, as the section has not begun: worth a word once it
            // does begin (otherwise the header's error says it all).
            if (!line.header && looksLikeEntry(line))
                m_beforeSection.push_back({line.number, quote(line.text)});
            break;
        case LineRole::Opening:
            // checkHeader reads 0 here as a section never found.
            m_opening = line.number;
            for (const auto& [number, text] : m_beforeSection)
                add(number, Check::EntryBeforeSection,
                    {{"line", text}, {"exact", m_sought}, {"start", std::to_string(m_opening)}});
            m_beforeSection.clear();
            break;
        case LineRole::Entry:
            entry(line);
            break;
        case LineRole::NoEntry:
            // A line such as "=5" has no name; any other entry that fails this way has no value.
            add(line.number, line.text.front() == '=' ? Check::NoName : Check::NoValue,
                {{"line", quote(line.text)}});
            break;
        case LineRole::Other:
            // A comment indented with blanks is no comment to the reader, so it lands here with a
            // hint.
            add(line.number, Check::NoEquals, {{"line", quote(line.text)}},
                isIndentedComment(line.text) ? Hint::CommentNotInFirstColumn : Hint::None);
            break;
        case LineRole::Closing:
            // Kept so lines read after the section can name where and by what it ended.
            m_closing = line.number;
            m_closingText = quote(line.text);
            m_closingIsComment = isIndentedComment(line.text);
            break;
        case LineRole::Unread:
            // Only after a closing line; an unread line with no closing before it gets no finding
            // here.
            if (m_closing != 0 && looksLikeEntry(line))
                add(line.number, Check::EntryAfterSection,
                    {{"line", quote(line.text)},
                     {"exact", m_sought},
                     {"end", std::to_string(m_closing)},
                     {"closing", m_closingText}},
                    m_closingIsComment ? Hint::CommentNotInFirstColumn : Hint::None);
            break;
        case LineRole::Empty:
        case LineRole::Comment:
            break;
        }
    }

    LintResult finish() {
        // Header findings are added at the end, after every line has been seen, because they need
        // m_opening.
        if (m_header.line == 0)
            add(0, Check::NoHeader, {});
        else
            checkHeader();
        checkDuplicates();
        // Findings stay in the order added within each line; line-0 findings come first.
        std::stable_sort(m_findings.begin(), m_findings.end(),
                         [](const Finding& a, const Finding& b) { return a.line < b.line; });
        return {m_header, std::move(m_findings)};
    }

private:
    struct KnownEntry {
        std::size_t line;
        std::string name;
        std::string value;
    };

    void add(std::size_t line, Check check, const MessageArguments& arguments,
             Hint hint = Hint::None) {
        m_findings.push_back(makeFinding(line, check, arguments, hint));
    }

    bool isOption(std::string_view name) const {
        return std::find(m_optionNames.begin(), m_optionNames.end(), name) != m_optionNames.end();
    }

    // An entry inside the section: its name must be one of the options.
    void entry(const OptionFileLine& line) {
        // Without options, the header's error says why nothing is applied.
        if (m_optionNames.empty()) return;
        const std::string_view name = line.name;
        const std::string_view value = line.value;
        // Known entries are kept for checkDuplicates and checked for trailing text and edge
        // blanks.
        if (isOption(name)) {
            m_known.push_back({line.number, std::string(name), std::string(value)});
            checkKnownEntry(line);
            return;
        }

        // Blanks around "=" belong to the name and the value; the name meant
        // is looked for without them.
        const std::string_view bare = withoutBlanks(name);
        const bool blanks = bare.size() != name.size();
        // For a name "Scale " and a value " 2", this gives "Scale=2" in quotes.
        const auto lineMeant = [&](std::string_view meantName) {
            return quote(std::string(meantName) + '=' + std::string(withoutBlanks(value)));
        };
        MessageArguments arguments = {{"name", quote(name)},
                                      {"format", m_header.formatName},
                                      {"direction", directionName(m_header.reader)}};
        Hint hint = Hint::None;
        // An exact match without the blanks is preferred to any near name.
        if (blanks && isOption(bare)) {
            hint = Hint::BlanksAroundEquals;
            arguments.push_back({"meant", lineMeant(bare)});
        } else if (const auto nearest = nearestName(bare, m_optionNames, kMostEditsOfAName)) {
            hint = Hint::NameMeant;
            const std::string_view meant = m_optionNames[*nearest];
            arguments.push_back({"meant", blanks ? lineMeant(meant) : quote(meant)});
        }
        add(line.number, Check::UnknownOption, arguments, hint);
    }

    // An entry of a known option: what of the line is not its value.
    void checkKnownEntry(const OptionFileLine& line) {
        // The value is a view into the text, so its end offset follows from the pointers. With
        // text "A=1=2" and a value of "1", rest becomes "2" once the leading '=' is cut.
        const auto valueEnd =
            static_cast<std::size_t>(line.value.data() - line.text.data()) + line.value.size();
        std::string_view rest = line.text.substr(valueEnd);
        while (!rest.empty() && rest.front() == '=')
            rest.remove_prefix(1);
        // A rest made only of '=' signs, as in "A=1=", leaves nothing and gives no finding.
        if (!rest.empty())
            add(line.number, Check::ExtraEquals,
                {{"line", quote(line.text)},
                 {"name", quote(line.name)},
                 {"value", quote(line.value)},
                 {"rest", quote(rest)}});

        // Blanks at either edge of a known option's value are reported, with a word saying which
        // edges.
        const bool blankFirst = isBlank(line.value.front());
        const bool blankLast = isBlank(line.value.back());
        if (blankFirst || blankLast)
            add(line.number, Check::ValueBlanks,
                {{"name", quote(line.name)},
                 {"edge", blankFirst && blankLast ? "begins and ends"
                          : blankFirst            ? "begins"
                                                  : "ends"},
                 {"value", quote(line.value)}});
    }

    // What the header line names, and whether the library finds its section.
    void checkHeader() {
        // An unknown format or a missing direction returns early. Otherwise master-file,
        // inexact-header and expectation findings can all be added.
        const std::size_t line = m_header.line;
        const std::string text = quote(m_headerText);
        const std::string direction = directionName(m_header.reader);
        if (m_header.formatName.empty()) {
            MessageArguments arguments = {
                {"line", text},
                {"token", quote(m_tokens.empty() ? std::string() : m_tokens.front())}};
            add(line, Check::UnknownFormat, arguments, unknownFormatHint(arguments));
            return;
        }
        if (!m_header.hasDirection) {
            add(line, Check::NoDirection, {{"line", text}, {"format", m_header.formatName}});
            return;
        }
        if (!m_master.found)
            add(line, Check::NoMasterFile, {{"where", m_master.where}});
        else if (m_master.names.empty())
            add(line, Check::NoMasterSection,
                {{"master", printable(m_master.file)},
                 {"exact", m_sought},
                 {"format", m_header.formatName},
                 {"direction", direction}});
        if (m_opening == 0) {
            // hasDirection holds here, so the header has at least two tokens.
            const std::string& token = m_tokens[1];
            add(line, Check::InexactHeader,
                {{"line", text},
                 {"format", m_header.formatName},
                 {"direction", direction},
                 {"exact", m_sought},
                 {"readerHeader", option_reader::sectionHeader(m_header.formatName, true)}},
                token != "R" && token != "W" ? Hint::OnlyRMeansReader : Hint::None);
        }
        checkExpectation();
    }

    // Why the first token names no format, when that can be told.
    Hint unknownFormatHint(MessageArguments& arguments) {
        // Tested before the '!' test, since a line starting with the mark begins with its bytes.
        if (m_headerText.rfind(kByteOrderMark, 0) == 0) return Hint::ByteOrderMark;
        if (m_headerText.front() == '!') return Hint::CommentAsHeader;
        const std::string meant =
            m_tokens.empty() ? std::string() : m_reference.formatMeant(m_tokens.front());
        if (meant.empty()) {
            arguments.push_back({"formats", m_reference.formatNames()});
            return Hint::KnownFormats;
        }
        // A header in the wrong letter case has its direction in it too: "r"
        // was meant as "R".
        const bool readerMeant = m_header.hasDirection && (m_tokens[1] == "R" || m_tokens[1] == "r");
        arguments.push_back(
            {"meant", m_header.hasDirection
                          ? option_reader::sectionHeader(meant, readerMeant)
                          : option_reader::sectionHeader(meant, true) + " or " +
                                option_reader::sectionHeader(meant, false)});
        return Hint::FormatMeant;
    }

    void checkExpectation() {
        // An empty expected format or an unset direction matches anything; a mismatch in either
        // gives one finding.
        const bool otherFormat =
            !m_expected.formatName.empty() && m_expected.formatName != m_header.formatName;
        const bool otherDirection = m_expected.reader && *m_expected.reader != m_header.reader;
        if (!otherFormat && !otherDirection) return;
        add(m_header.line, Check::OtherFormat,
            {{"found", formatAndDirection(m_header.formatName, m_header.reader)},
             {"expected", formatAndDirection(m_expected.formatName, m_expected.reader)}});
    }

    // An option set more than once: the last value wins, so each earlier
    // line is reported.
    void checkDuplicates() {
        // Keys view the names in m_known and entries point into it; m_known is not changed after
        // the lines are read, so both stay valid.
        std::map<std::string_view, std::vector<const KnownEntry*>> byName;
        for (const KnownEntry& entry : m_known)
            byName[entry.name].push_back(&entry);
        for (const auto& [name, entries] : byName) {
            const KnownEntry& last = *entries.back();
            for (std::size_t i = 0; i + 1 < entries.size(); ++i)
                add(entries[i]->line, Check::DuplicateOption,
                    {{"name", quote(name)},
                     {"last", std::to_string(last.line)},
                     {"value", quote(last.value)}});
        }
    }

    LintReference& m_reference;
    const LintExpectation& m_expected;

    // Its line stays 0 until a header arrives, and finish reads that as no header.
    LintedHeader m_header;
    std::string m_headerText;
    std::vector<std::string> m_tokens;
    std::string m_sought;
    MasterOptions m_master;
    // Views into m_master.names; only valid while m_master stays unchanged.
    std::vector<std::string_view> m_optionNames; // of m_master

    // Entries seen before the section opened, held until an opening line arrives so they can be
    // reported with it.
    std::vector<std::pair<std::size_t, std::string>> m_beforeSection; // line, quoted text
    std::size_t m_opening = 0; // the line that opened the section
    std::size_t m_closing = 0; // the line that ended it
    std::string m_closingText;
    bool m_closingIsComment = false;
    std::vector<KnownEntry> m_known;
    std::vector<Finding> m_findings;
};

} // namespace

LintResult lintOptionFile(const std::string& path, LintReference& reference,
                          const LintExpectation& expected) {
    const auto unreadable = [](const std::string& problem) {
        return LintResult{{}, {makeFinding(0, Check::Unreadable, {{"problem", printable(problem)}})}};
    };
    try {
        requireReadableFile(path, "option file");
    } catch (const ToolError& error) {
        return unreadable(error.what());
    }
    Linter linter(reference, expected);
    if (!option_reader::walkUserOptionFile(path, linter))
        return unreadable("cannot read option file " + path);
    return linter.finish();
}

// Lints bytes already in memory: there is no readability check, and the walk's result is not
// tested.
LintResult lintOptionBytes(std::string_view bytes, LintReference& reference,
                           const LintExpectation& expected) {
    Linter linter(reference, expected);
    option_reader::walkUserOptionBytes(bytes, linter);
    return linter.finish();
}

// True when any finding is an error or a warning.
bool hasProblems(const std::vector<Finding>& findings) {
    return std::any_of(findings.begin(), findings.end(), [](const Finding& finding) {
        return severityOf(finding.check) != Severity::Note;
    });
}

// Gives, for example, "a.opt:3: warning: MESSAGE [code]", with the file name made printable.
std::string compilerStyle(std::string_view file, const Finding& finding) {
    return printable(file) + ':' + std::to_string(finding.line) + ": " +
           std::string(severityName(severityOf(finding.check))) + ": " + finding.message + " [" +
           std::string(codeOf(finding.check)) + ']';
}

} // namespace vexlan::tool

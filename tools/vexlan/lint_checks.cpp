// The checks of a user option file, in one table.
#include "lint_checks.h"

#include <array>

namespace vexlan::tool {

namespace {

// One row per check: its severity, the short code, the message with {name} placeholders, and for
// errors a summary.
struct CheckRow {
    Check check;
    Severity severity;
    std::string_view code;
    std::string_view message; // {name} stands for the argument called name
    // Errors: what is wrong with the file, in a few words after its name,
    // for a command that it stops.
    std::string_view summary = {};
};

// Every message names what it quotes; the line itself is given beside it.
constexpr std::array kChecks{
    CheckRow{Check::Unreadable, Severity::Error, "unreadable", "{problem}", "cannot be read"},
    CheckRow{Check::NoHeader, Severity::Error, "no-header",
             "no line holds \"[\", so the file has no header line and none of its lines are "
             "applied; begin its options with a header line such as [IGES-R] or [STEP-W]",
             "names no known format in its header line (no line holds \"[\")"},
    CheckRow{Check::UnknownFormat, Severity::Error, "unknown-format",
             "the header line {line} names no known format ({token}), so none of its entries "
             "are applied",
             "names no known format in its header line"},
    CheckRow{Check::NoDirection, Severity::Error, "no-direction",
             "the header line {line} names {format} but no direction, so none of its entries "
             "are applied; write [{format}-R] to read {format} files or [{format}-W] to write "
             "them",
             "names no direction in its header line"},
    CheckRow{Check::InexactHeader, Severity::Error, "inexact-header",
             "the header line {line} is read as {format} {direction}, but only a line that is "
             "exactly {exact} opens its section, so none of its entries are applied; write "
             "{exact}",
             "has a header line that opens no section"},
    CheckRow{Check::NoMasterFile, Severity::Error, "no-master-file",
             "{where}, so none of the entries are applied; pass --topdir FOLDER or set topdir to "
             "the folder that holds vexlan/res/OptionsMaster.opt",
             "has no master options file behind it"},
    CheckRow{Check::NoMasterSection, Severity::Error, "no-master-section",
             "the master options file {master} has no section {exact}: {format} {direction} has "
             "no options, so none of the entries are applied",
             "names a format and direction without options"},
    CheckRow{Check::UnknownOption, Severity::Warning, "unknown-option",
             "{name} is not an option of {format} {direction}; the line is ignored"},
    CheckRow{Check::NoEquals, Severity::Warning, "no-equals",
             "{line} holds no \"=\"; it is ignored"},
    CheckRow{Check::NoValue, Severity::Warning, "no-value", "{line} gives no value; it is ignored"},
    CheckRow{Check::NoName, Severity::Warning, "no-name", "{line} gives no name; it is ignored"},
    CheckRow{Check::ExtraEquals, Severity::Warning, "extra-equals",
             "{line} holds more than one \"=\": {name} is set to {value}, and {rest} is dropped"},
    CheckRow{Check::DuplicateOption, Severity::Warning, "duplicate-option",
             "{name} is set again further down, last on line {last}; the value there, {value}, "
             "wins, and this line is not applied"},
    CheckRow{Check::EntryBeforeSection, Severity::Warning, "entry-before-section",
             "{line} stands before the section {exact} begins on line {start}; it is never "
             "applied"},
    CheckRow{Check::EntryAfterSection, Severity::Warning, "entry-after-section",
             "{line} stands after the section {exact} ended on line {end} ({closing}); it is "
             "never applied"},
    CheckRow{Check::LongLine, Severity::Warning, "long-line",
             "the line is {length} characters long; only the first {limit} are read, so it is "
             "cut after {tail}"},
    CheckRow{Check::OtherFormat, Severity::Note, "other-format",
             "the file holds {found} options, but {expected} was asked for"},
    CheckRow{Check::ValueBlanks, Severity::Note, "value-blanks",
             "the value of {name} {edge} with a blank, {value}; it is passed on as it stands"},
};

// A hint is text appended after a check's message, and its placeholders are filled from the same
// arguments.
struct HintRow {
    Hint hint;
    std::string_view text; // appended to the message
};

// Hint::None has empty text, so appending it leaves the message unchanged.
constexpr std::array kHints{
    HintRow{Hint::None, ""},
    HintRow{Hint::KnownFormats, "; the formats are {formats}"},
    HintRow{Hint::FormatMeant, "; format names are exact and case-sensitive: did you mean {meant}?"},
    HintRow{Hint::ByteOrderMark,
            "; a byte-order mark comes first on the line and is read as part of the token: save "
            "the file without it"},
    HintRow{Hint::CommentAsHeader,
            "; the line begins with \"!\", but no line ahead of the header is a comment: the first "
            "line that holds \"[\" is the header, so take the \"[\" out of this one"},
    HintRow{Hint::OnlyRMeansReader,
            "; only \"R\" means reader, any other direction writer: to read {format} files write "
            "{readerHeader}"},
    HintRow{Hint::BlanksAroundEquals,
            "; blanks around \"=\" belong to the name and the value: write {meant}"},
    HintRow{Hint::NameMeant, "; did you mean {meant}?"},
    HintRow{Hint::CommentNotInFirstColumn, "; a comment has its \"!\" in the first column"},
};

// The table holds every check and hint once, in the order of its enum, so
// that each is found at its own position.
template <class Rows, class Field> constexpr bool inEnumOrder(const Rows& rows, Field field) {
    // Each row's enum value, cast to size_t, must equal the row's index; a row out of place makes
    // the function false and the static_assert below fails at compile time.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (static_cast<std::size_t>(field(rows[i])) != i) return false;
    return true;
}
// Together with the size matching the last enumerator plus one, this lets a Check index the table
// directly: Check::NoHeader is row 1.
static_assert(inEnumOrder(kChecks, [](const CheckRow& row) { return row.check; }) &&
              kChecks.size() == static_cast<std::size_t>(Check::ValueBlanks) + 1);
static_assert(inEnumOrder(kHints, [](const HintRow& row) { return row.hint; }) &&
              kHints.size() == static_cast<std::size_t>(Hint::CommentNotInFirstColumn) + 1);

// Direct indexing, which the static_asserts above make valid for every enumerator.
const CheckRow& rowOf(Check check) { return kChecks[static_cast<std::size_t>(check)]; }

// `text` with each {name} replaced by the argument of that name.
void fillIn(std::string& message, std::string_view text, const MessageArguments& arguments) {
    // Copies literal text up to each '{', replaces the {name} that follows, and resumes after its
    // '}'.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t open = text.find('{', at);
        // When no '{' is left, close is set to npos as well, so "no brace left" and "a '{' with no
        // '}'" both end in the branch that copies the rest literally.
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) {
            message.append(text.substr(at));
            return;
        }
        message.append(text.substr(at, open - at));
        // The text between the braces, taken as it stands; braces do not nest, so "{a{b}" yields
        // the name "a{b".
        const std::string_view name = text.substr(open + 1, close - open - 1);
        // The first argument with that name is used; a placeholder with no argument is replaced by
        // nothing. For "{line} gives no value; it is ignored" with line set to "x =", the result
        // is "x = gives no value; it is ignored".
        for (const auto& [argument, value] : arguments)
            if (argument == name) {
                message += value;
                break;
            }
        at = close + 1;
    }
}

} // namespace

Finding makeFinding(std::size_t line, Check check, const MessageArguments& arguments, Hint hint) {
    std::string message;
    // The check's message comes first and the hint is appended after it, both filled from one
    // argument set, so a hint may use {format} or {meant} passed with the check.
    fillIn(message, rowOf(check).message, arguments);
    fillIn(message, kHints[static_cast<std::size_t>(hint)].text, arguments);
    return {line, check, std::move(message)};
}

Severity severityOf(Check check) { return rowOf(check).severity; }

std::string_view codeOf(Check check) { return rowOf(check).code; }

// Only error rows set a summary; warnings and notes give the empty default.
std::string_view summaryOf(Check check) { return rowOf(check).summary; }

// Note breaks out to the final return, so the function returns a name on every path, including a
// value outside the enumerators.
std::string_view severityName(Severity severity) {
    switch (severity) {
    case Severity::Error:
        return "error";
    case Severity::Warning:
        return "warning";
    case Severity::Note:
        break;
    }
    return "note";
}

} // namespace vexlan::tool

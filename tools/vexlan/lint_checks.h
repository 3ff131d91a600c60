// The checks of a user option file: what each finds, how grave it is, its
// code and its message. lint_checks.cpp holds them in one table.
#ifndef VEXLAN_TOOL_LINT_CHECKS_H
#define VEXLAN_TOOL_LINT_CHECKS_H

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexlan::tool {

enum class Severity {
    Error,   // none of the file's entries would be applied
    Warning, // a line would not have the effect its writer meant
    Note,    // worth knowing; the file does what it says
};

enum class Check {
    Unreadable,
    NoHeader,
    UnknownFormat,
    NoDirection,
    InexactHeader,
    NoMasterFile,
    NoMasterSection,
    UnknownOption,
    NoEquals,
    NoValue,
    NoName,
    ExtraEquals,
    DuplicateOption,
    EntryBeforeSection,
    EntryAfterSection,
    LongLine,
    OtherFormat,
    ValueBlanks,
};

// Additions to a message, each for one cause or one way out.
enum class Hint {
    None,
    KnownFormats,
    FormatMeant,
    ByteOrderMark,
    CommentAsHeader,
    OnlyRMeansReader,
    BlanksAroundEquals,
    NameMeant,
    CommentNotInFirstColumn,
};

// The values that a message's {placeholders} stand for.
using MessageArguments = std::vector<std::pair<std::string_view, std::string>>;

// One finding: a check that a line (0: the whole file) fails.
struct Finding {
    std::size_t line;
    Check check;
    std::string message;
};

// The finding of `check` at `line`, its message made from the check's
// text, then the hint's, with `arguments` put in for their placeholders.
Finding makeFinding(std::size_t line, Check check, const MessageArguments& arguments,
                    Hint hint = Hint::None);

Severity severityOf(Check check);
std::string_view codeOf(Check check);
// For an error: what is wrong with the file, in a few words to follow its
// name ("names no direction in its header line"); "" for other checks.
std::string_view summaryOf(Check check);
// "error", "warning" or "note".
std::string_view severityName(Severity severity);

} // namespace vexlan::tool

#endif // VEXLAN_TOOL_LINT_CHECKS_H

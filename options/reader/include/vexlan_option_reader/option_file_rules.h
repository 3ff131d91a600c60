// Rules of option files that the library and the tools share: the line
// limit, the role the line rules give each line (src/option_section_reader.h
// applies them), and how a header names a direction and a section.
#ifndef VEXLAN_OPTION_READER_OPTION_FILE_RULES_H
#define VEXLAN_OPTION_READER_OPTION_FILE_RULES_H

#include <cstddef>
#include <string>
#include <string_view>

namespace vexlan::option_reader {

// The most characters of a line that are read; the rest of a longer line is
// skipped.
inline constexpr std::size_t kMaxLineLength = 511;

// The role of one line, by the first rule that fits. While the section's
// header is sought, and inside the section:
//
//   line                              looking for the header    inside the section
//   empty                             Empty                     Empty
//   "!" in the first column           Comment                   Comment
//   holds "[" and equals the header   Opening                   (the next rules apply)
//   holds "="                         Searching                 Entry, or NoEntry
//   holds "[" (and no "=")            Searching                 Closing
//   anything else                     Searching                 Other
//
// Once the section has ended (or when it can never start) every line is
// Unread. In a user option file, the lines ahead of its header line are
// BeforeHeader.
enum class LineRole {
    BeforeHeader, // ahead of a user option file's header line: never interpreted
    Empty,        // no characters: ignored
    Comment,      // "!" in the first column: ignored
    Searching,    // passed over while the section's header is sought
    Opening,      // the section's header: the section starts with the next line
    Entry,        // an entry: adds its name and its value
    NoEntry,      // holds "=" but leaves no name or no value: adds nothing
    Other,        // holds neither "=" nor "[": ignored
    Closing,      // holds "[" and no "=": the section ends here
    Unread,       // the section has ended, or can never start: not read at all
};

// The direction that the second token of a user option file's header names:
// exactly "R" means reader; any other token ("W", "r", "RD") means writer.
inline bool namesReader(std::string_view token) { return token == "R"; }

// The exact header line of the option section of a format (by its display
// name) and direction, such as "[IGES-R]"; with `closing` "D]" instead of
// "]", that of its detail section, such as "[IGES-RD]".
inline std::string sectionHeader(std::string_view formatName, bool reader,
                                 std::string_view closing = "]") {
    std::string header = "[";
    header += formatName;
    header += reader ? "-R" : "-W";
    header += closing;
    return header;
}

} // namespace vexlan::option_reader

#endif // VEXLAN_OPTION_READER_OPTION_FILE_RULES_H

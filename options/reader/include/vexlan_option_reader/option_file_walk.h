// A walk through a user option file, line by line, as the library reads it.
//
// The library reads a user option file with the block reader of option
// files: it finds the header line (the first line that holds a "["), takes
// the format and the direction that the header's tokens name, and reads the
// option section found by the exact header of that format and direction,
// from the header line on. The walk does the same with the same reader and
// tells, for every line of the file, what it is to the library: its number,
// its text as read, its length as written and its role (option_file_rules.h).
// Lines that the library never reads (after the section has ended) are
// walked too, so that a tool can say why they have no effect.
//
// Only the format catalogue is not the walk's own: the walker names the
// format that the header's first token stands for, as the catalogue does.
#ifndef VEXLAN_OPTION_READER_OPTION_FILE_WALK_H
#define VEXLAN_OPTION_READER_OPTION_FILE_WALK_H

#include "vexlan_option_reader/option_file_rules.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vexlan::option_reader {

// The header line of a user option file and what the library takes from it.
struct OptionFileHeader {
    std::size_t number = 0; // its line, counted from 1
    std::string_view text;  // as read
    // Split at blanks, "[", "]" and "-"; empty tokens dropped. The first
    // names the format, the second the direction; further ones are unused.
    std::vector<std::string> tokens;
    // The display name of the format the first token names; "" when it
    // names none (or there is no token).
    std::string formatName;
    // The direction as the library takes it from the second token: only
    // "R" means reader. False when there is no second token.
    bool reader = false;
    // The exact header line of the section that is read, such as "[IGES-R]";
    // "" when the header names no direction (or nothing at all): then no
    // section is read.
    std::string sought;
};

// One line of the file.
struct OptionFileLine {
    std::size_t number = 0; // counted from 1
    // As the library reads it: without its line end (a carriage return right
    // before the line feed is part of the line end) and cut at kMaxLineLength.
    std::string_view text;
    // Its length as written, the line end not counted: above kMaxLineLength
    // when the line was cut.
    std::size_t writtenLength = 0;
    LineRole role = LineRole::BeforeHeader;
    bool header = false; // the header line
    // The name and the value that the entry rule makes of the text, whatever
    // the role: both empty unless it leaves two pieces (so they are never
    // empty for an Entry).
    std::string_view name;
    std::string_view value;
};

class OptionFileWalker {
public:
    // The display name of the format that `token` names, exactly as the
    // format catalogue looks it up; "" when it names none.
    virtual std::string formatName(const std::string& token) = 0;
    // The header line has been read; called before that line is walked.
    // Never called for a file without a header line.
    virtual void header(const OptionFileHeader& header) = 0;
    // Every line of the file, in order.
    virtual void line(const OptionFileLine& line) = 0;

protected:
    ~OptionFileWalker() = default;
};

// Walks the user option file at `path`. False, with nothing walked, when the
// library could not open it either.
bool walkUserOptionFile(const std::string& path, OptionFileWalker& walker);

// Walks the bytes of a user option file held in memory.
void walkUserOptionBytes(std::string_view bytes, OptionFileWalker& walker);

} // namespace vexlan::option_reader

#endif // VEXLAN_OPTION_READER_OPTION_FILE_WALK_H

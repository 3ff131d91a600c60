// Sections of an option file.
//
// A section is a header line followed by entry lines; it ends at the next
// line that holds a "[" and no "=", or at the end of the file. Lines are
// classified by the first rule that fits (the roles of option_file_rules.h):
//
//   line                              looking for the header    inside the section
//   empty                             ignored                   ignored
//   "!" in the first column           ignored (comment)         ignored (comment)
//   holds "[" and equals the header   the section starts        (the next rules apply)
//   holds "="                         ignored                   entry
//   holds "[" (and no "=")            ignored                   the section ends
//   anything else                     ignored                   ignored
//
// Only the first section with a given header is read. Several sections can
// be read in one pass over a file: each of them is found exactly as if the
// file were read from its start for it alone.
#ifndef VEXLAN_OPTION_SECTION_READER_H
#define VEXLAN_OPTION_SECTION_READER_H

#include "option_line_reader.h"
#include "vexlan_option_reader/option_file_rules.h"

#include <istream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexlan::detail {

// The entry rule: the line is cut at every "=", empty pieces are dropped, the
// first piece is the name and the second the value; further pieces are
// dropped. False, with both outputs untouched, when fewer than two pieces
// remain. Nothing is trimmed.
bool splitOptionEntry(std::string_view line, std::string_view& name, std::string_view& value);
bool splitOptionEntry(std::string_view line, std::string& name, std::string& value);

// One section sought in an option file, and where its entries go: each entry
// appends its name to `names` and its value to `values` (same position in
// both). A header that holds no "[" matches no line.
class OptionSection {
public:
    OptionSection(std::string_view header, std::vector<std::string>& names,
                  std::vector<std::string>& values);

    // Takes the next line of the file, and says what it was to the section.
    option_reader::LineRole take(std::string_view line);
    // True once the section has ended (or can never start): no later line
    // changes what it holds.
    bool ended() const { return m_state == State::Ended; }
    // True while it looks for its header: only a line that begins with the
    // header's first byte can change it.
    bool looking() const { return m_state == State::Looking; }
    std::string_view header() const { return m_header; }

private:
    enum class State { Looking, Inside, Ended };

    std::string_view m_header;
    std::vector<std::string>& m_names;
    std::vector<std::string>& m_values;
    State m_state;
};

// Takes lines from `lines` until every section has ended or the lines run
// out.
void readOptionSections(OptionLineReader& lines, std::span<OptionSection> sections);

// Reads, from the stream's current position to its end, the first section
// whose header line equals `header` and appends its entries to `names` and
// `values`. An empty header matches no line.
void readOptionSection(std::istream& in, const std::string& header, std::vector<std::string>& names,
                       std::vector<std::string>& values);

} // namespace vexlan::detail

#endif // VEXLAN_OPTION_SECTION_READER_H

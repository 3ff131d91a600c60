/*
 * Finds the header line of a user option file and splits it into tokens; the stream overload wraps
 * the stream in a line-at-a-time source with small blocks, then hands over to the line-reader
 * overload.
 */
#include "option_file_header.h"

namespace vexlan::detail {

bool findOptionHeaderLine(OptionLineReader& lines, std::string& line) {
    std::string_view next;
    while (lines.next(next)) {
        if (isOptionHeaderLine(next)) {
            line.assign(next);
            return true;
        }
    }
    // Cleared so that a failed search leaves no stale text in `line`.
    line.clear();
    return false;
}

bool findOptionHeaderLine(std::istream& in, std::string& line) {
    OptionStreamSource source(in, OptionStreamSource::Reach::Lines);
    OptionLineReader lines(source, OptionLineReader::kLineBlockSize);
    return findOptionHeaderLine(lines, line);
}

std::vector<std::string> tokeniseOptionHeader(std::string_view line) {
    constexpr std::string_view kSeparators = " []-";
    std::vector<std::string> tokens;
    std::size_t start = line.find_first_not_of(kSeparators);
    while (start != std::string_view::npos) {
        const std::size_t end = line.find_first_of(kSeparators, start);
        // When no separator follows, `end` is npos and substr keeps the rest of the line. So
        // "[IGES-R]" gives IGES (bytes 1 to 4), then R (byte 6); the search from byte 7 finds only
        // separators and ends the loop.
        tokens.emplace_back(line.substr(start, end - start));
        start = line.find_first_not_of(kSeparators, end);
    }
    return tokens;
}

} // namespace vexlan::detail

// Lines of an option file (the master options file and user option files).
//
// Option files are plain 8-bit text read byte for byte. A line ends at a line
// feed; a carriage return right before the line feed belongs to the line end
// and is dropped, and no other byte is changed or dropped. A last line
// without a line feed is read like any other. A line holds at most
// kMaxOptionLineLength characters: a longer line is cut there and the rest of
// it, up to its line end, is skipped, so the remainder never turns into a
// line of its own.
//
// The reader takes the file a fixed-size block at a time and hands out each
// line as a view into its block; only a line that runs from one block into
// the next is copied, and only as much of it as a line can keep. So its
// memory is one block and one line, whatever the size of the file.
#ifndef VEXLAN_OPTION_LINE_READER_H
#define VEXLAN_OPTION_LINE_READER_H

#include "option_byte_source.h"
#include "vexlan_option_reader/option_file_rules.h"

#include <cstddef>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

namespace vexlan::detail {

inline constexpr std::size_t kMaxOptionLineLength = option_reader::kMaxLineLength;

class OptionLineReader {
public:
    static constexpr std::size_t kBlockSize = 64 * 1024;
    // Enough for a source that hands out a line at a time
    // (OptionStreamSource::Reach::Lines): a longer line simply takes several blocks.
    static constexpr std::size_t kLineBlockSize = 1024;

    // Reads from `source`, which must outlive the reader, `blockSize` bytes
    // at a time (at least one).
    explicit OptionLineReader(OptionByteSource& source, std::size_t blockSize = kBlockSize);

    OptionLineReader(const OptionLineReader&) = delete;
    OptionLineReader& operator=(const OptionLineReader&) = delete;

    // The next line, valid until the next call. False once the source holds
    // no more bytes.
    bool next(std::string_view& line);

    // The length of the line last handed out as it stands in the file, its
    // line end not counted: above kMaxOptionLineLength when it was cut.
    std::size_t writtenLength() const { return m_writtenLength; }

    // Passes over whole lines, unread, until the next line begins with
    // `first` or the bytes end: that line is the next one handed out.
    void skipToLineBeginningWith(char first);

private:
    // One byte beyond the longest line is held back: if it is a carriage
    // return that the line feed follows, it is part of the line end.
    static constexpr std::size_t kHeldLength = kMaxOptionLineLength + 1;

    bool refill();

    OptionByteSource& m_source;
    std::size_t m_blockSize;
    std::unique_ptr<char[]> m_block;
    const char* m_next = nullptr; // the first byte of the block not yet read
    const char* m_end = nullptr;  // the end of the bytes in the block
    bool m_sourceEnded = false;
    std::size_t m_writtenLength = 0;
    char m_line[kHeldLength]; // the start of a line that runs beyond its block
};

// Reads the next line of the stream into `line`, taking no byte of the
// stream beyond its line end. False, with `line` empty, when the stream
// holds nothing more (or is not readable).
bool readOptionLine(std::istream& in, std::string& line);

} // namespace vexlan::detail

#endif // VEXLAN_OPTION_LINE_READER_H

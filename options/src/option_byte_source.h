// Where an option reader takes its bytes from: an option file
// (option_file.h), a stream, or bytes in memory.
#ifndef VEXLAN_OPTION_BYTE_SOURCE_H
#define VEXLAN_OPTION_BYTE_SOURCE_H

#include <cstddef>
#include <istream>
#include <string_view>

namespace vexlan::detail {

// The bytes of an option file in file order, handed out a block at a time.
class OptionByteSource {
public:
    // Copies the next bytes, at most `size` of them, to `buffer` and returns
    // how many it copied; 0 once there are no more.
    virtual std::size_t read(char* buffer, std::size_t size) = 0;

protected:
    ~OptionByteSource() = default;
};

// Bytes held in memory.
class OptionMemorySource final : public OptionByteSource {
public:
    explicit OptionMemorySource(std::string_view bytes) : m_rest(bytes) {}
    std::size_t read(char* buffer, std::size_t size) override;

private:
    std::string_view m_rest;
};

// The rest of a stream.
class OptionStreamSource final : public OptionByteSource {
public:
    enum class Reach {
        // Whole blocks: a reader over it may take more of the stream than the
        // lines it has handed out.
        Blocks,
        // Up to and including a line feed at most: a reader over it takes no
        // byte of the stream beyond the lines it has handed out.
        Lines,
    };

    OptionStreamSource(std::istream& in, Reach reach) : m_in(in), m_reach(reach) {}
    std::size_t read(char* buffer, std::size_t size) override;

private:
    std::size_t readBlock(char* buffer, std::size_t size);
    std::size_t readToLineFeed(char* buffer, std::size_t size);

    std::istream& m_in;
    Reach m_reach;
};

} // namespace vexlan::detail

#endif // VEXLAN_OPTION_BYTE_SOURCE_H

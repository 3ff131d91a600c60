// Opening an option file (the master options file or a user option file).
//
// Every option file the library reads is opened by openOptionFile and only
// there, so that what the library checks about a path before it reads from
// it is decided in one place.
#ifndef VEXLAN_OPTION_FILE_H
#define VEXLAN_OPTION_FILE_H

#include "option_byte_source.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace vexlan::detail {

// An option file open for reading, closed when the object goes away.
class OptionFile final : public OptionByteSource {
public:
    // A file that could not be opened, and why.
    explicit OptionFile(std::string failure) : m_failure(std::move(failure)) {}
    // `file`, of which at most `size` bytes are read.
    OptionFile(std::FILE* file, std::uintmax_t size) : m_file(file), m_rest(size) {}

    // False when the file could not be opened.
    explicit operator bool() const { return m_file != nullptr; }
    // Why it could not be opened, for a message: "No such file or
    // directory", "it is a named pipe, not a regular file".
    const std::string& failure() const { return m_failure; }

    std::size_t read(char* buffer, std::size_t size) override;

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> m_file;
    std::uintmax_t m_rest = 0;
    std::string m_failure;
};

// Opens the file at `path` for reading byte for byte: no platform translates
// line ends behind the reader's back, and the library does no buffering
// besides the reader's own block.
//
// Only a regular file is opened. A folder, a named pipe, a device or a
// socket is refused like a file that cannot be opened, without ever waiting
// on it (os/files.h). Reading ends at the size the file had when it was
// opened: a file that goes on growing while it is read (a log being
// written) cannot keep the reader going.
OptionFile openOptionFile(const std::string& path);

} // namespace vexlan::detail

#endif // VEXLAN_OPTION_FILE_H

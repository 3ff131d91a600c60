// Opening an option file (the master options file or a user option file).
//
// Every option file the library reads is opened by openOptionFile and only
// there, so that what the library checks about a path before it reads from
// it is decided in one place.
#ifndef VEXLAN_OPTION_FILE_H
#define VEXLAN_OPTION_FILE_H

#include "option_byte_source.h"

#include <cstdio>
#include <memory>
#include <string>

namespace vexlan::detail {

// An option file open for reading, closed when the object goes away.
class OptionFile final : public OptionByteSource {
public:
    OptionFile() = default;
    explicit OptionFile(std::FILE* file) : m_file(file) {}

    // False when the file could not be opened.
    explicit operator bool() const { return m_file != nullptr; }

    std::size_t read(char* buffer, std::size_t size) override;

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> m_file;
};

// Opens the file at `path` for reading byte for byte: no platform translates
// line ends behind the reader's back, and the library does no buffering
// besides the reader's own block. The result is false when the file cannot
// be opened or `path` names a directory (which some platforms open, then
// read nothing from).
OptionFile openOptionFile(const std::string& path);

} // namespace vexlan::detail

#endif // VEXLAN_OPTION_FILE_H

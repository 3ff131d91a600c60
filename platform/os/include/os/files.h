// Files by name: reading a file that must be a regular file, without ever
// blocking on what turns out to be something else; writing and removing a
// file through one family of calls, so that a file that could be written can
// always be removed (on Windows, wide-character calls with the long-path
// form, for names beyond the old 259-character limit).
#ifndef OS_FILES_H
#define OS_FILES_H

#include <cstdint>
#include <cstdio>
#include <string>

namespace os {

// What a path names.
enum class FileKind {
    None, // nothing, or nothing that can be examined
    Regular,
    Folder,
    NamedPipe,
    CharacterDevice, // on Windows also CON, NUL, COM1 and their like
    BlockDevice,
    Socket,
    Other,
};

// What `path` names, following symbolic links.
FileKind fileKind(const std::string& path);

// The kind for a message: "a regular file", "a folder", "a named pipe",
// "a character device", "a block device", "a socket", "something else".
const char* fileKindName(FileKind kind);

// A file opened by openRegularFile.
struct RegularFile {
    std::FILE* file = nullptr; // null when it was refused; else the caller closes it
    std::uintmax_t size = 0;   // its size when it was opened
    std::string failure;       // why it was refused, for a message ("it is a folder")
};

// Opens `path` for reading bytes, unbuffered, when it names a regular file.
// Anything else is refused before it could block or act: a folder, a named
// pipe, a device (on Windows also a reserved device name such as CON, NUL or
// COM1, with or without an extension and in any folder, and a path in the
// device namespace such as \\.\pipe\name), a socket. The type is checked
// before the file is opened and again on the opened file, which is opened
// so that the open itself cannot wait.
RegularFile openRegularFile(const std::string& path);

// Creates `path`, or empties the file there, and opens it for writing text:
// each "\n" is written as the platform ends a text line. Null when that
// fails, with `failure` saying why.
std::FILE* createTextFile(const std::string& path, std::string& failure);

// Removes the file at `path`. False when it could not be removed.
bool removeFile(const std::string& path);

} // namespace os

#endif // OS_FILES_H

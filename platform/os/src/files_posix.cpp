// Files by name with POSIX calls.
#include "os/files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

namespace {

FileKind kindOf(mode_t mode) {
    if (S_ISREG(mode)) return FileKind::Regular;
    if (S_ISDIR(mode)) return FileKind::Folder;
    if (S_ISFIFO(mode)) return FileKind::NamedPipe;
    if (S_ISCHR(mode)) return FileKind::CharacterDevice;
    if (S_ISBLK(mode)) return FileKind::BlockDevice;
    if (S_ISSOCK(mode)) return FileKind::Socket;
    return FileKind::Other;
}

std::string notRegular(mode_t mode) {
    return std::string("it is ") + fileKindName(kindOf(mode)) + ", not a regular file";
}

RegularFile refused(std::string failure) {
    RegularFile result;
    result.failure = std::move(failure);
    return result;
}

} // namespace

FileKind fileKind(const std::string& path) {
    struct stat named {};
    return ::stat(path.c_str(), &named) == 0 ? kindOf(named.st_mode) : FileKind::None;
}

RegularFile openRegularFile(const std::string& path) {
    // First by name: a named pipe or a device is never opened at all.
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0) return refused(std::strerror(errno));
    if (!S_ISREG(named.st_mode)) return refused(notRegular(named.st_mode));

    // The name may have been given to something else since: opened without
    // waiting (a named pipe would wait for a writer) and without becoming
    // the controlling terminal, then checked again on what was opened.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return refused(std::strerror(errno));
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        const int error = errno;
        ::close(descriptor);
        return refused(S_ISREG(opened.st_mode) ? std::strerror(error) : notRegular(opened.st_mode));
    }
    // Reading a regular file never waits; clear the flag all the same, so
    // that the stream reads as from any file.
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags >= 0) ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);

    std::FILE* const file = ::fdopen(descriptor, "rb");
    if (file == nullptr) {
        const int error = errno;
        ::close(descriptor);
        return refused(std::strerror(error));
    }
    std::setvbuf(file, nullptr, _IONBF, 0);
    RegularFile result;
    result.file = file;
    result.size = static_cast<std::uintmax_t>(opened.st_size);
    return result;
}

std::FILE* createTextFile(const std::string& path, std::string& failure) {
    errno = 0;
    std::FILE* const file = std::fopen(path.c_str(), "w");
    if (file == nullptr) failure = errno != 0 ? std::strerror(errno) : "it cannot be created";
    return file;
}

bool removeFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

} // namespace os

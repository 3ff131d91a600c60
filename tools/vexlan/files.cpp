// Checks of the files named on the command line.
#include "files.h"

#include "tool_error.h"

#include "os/files.h"
#include "os/temp_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace vexlan::tool {

namespace fs = std::filesystem;

namespace {

// Symbolic links are followed this many times at most, as the system does.
constexpr int kMaxLinks = 40;

// The file that `path` leads to: `path` itself unless it is a symbolic link.
std::string followLinks(const std::string& path) {
    fs::path current = path;
    for (int link = 0; link < kMaxLinks; ++link) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(current, error))) break;
        const fs::path target = fs::read_symlink(current, error);
        if (error) break;
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return current.string();
}

// "cannot write ROLE PATH: WHY"
ToolError cannotWrite(const std::string& role, const std::string& path, const std::string& why) {
    return ToolError(kFailed, "cannot write " + role + " " + path + ": " + why);
}

// Tries to make (and then removes) a file in the folder of `target`.
void requireWritableFolder(const std::string& target, const std::string& role,
                           const std::string& path) {
    fs::path folder = fs::path(target).parent_path();
    if (folder.empty()) folder = ".";
    std::string failure;
    const std::string probe = os::createTemporaryFileIn(folder.string(), ".vexlan-", failure);
    if (probe.empty())
        throw cannotWrite(role, path,
                          "its folder " + folder.string() + " cannot be written (" + failure + ")");
    os::removeFile(probe);
}

std::string notRegular(os::FileKind kind) {
    if (kind == os::FileKind::Folder) return "it is a folder";
    return std::string("it is ") + os::fileKindName(kind) + ", not a regular file";
}

} // namespace

void requireReadableFile(const std::string& path, const std::string& role) {
    const os::RegularFile file = os::openRegularFile(path);
    if (file.file == nullptr)
        throw ToolError(kFailed, "cannot read " + role + " " + path + ": " + file.failure);
    std::fclose(file.file);
}

void requireFolderFor(const std::string& path, const std::string& role) {
    const fs::path folder = fs::path(path).parent_path();
    std::error_code error;
    if (!folder.empty() && !fs::is_directory(folder, error))
        throw cannotWrite(role, path, "there is no folder " + folder.string());
    if (fs::is_directory(path, error)) throw cannotWrite(role, path, "it is a folder");
}

OutputFile requireWritableOutput(const std::string& path, const std::string& role) {
    OutputFile output;
    output.path = followLinks(path);
    const os::FileKind kind = os::fileKind(output.path);
    if (kind != os::FileKind::None && kind != os::FileKind::Regular)
        throw cannotWrite(role, path, notRegular(kind));
    requireFolderFor(output.path, role);
    // The translator makes the output beside it and puts it in its place.
    requireWritableFolder(output.path, role, path);
    output.existed = kind == os::FileKind::Regular;
    if (output.existed) {
        std::error_code error;
        output.permissions = fs::status(output.path, error).permissions();
    }
    return output;
}

void restorePermissions(const OutputFile& output) {
    if (!output.existed) return;
    std::error_code ignored; // a file system without permissions keeps what it has
    fs::permissions(output.path, output.permissions, fs::perm_options::replace, ignored);
}

void requireWritableLog(const std::string& path, const std::string& role) {
    const std::string target = followLinks(path);
    switch (const os::FileKind kind = os::fileKind(target)) {
    case os::FileKind::None:
        requireFolderFor(target, role);
        requireWritableFolder(target, role, path);
        return;
    case os::FileKind::Regular: {
        // Opened to append, which changes nothing: the translator writes the
        // log in place.
        errno = 0;
        std::FILE* const file = std::fopen(target.c_str(), "ab");
        if (file == nullptr)
            throw cannotWrite(role, path,
                              errno != 0 ? std::strerror(errno) : "it cannot be opened");
        std::fclose(file);
        return;
    }
    case os::FileKind::NamedPipe:
    case os::FileKind::CharacterDevice:
        return; // written through, as the user asked
    default:
        throw cannotWrite(role, path, notRegular(kind));
    }
}

std::string partialFileOf(const std::string& output) { return output + ".partial"; }

bool sameFile(const std::string& a, const std::string& b) {
    if (a == b) return true;
    std::error_code error;
    return fs::equivalent(a, b, error) && !error;
}

bool fileExists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

} // namespace vexlan::tool

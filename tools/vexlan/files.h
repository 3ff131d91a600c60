// Checks of the files named on the command line, made before the library
// is asked to work on them so that the user gets a precise message and
// nothing is converted that could not be written.
#ifndef VEXLAN_TOOL_FILES_H
#define VEXLAN_TOOL_FILES_H

#include <filesystem>
#include <string>

namespace vexlan::tool {

// Throws a ToolError (kFailed) unless `path` is a regular file that can be
// read; anything else (a folder, a named pipe, a device) is refused without
// waiting on it. `role` names it in the message, such as "input file".
void requireReadableFile(const std::string& path, const std::string& role);

// Throws a ToolError (kFailed) unless the folder that would hold `path`
// exists and `path` is no folder.
void requireFolderFor(const std::string& path, const std::string& role);

// Where a conversion writes its output: OUT, or the file that OUT leads to
// when it is a symbolic link, so that the file is written and the link stays
// a link.
struct OutputFile {
    std::string path;
    bool existed = false;                    // there before the conversion
    std::filesystem::perms permissions = {}; // of the file that was there
};

// Throws a ToolError (kFailed) unless `path` can take a conversion's output:
// nothing there yet or a regular file (never a folder, a named pipe, a
// device or a socket, which are left as they are), in a folder that exists
// and in which a file can be made (tried by making one). `role` names it.
OutputFile requireWritableOutput(const std::string& path, const std::string& role);

// Gives the output that existed before a conversion its permissions back,
// after the conversion replaced it.
void restorePermissions(const OutputFile& output);

// Throws a ToolError (kFailed) unless the translator can write its log to
// `path`: a file that does not exist yet, in a folder where a file can be
// made; a regular file that can be written; or a device or named pipe that
// the user names on purpose (such as /dev/stderr), which is written through
// and never replaced. A folder or a socket is refused.
void requireWritableLog(const std::string& path, const std::string& role);

// The file in which the translator builds `output` before it takes the
// output's place.
std::string partialFileOf(const std::string& output);

// True when both names lead to one existing file (or are the same text).
bool sameFile(const std::string& a, const std::string& b);

bool fileExists(const std::string& path);

} // namespace vexlan::tool

#endif // VEXLAN_TOOL_FILES_H

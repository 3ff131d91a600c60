// Where the tool finds the Vexlan library and the master options file.
#include "layout.h"

#include "tool_error.h"

#include <system_error>

namespace vexlan::tool {

namespace fs = std::filesystem;

namespace {

// The tool is taken to live in <prefix>/bin, so its folder's parent is the prefix:
// "/opt/vexlan/bin" gives "/opt/vexlan".
fs::path prefixOf(const fs::path& toolDir) { return toolDir.parent_path(); }

// The installation's share folder as a topdir: with a trailing separator.
std::string shareOf(const fs::path& toolDir) {
    // For "/opt/vexlan/bin" this is "/opt/vexlan/share/"; the '/' is added as text because the
    // library runs topdir and the file below it together without a separator.
    return (prefixOf(toolDir) / "share").string() + '/';
}

// `fileName` in the installation's `folder`, then beside the tool; none for a
// tool of unknown location.
std::vector<fs::path> candidates(const fs::path& toolDir, const char* folder,
                                 const std::string& fileName) {
    if (toolDir.empty()) return {};
    // Installation folder first, then beside the tool: ("/opt/vexlan/bin", "lib", "libx.so") gives
    // "/opt/vexlan/lib/libx.so", then "/opt/vexlan/bin/libx.so".
    return {prefixOf(toolDir) / folder / fileName, toolDir / fileName};
}

bool isSeparator(char c) {
    // Both '/' and the platform's preferred separator count, so on Windows '\\' ends a folder too.
    return c == '/' || c == static_cast<char>(fs::path::preferred_separator);
}

bool isFile(const fs::path& path) {
    // The error_code overload turns a failure such as a missing permission into false instead of
    // an exception.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool isFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::string withTrailingSeparator(const std::string& directory) {
    // Left unchanged when empty, already ending in a separator, or not an existing folder, so a
    // mistyped path keeps its text and masterFileProblem reports it as given; an existing
    // "/opt/vexlan/share" becomes "/opt/vexlan/share/".
    if (directory.empty() || isSeparator(directory.back()) || !isFolder(directory))
        return directory;
    return directory + '/';
}

// The share folder of the installation holding the tool, when it holds the
// master options file.
std::string topdirOfToolLayout(const fs::path& toolDir) {
    if (toolDir.empty()) return {};
    const std::string share = shareOf(toolDir);
    // The share folder is chosen only when the master file is really there; otherwise chooseTopdir
    // falls through to TopdirSource::None.
    return isFile(masterFileOf(share)) ? share : std::string();
}

const char* describe(TopdirSource source) {
    // Words for the source, used in masterFileProblem's message.
    switch (source) {
    case TopdirSource::CommandLine:
        return "--topdir";
    case TopdirSource::Environment:
        return "the \"topdir\" variable";
    case TopdirSource::ToolLayout:
        return "the tool's installation";
    case TopdirSource::None:
        break;
    }
    return "nowhere";
}

} // namespace

std::vector<fs::path> libraryCandidates(const fs::path& toolDir,
                                        const std::string& libraryFileName) {
    return candidates(toolDir, "lib", libraryFileName);
}

std::vector<fs::path> hostCoreCandidates(const fs::path& toolDir,
                                         const std::string& hostCoreFileName) {
    return candidates(toolDir, "host", hostCoreFileName);
}

Topdir chooseTopdir(bool hasOption, const std::string& option, const char* variable,
                    const fs::path& toolDir) {
    // A --topdir that was given wins even when its value is empty, while an empty variable counts
    // as unset.
    if (hasOption) return {withTrailingSeparator(option), TopdirSource::CommandLine};
    if (variable != nullptr && *variable != '\0')
        return {withTrailingSeparator(variable), TopdirSource::Environment};
    if (std::string share = topdirOfToolLayout(toolDir); !share.empty())
        return {share, TopdirSource::ToolLayout};
    return {};
}

fs::path masterFileOf(const std::string& topdir) {
    // Plain concatenation rather than a path join: a topdir "/x/share" without its slash gives
    // "/x/sharevexlan/res/OptionsMaster.opt", the same file the library would try.
    return fs::path(topdir + kMasterFileBelowTopdir);
}

std::string masterFileProblem(const Topdir& topdir, const fs::path& toolDir) {
    if (topdir.source == TopdirSource::None) {
        // With no source, the message names where the tool's own installation would have held the
        // file, or just "the tool's installation" when the tool's folder is unknown.
        const std::string besideTool = toolDir.empty() ? std::string("the tool's installation")
                                                       : masterFileOf(shareOf(toolDir)).string();
        return "\"topdir\" is not set and there is no master options file at " + besideTool;
    }
    const fs::path master = masterFileOf(topdir.value);
    if (isFile(master)) return {};
    return "there is no master options file at " + master.string() + " (topdir \"" +
           topdir.value + "\" from " + describe(topdir.source) + ")";
}

void requireMasterFile(const Topdir& topdir, const fs::path& toolDir) {
    const std::string problem = masterFileProblem(topdir, toolDir);
    if (problem.empty()) return;
    // The advice on setting topdir is added only when nothing set it; otherwise the problem
    // already names the value and where it came from.
    if (topdir.source != TopdirSource::None) throw ToolError(kFailed, problem);
    throw ToolError(kFailed, problem +
                                 "; set topdir to the folder that holds vexlan/res/OptionsMaster.opt, "
                                 "with a trailing slash (for example: export topdir=/opt/vexlan/share/), "
                                 "or pass --topdir FOLDER");
}

} // namespace vexlan::tool

// The tool's sub-commands. Each asks the library that main has loaded
// through the function table, prints its answer and returns the exit code;
// failures are thrown as ToolError.
#ifndef VEXLAN_TOOL_COMMANDS_H
#define VEXLAN_TOOL_COMMANDS_H

#include "layout.h"
#include "option_file_lint.h"
#include "vexlan_library.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vexlan::tool {

// What every sub-command needs to know.
struct Context {
    std::filesystem::path toolDir; // empty when the system cannot tell
    Topdir topdir;                 // already set in the environment
    const VexlanLibrary& library;  // loaded and entered once, for every command
    std::ostream& out;             // answers
    std::ostream& err;             // warnings
};

int runFormats(const Context& context, bool json);
int runDetect(const Context& context, const std::vector<std::string>& files, bool json);
int runVersion(const Context& context);

struct OptionsRequest {
    std::string format; // with reader or writer
    bool reader = false;
    bool writer = false;
    std::string file; // a user option file instead of a format
    bool json = false;
};
// A usage error (ToolError) when the request contradicts itself; checked
// before the library is loaded.
void checkOptionsRequest(const OptionsRequest& request);
int runOptions(const Context& context, const OptionsRequest& request);
// One object in JSON for a single file, an array of them for several.
int runOptionFileType(const Context& context, const std::vector<std::string>& files, bool json);

struct LintRequest {
    std::vector<std::string> files;
    std::string format; // the format the files are meant for; may be empty
    bool reader = false;
    bool writer = false;
    bool json = false;
};
// A usage error (ToolError) when the request contradicts itself; checked
// before the library is loaded.
void checkLintRequest(const LintRequest& request);
// Prints the findings of each file; 0 when none is a warning or an error.
int runLint(const Context& context, const LintRequest& request);

// Before a conversion with the user option file `optionFile`: prints the
// findings of its lint on the error stream, and stops the conversion (a
// usage error) when one of them is an error, which means that none of the
// file's options would be applied, unless `force`. Returns what the file's
// header names.
LintedHeader lintBeforeConversion(const Context& context, const std::string& optionFile,
                                  std::string_view verb, bool force);

struct ConversionRequest {
    bool import = true; // into Parasolid; false: out of Parasolid
    std::string input;
    std::string output;
    std::string format;  // empty: judged by the name of the non-Parasolid file
    std::string options; // user option file, may be empty
    std::string log;     // translator's log file, may be empty
    bool hidden = false; // import only: translate hidden entities
    bool force = false;  // convert even when none of the options would be applied
};
// A usage error (ToolError) when writing one of the files would destroy
// another; checked before the library is loaded.
void checkConversionRequest(const ConversionRequest& request);
int runConversion(const Context& context, const ConversionRequest& request);

} // namespace vexlan::tool

#endif // VEXLAN_TOOL_COMMANDS_H

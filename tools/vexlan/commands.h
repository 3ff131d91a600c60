// The tool's sub-commands. Each asks the library that main has loaded
// through the function table, prints its answer and returns the exit code;
// failures are thrown as ToolError.
#ifndef VEXLAN_TOOL_COMMANDS_H
#define VEXLAN_TOOL_COMMANDS_H

#include "layout.h"
#include "vexlan_library.h"

#include <filesystem>
#include <ostream>
#include <string>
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
int runOptionFileType(const Context& context, const std::string& file, bool json);

struct ConversionRequest {
    bool import = true; // into Parasolid; false: out of Parasolid
    std::string input;
    std::string output;
    std::string format;  // empty: judged by the name of the non-Parasolid file
    std::string options; // user option file, may be empty
    std::string log;     // translator's log file, may be empty
    bool hidden = false; // import only: translate hidden entities
};
// A usage error (ToolError) when writing one of the files would destroy
// another; checked before the library is loaded.
void checkConversionRequest(const ConversionRequest& request);
int runConversion(const Context& context, const ConversionRequest& request);

} // namespace vexlan::tool

#endif // VEXLAN_TOOL_COMMANDS_H

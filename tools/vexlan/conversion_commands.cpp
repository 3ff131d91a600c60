// vexlan import and vexlan export.
#include "commands.h"
#include "files.h"
#include "formats.h"
#include "option_set.h"
#include "output.h"
#include "progress.h"
#include "tool_error.h"

#include "os/process.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

namespace vexlan::tool {

namespace {

// The words of one direction, for messages.
struct Direction {
    const char* verb;  // "import"
    const char* done;  // "imported"
    const char* doing; // "importing"
    bool reader;       // the option-file direction that fits
};

constexpr Direction kImport{"import", "imported", "importing", true};
constexpr Direction kExport{"export", "exported", "exporting", false};

// Files that must differ: writing one must never destroy another.
void checkDistinctFiles(const Direction& direction, const ConversionRequest& request) {
    struct Pair {
        const std::string& written;
        const char* writtenRole;
        const std::string& other;
        const char* otherRole;
    };
    const Pair pairs[] = {
        {request.output, "OUT", request.input, "IN"},
        {request.log, "the log", request.input, "IN"},
        {request.log, "the log", request.output, "OUT"},
        {request.output, "OUT", request.options, "the option file"},
        {request.log, "the log", request.options, "the option file"},
    };
    for (const Pair& pair : pairs)
        if (!pair.written.empty() && !pair.other.empty() && sameFile(pair.written, pair.other))
            throw ToolError(kUsage, std::string(direction.verb) + ": " + pair.writtenRole +
                                        " and " + pair.otherRole + " are the same file (" +
                                        pair.written + ")");
}

int chooseFormat(const VexlanFunctionTable& table, const Direction& direction,
                 const ConversionRequest& request) {
    const std::string& cadFile = request.import ? request.input : request.output;
    if (!request.format.empty()) return requireFormatByName(table, request.format);
    const int format = formatOfFile(table, cadFile);
    if (format == VX_UNKNOWN)
        throw ToolError(kUsage, std::string(direction.verb) + ": cannot tell the format of " +
                                    cadFile + " from its name; name it with --format (one of: " +
                                    formatNameList(table) + ")");
    return format;
}

// The option file must be readable and have a master options file behind
// it. Its findings are shown, and an error among them stops the conversion
// unless it is forced: otherwise the library would quietly apply nothing.
void checkOptionFile(const Context& context, const VexlanFunctionTable& table,
                     const Direction& direction, const ConversionRequest& request, int format) {
    requireReadableFile(request.options, "option file");
    requireMasterFile(context.topdir, context.toolDir);
    const LintedHeader header =
        lintBeforeConversion(context, request.options, direction.verb, request.force);
    // An option file forced on without a known format or direction applies
    // nothing, which its error has said.
    if (header.formatName.empty() || !header.hasDirection) return;
    const std::string conversionFormat = formatName(table, format);
    if (header.formatName != conversionFormat || header.reader != direction.reader)
        context.err << "vexlan: warning: " << printable(request.options) << " holds "
                    << header.formatName << ' ' << directionName(header.reader) << " options, but this "
                    << direction.verb << ' ' << (direction.reader ? "reads " : "writes ")
                    << conversionFormat << "; they are applied as they are\n";
}

// After a conversion that did not finish: an output file that this run
// created is incomplete, so it goes; one that was there before is left.
std::string dealWithOutput(const std::string& shownName, const OutputFile& output) {
    if (!fileExists(output.path)) return {};
    if (output.existed) return "; " + shownName + " existed before and may now be incomplete";
    std::error_code error;
    std::filesystem::remove(output.path, error);
    return error ? "; the incomplete " + shownName + " could not be removed: " + error.message()
                 : "; the incomplete output was removed";
}

// What a second stop request removes before the tool ends: the output, when
// this run created it, and the translator's unfinished copy of it.
std::vector<std::string> filesOfAForcedStop(const OutputFile& output) {
    std::vector<std::string> files;
    if (!output.existed) files.push_back(output.path);
    files.push_back(partialFileOf(output.path));
    return files;
}

const Direction& directionOf(const ConversionRequest& request) {
    return request.import ? kImport : kExport;
}

} // namespace

void checkConversionRequest(const ConversionRequest& request) {
    checkDistinctFiles(directionOf(request), request);
}

int runConversion(const Context& context, const ConversionRequest& request) {
    const Direction& direction = directionOf(request);
    const VexlanFunctionTable& table = context.library.table();
    const int format = chooseFormat(table, direction, request);

    // Everything that could keep the conversion from being written is found
    // out now, before anything is converted.
    requireReadableFile(request.input, "IN");
    const OutputFile written = requireWritableOutput(request.output, "OUT");
    if (!request.log.empty()) requireWritableLog(request.log, "the log");
    if (!request.options.empty()) checkOptionFile(context, table, direction, request, format);

    // The library hands these to the translator as char*. A symbolic link
    // as OUT is followed: the file it leads to is written, the link stays.
    std::string input = request.input;
    std::string output = written.path;
    std::string options = request.options;
    std::string log = request.log;

    table.VxSetProgressCallback(reinterpret_cast<void*>(&reportProgress));
    int result;
    std::string stopRequest;
    {
        ConversionWatch watch(
            direction.doing, std::filesystem::path(request.input).filename().string(),
            os::isTerminal(stderr) ? stderr : nullptr, filesOfAForcedStop(written));
        result = request.import
                     ? table.VxConvertToParasolid(input.data(), format, output.data(),
                                                  options.data(), log.data(), request.hidden)
                     : table.VxConvertFromParasolid(input.data(), output.data(), format,
                                                    options.data(), log.data());
        stopRequest = watch.stopRequestName();
    }

    const std::string cadName = formatName(table, format);
    const std::string inName = request.import ? cadName : "Parasolid";
    const std::string outName = request.import ? "Parasolid" : cadName;
    // A log is named only when there is one to read.
    const bool logWritten = !request.log.empty() && fileExists(request.log);
    if (result == 1 && stopRequest.empty()) {
        restorePermissions(written);
        context.out << direction.done << ' ' << request.input << " (" << inName << ") into "
                    << request.output << " (" << outName << ")\n";
        if (logWritten) context.out << "log: " << request.log << '\n';
        return kSuccess;
    }

    const std::string aftermath = dealWithOutput(request.output, written);
    if (result == -1 || !stopRequest.empty())
        throw ToolError(kStopped,
                        std::string(direction.verb) + " of " + request.input + " stopped by " +
                            (stopRequest.empty() ? "the translator" : stopRequest) + aftermath);
    const std::string hint =
        !logWritten ? "; run it again with --log FILE to see why" : "; see the log " + request.log;
    throw ToolError(kFailed, std::string(direction.verb) + " of " + request.input + " (" + inName +
                                 ") into " + outName + " failed" + hint + aftermath);
}

} // namespace vexlan::tool

// vexlan options and vexlan opt-type.
#include "commands.h"
#include "files.h"
#include "formats.h"
#include "option_set.h"
#include "output.h"
#include "tool_error.h"

namespace vexlan::tool {

namespace {

// The header of a readable user option file, which must name a known format.
OptionFileType readOptionFileType(const VexlanFunctionTable& table, const std::string& file) {
    // Readability is checked first so a missing file gets its own message. The suffix is appended
    // to the error when the header names no known format.
    requireReadableFile(file, "option file");
    return knownOptionFileType(
        table, file, " (such as [IGES-R] or [STEP-W]); known formats: " + formatNameList(table));
}

// Pairs each option with the master's default by position, not by name. "default" is written only
// when defaults are given and have an option at the same index, so the master-only view has none.
void printJson(std::ostream& out, const VexlanFunctionTable& table, const OptionSet& set,
               const std::string& source, const OptionSet* defaults) {
    JsonWriter writer(out);
    writer.beginObject();
    writer.key("format").value(formatName(table, set.format));
    writer.key("number").value(set.format);
    writer.key("direction").value(directionName(set.reader));
    writer.path("source", source);
    writer.key("options").beginArray();
    for (std::size_t i = 0; i < set.options.size(); ++i) {
        const Option& option = set.options[i];
        writer.beginObject();
        writer.key("name").value(option.name);
        writer.key("value").value(option.value);
        if (defaults != nullptr && i < defaults->options.size())
            writer.key("default").value(defaults->options[i].value);
        writer.key("detail").value(option.detail);
        writer.endObject();
    }
    writer.endArray();
    writer.endObject();
}

// Values that differ from `defaults` are marked with '*'.
void printText(std::ostream& out, const VexlanFunctionTable& table, const OptionSet& set,
               const std::string& source, const OptionSet* defaults) {
    // The heading is printed even for an empty set, which then ends the output without a table.
    out << formatName(table, set.format) << ' ' << directionName(set.reader) << " options ("
        << set.options.size() << ") from " << printable(source) << '\n';
    if (set.options.empty()) return;

    bool anyChanged = false;
    std::vector<Row> rows;
    for (std::size_t i = 0; i < set.options.size(); ++i) {
        const Option& option = set.options[i];
        // Pairing is by index i: a value is marked only when the master set has an option at the
        // same position with a different value.
        const bool changed = defaults != nullptr && i < defaults->options.size() &&
                             defaults->options[i].value != option.value;
        anyChanged = anyChanged || changed;
        rows.push_back({option.name, option.value + (changed ? " *" : ""), option.detail});
    }
    printTable(out, {"name", "value", "detail"}, rows);
    // The footnote appears only when at least one row carries the '*'.
    if (anyChanged) out << "* set by the option file; the master options file says otherwise\n";
}

} // namespace

// One of: FORMAT with exactly one of --reader and --writer, or --file alone.
void checkOptionsRequest(const OptionsRequest& request) {
    // Options for a file come from its header, so --file with FORMAT or a direction flag is a
    // usage error. For example, "--file a.opt --reader" is rejected.
    if (!request.file.empty()) {
        if (!request.format.empty() || request.reader || request.writer)
            throw ToolError(kUsage, "options: --file takes neither a FORMAT nor --reader/--writer; "
                                    "the option file's header names them");
        return;
    }
    if (request.format.empty())
        throw ToolError(kUsage,
                        "options: give a FORMAT with --reader or --writer, or --file USER.opt");
    // Catches both cases at once: neither flag given, or both given.
    if (request.reader == request.writer)
        throw ToolError(kUsage, "options: give exactly one of --reader and --writer");
}

int runOptions(const Context& context, const OptionsRequest& request) {
    const VexlanFunctionTable& table = context.library.table();
    const std::string master = masterFileOf(context.topdir.value).string();

    if (request.file.empty()) {
        // The format is resolved before the master file is required, so an unknown name is
        // reported first.
        const int format = requireFormatByName(table, request.format);
        requireMasterFile(context.topdir, context.toolDir);
        const OptionSet set = masterOptions(table, format, request.reader);
        if (request.json)
            printJson(context.out, table, set, master, nullptr);
        else
            printText(context.out, table, set, "the master options file " + master, nullptr);
        return kSuccess;
    }

    // The result is discarded; the call only ensures the file is readable and its header names a
    // known format before fileOptions reads it.
    readOptionFileType(table, request.file);
    requireMasterFile(context.topdir, context.toolDir);
    const OptionSet set = fileOptions(table, request.file);
    // The defaults are the master's options for the file's own format and direction.
    const OptionSet defaults = masterOptions(table, set.format, set.reader);
    if (request.json)
        printJson(context.out, table, set, request.file, &defaults);
    else
        printText(context.out, table, set, request.file, &defaults);
    return kSuccess;
}

int runOptionFileType(const Context& context, const std::vector<std::string>& files, bool json) {
    const VexlanFunctionTable& table = context.library.table();
    // A single file is answered as it always was: one object, or the failure.
    const bool several = files.size() > 1;
    int code = kSuccess;
    JsonWriter writer(context.out);
    // The JSON array is opened only for several files; a single file gives one bare object.
    if (json && several) writer.beginArray();
    for (const std::string& file : files) {
        OptionFileType type;
        try {
            type = readOptionFileType(table, file);
        } catch (const ToolError& error) {
            if (!several) throw;
            context.err << "vexlan: " << printable(error.what()) << '\n';
            code = error.code();
            continue;
        }
        if (json) {
            writer.beginObject();
            writer.path("file", file);
            writer.key("format").value(type.formatName);
            writer.key("number").value(type.format);
            writer.key("direction").value(directionName(type.reader));
            writer.endObject();
        } else {
            context.out << printable(file) << ": " << type.formatName << ' '
                        << directionName(type.reader) << '\n';
        }
    }
    if (json && several) writer.endArray();
    return code;
}

} // namespace vexlan::tool

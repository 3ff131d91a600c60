// vexlan formats, vexlan detect and vexlan version.
#include "commands.h"
#include "formats.h"
#include "output.h"
#include "tool_error.h"

namespace vexlan::tool {

int runFormats(const Context& context, bool json) {
    // The catalogue is read once and serves both the JSON and the table output.
    const std::vector<Format> formats = knownFormats(context.library.table());

    // JSON gives one array with one object per format; otherwise the same four fields are printed
    // as a table.
    if (json) {
        JsonWriter writer(context.out);
        writer.beginArray();
        for (const Format& format : formats) {
            writer.beginObject();
            writer.key("number").value(format.number);
            writer.key("name").value(format.name);
            writer.key("hostName").value(format.hostName);
            writer.key("filter").value(format.filter);
            writer.endObject();
        }
        writer.endArray();
        return kSuccess;
    }
    std::vector<Row> rows;
    for (const Format& format : formats)
        rows.push_back(
            {std::to_string(format.number), format.name, format.hostName, format.filter});
    printTable(context.out, {"no.", "format", "host name", "filter"}, rows);
    return kSuccess;
}

int runDetect(const Context& context, const std::vector<std::string>& files, bool json) {
    const VexlanFunctionTable& table = context.library.table();

    if (json) {
        JsonWriter writer(context.out);
        writer.beginArray();
        for (const std::string& file : files) {
            const int number = formatOfFile(table, file);
            const std::string name = formatName(table, number);
            writer.beginObject();
            writer.path("file", file);
            writer.key("number").value(number);
            // An unknown number still has its number written, but its name is JSON null instead of
            // an empty string.
            if (name.empty())
                writer.key("name").null();
            else
                writer.key("name").value(name);
            writer.endObject();
        }
        writer.endArray();
        return kSuccess;
    }
    std::vector<Row> rows;
    for (const std::string& file : files) {
        const int number = formatOfFile(table, file);
        const std::string name = formatName(table, number);
        // The table shows "(unknown)" where the JSON gives null, and the file name goes through
        // printable first.
        rows.push_back({printable(file), std::to_string(number), name.empty() ? "(unknown)" : name});
    }
    printTable(context.out, {"file", "no.", "format"}, rows);
    return kSuccess;
}

int runVersion(const Context& context) {
    // Flushed first, so that whatever is buffered in out is written before the library is called.
    context.out.flush();
    const std::string release = context.library.printVersion();
    // The release is printed together with the library file that was loaded, so the output shows
    // which copy answered.
    context.out << "Vexlan " << release << " (" << context.library.file() << ")\n";
    return kSuccess;
}

} // namespace vexlan::tool

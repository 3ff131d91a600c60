// The tool's two kinds of output: aligned text tables for people and JSON
// for programs.
#ifndef VEXLAN_TOOL_OUTPUT_H
#define VEXLAN_TOOL_OUTPUT_H

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vexlan::tool {

using Row = std::vector<std::string>;

// Prints `header` and `rows` as columns two blanks apart. The last column
// is not padded, so long texts there do not push anything out of line.
void printTable(std::ostream& out, const Row& header, const std::vector<Row>& rows);

// `bytes` for a terminal: valid UTF-8 passes through; control characters,
// the invisible byte-order mark and every byte that is not part of valid
// UTF-8 are shown as \xNN. For file names and texts from files in text
// output, whose bytes may be anything.
std::string printable(std::string_view bytes);

// True when `bytes` are valid UTF-8.
bool isUtf8(std::string_view bytes);

// Writes one JSON document, indented by two blanks a level and ended by a
// line break. Texts from the library are 8-bit: valid UTF-8 passes through,
// any other byte is read as Latin-1 (os::jsonString), so every output is
// valid JSON. Commas and nesting are kept by the writer; the caller only says
// what comes next.
class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : m_out(out) {}

    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name);
    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(int number);
    JsonWriter& value(bool flag);
    JsonWriter& null();
    // `key` with the file name `path`; when the name is not valid UTF-8,
    // whose bytes a JSON string cannot give back exactly, also
    // "<key>_bytes": the array of its bytes, 0 to 255.
    JsonWriter& path(std::string_view key, std::string_view path);

private:
    void beforeValue();
    void open(char bracket);
    void close(char bracket);

    std::ostream& m_out;
    std::vector<bool> m_hasItems; // one entry per open object or array
    bool m_afterKey = false;
};

} // namespace vexlan::tool

#endif // VEXLAN_TOOL_OUTPUT_H

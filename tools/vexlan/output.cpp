// Text tables and JSON.
#include "output.h"

#include "os/text.h"

#include <algorithm>
#include <cstdio>

namespace vexlan::tool {

void printTable(std::ostream& out, const Row& header, const std::vector<Row>& rows) {
    std::vector<std::size_t> widths(header.size(), 0);
    // Only as many columns as the header has are measured. Each column's width is its widest cell,
    // header included.
    auto measure = [&](const Row& row) {
        for (std::size_t column = 0; column < row.size() && column < widths.size(); ++column)
            widths[column] = std::max(widths[column], row[column].size());
    };
    measure(header);
    for (const Row& row : rows)
        measure(row);

    auto print = [&](const Row& row) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            const bool last = column + 1 == row.size();
            out << row[column];
            // Pads to the column width plus two blanks. Example: width 5 and cell "ab" give 5
            // blanks.
            if (!last) out << std::string(widths[column] - row[column].size() + 2, ' ');
        }
        out << '\n';
    };
    print(header);
    for (const Row& row : rows)
        print(row);
}

// Bytes below 0x80 are taken one at a time. Any other byte starts a sequence whose length comes
// from os::readUtf8, and a length of 0 marks an invalid byte.
std::string printable(std::string_view bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string shown;
    shown.reserve(bytes.size());
    const auto escape = [&shown](unsigned char byte) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned int>(byte));
        shown += escaped;
    };
    for (std::size_t at = 0; at < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        const std::size_t length = byte < 0x80 ? 1 : os::readUtf8(bytes, at).length;
        if (length == 0 || byte < 0x20 || byte == 0x7F ||
            bytes.substr(at, length) == kByteOrderMark) {
            // An invalid byte is escaped alone, so the walk always advances and the bytes after it
            // are read afresh. A byte-order mark is escaped as its three bytes.
            for (std::size_t i = 0; i < std::max<std::size_t>(length, 1); ++i)
                escape(static_cast<unsigned char>(bytes[at + i]));
            at += std::max<std::size_t>(length, 1);
        } else {
            shown.append(bytes, at, length);
            at += length;
        }
    }
    return shown;
}

// An empty text counts as valid.
bool isUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = os::readUtf8(bytes, at).length;
        if (length == 0) return false;
        at += length;
    }
    return true;
}

// Places the next item. Right after a key the value stays on that line, and at top level nothing
// is written. Otherwise a comma comes first if the level already has an item, then a line break
// and two blanks per open level. Example: the second key inside one object gets ",\n" and two
// blanks.
void JsonWriter::beforeValue() {
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_hasItems.empty()) return;
    if (m_hasItems.back()) m_out << ',';
    m_hasItems.back() = true;
    m_out << '\n' << std::string(2 * m_hasItems.size(), ' ');
}

void JsonWriter::open(char bracket) {
    beforeValue();
    m_out << bracket;
    m_hasItems.push_back(false);
}

// An object or array with no items closes right after its opening bracket, as "{}" or "[]".
// Otherwise the closing bracket goes on its own line at the parent's indent.
void JsonWriter::close(char bracket) {
    const bool hadItems = m_hasItems.back();
    m_hasItems.pop_back();
    if (hadItems) m_out << '\n' << std::string(2 * m_hasItems.size(), ' ');
    m_out << bracket;
    if (m_hasItems.empty()) m_out << '\n'; // the document is complete
}

JsonWriter& JsonWriter::beginObject() {
    open('{');
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    close('}');
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    open('[');
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    close(']');
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    beforeValue();
    // The flag set here makes the next value follow on the same line, with no comma.
    m_out << os::jsonString(name) << ": ";
    m_afterKey = true;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text) {
    beforeValue();
    m_out << os::jsonString(text);
    return *this;
}

JsonWriter& JsonWriter::value(int number) {
    beforeValue();
    m_out << number;
    return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
    beforeValue();
    m_out << (flag ? "true" : "false");
    return *this;
}

JsonWriter& JsonWriter::null() {
    beforeValue();
    m_out << "null";
    return *this;
}

JsonWriter& JsonWriter::path(std::string_view key, std::string_view path) {
    this->key(key).value(path);
    // Example: a name holding byte 0xE9 alone is not valid UTF-8. It gets a text value and also
    // "<key>_bytes" listing 233 among its bytes.
    if (isUtf8(path)) return *this;
    this->key(std::string(key) + "_bytes").beginArray();
    for (const char byte : path)
        value(static_cast<int>(static_cast<unsigned char>(byte)));
    return endArray();
}

} // namespace vexlan::tool

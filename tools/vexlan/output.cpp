// Text tables and JSON.
#include "output.h"

#include "os/text.h"

#include <algorithm>

namespace vexlan::tool {

void printTable(std::ostream& out, const Row& header, const std::vector<Row>& rows) {
    std::vector<std::size_t> widths(header.size(), 0);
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
            if (!last) out << std::string(widths[column] - row[column].size() + 2, ' ');
        }
        out << '\n';
    };
    print(header);
    for (const Row& row : rows)
        print(row);
}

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

} // namespace vexlan::tool

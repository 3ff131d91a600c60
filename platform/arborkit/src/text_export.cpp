/*
 * Turns the control's tree into tab-separated UTF-8 text and writes that text to a file.
 * ExportText emits a header line of the visible columns' captions in visible order, then one line
 * per visible node, indented two spaces per level. WriteExportFile first writes the whole text to
 * a file named after the target with ".partial" appended, then renames it onto the target,
 * throwing ComponentError with the name and the reason on any failure.
 */
#include "text_export.h"

#include "os/text.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace ArborkitLib {

namespace {

// Tabs, line breaks and NULs become spaces, so "a\tb" exports as "a b" and each row stays one
// line.
void appendField(std::string& out, std::u16string_view text) {
    os::forEachCodePoint(text, [&](char32_t c) {
        const bool breaksTheLine = c == U'\t' || c == U'\n' || c == U'\r' || c == U'\0';
        os::appendUtf8(out, breaksTheLine ? U' ' : c);
    });
}

} // namespace

std::string ExportText(const NodeTree& nodes, const ColumnSet& columns) {
    const std::vector<std::int32_t>& shownColumns = columns.VisibleOrder();
    std::string out;
    for (std::size_t i = 0; i < shownColumns.size(); ++i) {
        if (i != 0) out += '\t';
        appendField(out, columns.Get(shownColumns[i]).HeaderText());
    }
    out += '\n';
    for (std::int32_t node : nodes.Visible()) {
        // A node at level 2 gets four spaces in front of its first field.
        out.append(static_cast<std::size_t>(nodes.Level(node)) * 2, ' ');
        const RowContent& content = nodes.Get(node).content;
        for (std::size_t i = 0; i < shownColumns.size(); ++i) {
            if (i != 0) out += '\t';
            // A missing cell yields an empty field, so every line has the same number of tabs as
            // the header.
            appendField(out, content.CellOrEmpty(shownColumns[i]).ShownText());
        }
        out += '\n';
    }
    return out;
}

void WriteExportFile(const std::u16string& fileName, const std::string& text) {
    const std::string shownName = os::utf16ToUtf8(fileName);
    const auto fail = [&](const std::string& why) {
        throw ComponentError("cannot write the export file \"" + shownName + "\": " + why);
    };
    if (fileName.empty()) fail("the file name is empty");
    if (fileName.find(u'\0') != std::u16string::npos) fail("the file name holds a NUL");

    std::filesystem::path target;
    // Building the path from UTF-16 can throw; that becomes a ComponentError naming the file.
    try {
        target = std::filesystem::path(fileName);
    } catch (const std::exception& error) {
        fail(std::string("the file name cannot be used here (") + error.what() + ")");
    }
    std::filesystem::path partial = target;
    // For "out.txt" the text goes first to "out.txt.partial".
    partial += ".partial";
    // Once created, the partial file never outlives a failure.
    const auto failRemovingPartial = [&](const std::string& why) {
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        fail(why);
    };

    {
        // Binary mode keeps each '\n' a single byte, and truncation drops any leftover partial
        // file.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out) fail("it cannot be created");
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        // Checking after close also catches a failed flush.
        if (!out) failRemovingPartial("writing it failed");
    }
    std::error_code error;
    std::filesystem::rename(partial, target, error);
    if (error) failRemovingPartial(error.message());
}

} // namespace ArborkitLib

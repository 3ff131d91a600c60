// The tool's text tables and JSON.
#include "output.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using vexlan::tool::JsonWriter;
using vexlan::tool::printable;
using vexlan::tool::printTable;

TEST(JsonWriter, PutsCommasAndIndentationWhereTheyBelong) {
    std::ostringstream out;
    JsonWriter writer(out);
    // Each level indents two more spaces, a comma follows every member but the last, an empty
    // array or object stays on one line as [] or {}, and the document ends with a newline.
    writer.beginObject();
    // key returns the writer, so its value can follow in the same chain.
    writer.key("name").value("IGES");
    writer.key("number").value(2);
    writer.key("reader").value(true);
    writer.key("none").beginArray().endArray();
    writer.key("empty").beginObject().endObject();
    writer.key("list").beginArray();
    // A value inside an array takes no key; objects and plain values may be mixed there.
    writer.beginObject().key("a").value(false).endObject();
    writer.value("x");
    writer.endArray();
    writer.endObject();

    EXPECT_EQ(out.str(), "{\n"
                         "  \"name\": \"IGES\",\n"
                         "  \"number\": 2,\n"
                         "  \"reader\": true,\n"
                         "  \"none\": [],\n"
                         "  \"empty\": {},\n"
                         "  \"list\": [\n"
                         "    {\n"
                         "      \"a\": false\n"
                         "    },\n"
                         "    \"x\"\n"
                         "  ]\n"
                         "}\n");
}

TEST(PrintTable, AlignsColumnsToTheirWidestCellAndLeavesTheLastUnpadded) {
    std::ostringstream out;
    // Each column but the last is padded to its widest cell plus two spaces: "SolidWorks" is 10
    // wide, so "IGES" and "format" both fill 12.
    printTable(out, {"no.", "format", "filter"},
               {{"2", "IGES", "IGES Files (*.igs;*.iges)"}, {"10", "SolidWorks", ""}});
    // The last column is never padded, so an empty last cell leaves the row ending in the two
    // spaces after the column before it.
    EXPECT_EQ(out.str(), "no.  format      filter\n"
                         "2    IGES        IGES Files (*.igs;*.iges)\n"
                         "10   SolidWorks  \n");
}

// File names and texts from files are any bytes; a terminal is shown the
// valid UTF-8 of them and the rest as \xNN.
TEST(Printable, EscapesWhatATerminalWouldNotShowFaithfully) {
    const struct {
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"C:\\models\\wheel.CATPart", "C:\\models\\wheel.CATPart"},
        {"gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC.igs", "gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC.igs"},
        {"\xFF\xFE.igs", "\\xFF\\xFE.igs"},
        {"caf\xE9.igs", "caf\\xE9.igs"}, // Latin-1, not UTF-8
        {"\xC3", "\\xC3"},               // a sequence cut short
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"}, // a surrogate
        {"tab\there\r\n", "tab\\x09here\\x0D\\x0A"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\xEF\xBB\xBF[IGES-R]", "\\xEF\\xBB\\xBF[IGES-R]"}, // the invisible byte-order mark
    };
    // Valid UTF-8 and backslashes pass unchanged, while control bytes such as tab, CR, LF and NUL
    // become \xNN in upper-case hex, as does any byte not part of valid UTF-8.
    for (const auto& c : cases)
        EXPECT_EQ(printable(c.bytes), c.shown) << c.shown;
}

TEST(JsonWriter, GivesANameThatIsNotUtf8ByteForByteBesideItsText) {
    std::ostringstream out;
    JsonWriter writer(out);
    writer.beginObject();
    writer.path("file", "gr\xC3\xBC\xC3\x9F.igs");
    writer.path("other", "\xE9\x01");
    writer.key("name").null();
    writer.endObject();
    EXPECT_EQ(out.str(), "{\n"
                         "  \"file\": \"gr\xC3\xBC\xC3\x9F.igs\",\n"
                         "  \"other\": \"\\u00e9\\u0001\",\n"
                         "  \"other_bytes\": [\n"
                         "    233,\n"
                         "    1\n"
                         "  ],\n"
                         "  \"name\": null\n"
                         "}\n");
}

} // namespace

// The tool's text tables and JSON.
#include "output.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using vexlan::tool::JsonWriter;
using vexlan::tool::printTable;

TEST(JsonWriter, PutsCommasAndIndentationWhereTheyBelong) {
    std::ostringstream out;
    JsonWriter writer(out);
    writer.beginObject();
    writer.key("name").value("IGES");
    writer.key("number").value(2);
    writer.key("reader").value(true);
    writer.key("none").beginArray().endArray();
    writer.key("empty").beginObject().endObject();
    writer.key("list").beginArray();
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
    printTable(out, {"no.", "format", "filter"},
               {{"2", "IGES", "IGES Files (*.igs;*.iges)"}, {"10", "SolidWorks", ""}});
    EXPECT_EQ(out.str(), "no.  format      filter\n"
                         "2    IGES        IGES Files (*.igs;*.iges)\n"
                         "10   SolidWorks  \n");
}

} // namespace

// The vexlan command line as people expect a tool's to behave: its
// version, suggestions for a mistyped command, short help per command,
// formats by number, several files where one would do, and JSON that reads
// back as what it means.
#include "cli_harness.h"
#include "json_reader.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace cli_harness;

// The release line must be the same whether --version comes alone or after a command, so both
// argument lists go through one loop and are checked against one expected line built from
// VEXLAN_TOOL_RELEASE.
TEST_F(Cli, VersionFlagPrintsTheToolsRelease) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--version"}, std::vector<std::string>{"lint", "--version"}}) {
        const Outcome result = run(arguments);
        EXPECT_EQ(result.exitCode, 0) << result;
        EXPECT_EQ(result.out, std::string("vexlan ") + VEXLAN_TOOL_RELEASE + "\n") << result;
    }
}

TEST_F(Cli, UnknownCommandSuggestsTheNearestOne) {
    // Each case pairs a mistyped word with the suggestion expected on standard error; a null
    // suggestion means the error line must end right after the quoted word, with no "did you mean"
    // part.
    const struct {
        const char* typed;
        const char* suggestion; // null: none is near enough
    } cases[] = {
        {"imprt", "import"}, {"exprot", "export"}, {"lnt", "lint"},
        {"formts", "formats"}, {"convert", nullptr}, {"x", nullptr},
    };
    for (const auto& c : cases) {
        const Outcome result = run({c.typed, "a.igs"});
        // Exit code 2 marks a usage error, as in the lint usage tests; a suggestion does not make
        // the run succeed.
        EXPECT_EQ(result.exitCode, 2) << result;
        const std::string unknown = std::string("vexlan: unknown command \"") + c.typed + "\"";
        if (c.suggestion != nullptr)
            EXPECT_TRUE(contains(result.err, unknown + "; did you mean " + c.suggestion + "?\n"))
                << result;
        else
            EXPECT_TRUE(contains(result.err, unknown + "\n")) << result;
    }
}

TEST_F(Cli, EachCommandsHelpIsItsOwnAndPointsToTheTools) {
    const std::string toolFooter = "Environment: topdir";
    for (const char* command :
         {"formats", "detect", "options", "opt-type", "lint", "import", "export", "version"}) {
        const Outcome help = run({command, "--help"});
        EXPECT_EQ(help.exitCode, 0) << help;
        EXPECT_TRUE(contains(help.out, std::string("Usage: vexlan ") + command)) << help;
        // The footer marks the tool-wide help only: each command's help must leave it out and
        // point to vexlan --help instead, while plain --help, checked after the loop, must show
        // it.
        EXPECT_FALSE(contains(help.out, toolFooter)) << help;
        EXPECT_TRUE(contains(help.out, "vexlan --help")) << help;
    }
    EXPECT_TRUE(contains(run({"--help"}).out, toolFooter));
    EXPECT_TRUE(contains(run({"lint", "--help"}).out, "FILE:LINE: error|warning|note"));
}

TEST_F(Cli, OptionsTakesAFormatByItsNumber) {
    const Outcome byName = run({"options", "IGES", "--reader"});
    // Format 2 and the name IGES must give identical reader options, so the numbered form is
    // compared with the named one's output rather than with a fixed text.
    const Outcome byNumber = run({"options", "2", "--reader"});
    ASSERT_EQ(byNumber.exitCode, 0) << byNumber;
    EXPECT_EQ(byNumber.out, byName.out);
    // 12 and 13 are refused as unknown here, as are a negative number and "02x", whose trailing
    // letter shows the argument is not read by its leading digits alone.
    for (const char* number : {"12", "13", "-1", "02x"}) {
        const Outcome unknown = run({"options", number, "--reader"});
        EXPECT_EQ(unknown.exitCode, 2) << unknown;
        EXPECT_TRUE(contains(unknown.err, std::string("unknown format \"") + number)) << unknown;
    }
}

TEST_F(Cli, OptTypeTellsEachOfSeveralFiles) {
    // A file with an entry but no header line, so that exactly one of the three files cannot be
    // typed.
    std::ofstream(work / "no-header.opt") << "Tolerance=1\n";
    const Outcome text = run({"opt-type", "bracket-import.opt", "no-header.opt", "housing-export.opt"});
    // One untyped file turns the exit code to 1, yet the other two are still reported on standard
    // output in argument order; the failing one appears only on standard error.
    EXPECT_EQ(text.exitCode, 1) << "one file names no format\n" << text;
    EXPECT_EQ(text.out, "bracket-import.opt: IGES reader\nhousing-export.opt: STEP writer\n");
    EXPECT_TRUE(contains(text.err, "no-header.opt names no known format in its header line"))
        << text;

    const Outcome json = run({"opt-type", "--json", "bracket-import.opt", "housing-export.opt"});
    ASSERT_EQ(json.exitCode, 0) << json;
    // The JSON form is one array with an object per file, giving file, format name, number and
    // direction as separate members.
    const json_reader::Array files = json_reader::parse(json.out).array();
    ASSERT_EQ(files.size(), 2u) << json;
    EXPECT_EQ(files[0]["file"].text(), "bracket-import.opt");
    EXPECT_EQ(files[0]["format"].text(), "IGES");
    EXPECT_EQ(files[1]["number"].number(), 9);
    EXPECT_EQ(files[1]["direction"].text(), "writer");
}

TEST_F(Cli, JsonGivesAnUnknownFormatAsNull) {
    const Outcome result = run({"detect", "--json", "notes.txt", "bracket.igs"});
    ASSERT_EQ(result.exitCode, 0) << result;
    const json_reader::Array files = json_reader::parse(result.out).array();
    ASSERT_EQ(files.size(), 2u) << result;
    // An undetected file still gets its own entry: its name is JSON null while its number is 12.
    EXPECT_TRUE(files[0]["name"].isNull()) << result;
    EXPECT_EQ(files[0]["number"].number(), 12);
    EXPECT_EQ(files[1]["name"].text(), "IGES");
    EXPECT_FALSE(files[1].has("file_bytes")) << "a UTF-8 name needs no bytes";
}

} // namespace

// The built vexlan tool, run as a user runs it, on the shipped samples: its
// output, the files it writes and its exit codes. Every case runs in its own
// process (ctest) and its own work folder.
#include "cli_harness.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using namespace cli_harness;
using test_support::readFile;
using test_support::setEnvironment;

// ---------------------------------------------------------------------------
// Questions to the catalogue and the options

TEST_F(Cli, FormatsListsTheCatalogue) {
    // Each row is checked with contains, so rows may appear in any order and others may lie
    // between them, but the padding inside a row is asserted: the number fills five columns ("10"
    // plus three spaces) and the name twelve ("IGES" plus eight spaces).
    const Outcome text = run({"formats"});
    ASSERT_EQ(text.exitCode, 0) << text;
    EXPECT_EQ(text.err, "");
    for (const char* row : {"0    CATIAV4     catiav4      CATIAV4 Files (*.model;*.exp;*.session)",
                            "2    IGES        igs          IGES Files (*.igs;*.iges)",
                            "10   UG          unigraphics  UG Files (*.prt)",
                            "11   VDA         vda          VDA Files (*.vda)"})
        EXPECT_TRUE(contains(text.out, row)) << row << '\n' << text;
    // Detect reports 12 for a name it cannot place, so the catalogue must list no row numbered 12.
    EXPECT_FALSE(contains(text.out, "\n12 "));

    // The JSON form must be one array: the first character is '[' and the output ends with "]\n".
    const Outcome json = run({"formats", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json;
    // The keys of an entry are matched in the order number, name, hostName, filter, each on its
    // own line indented four spaces, so reordering or reindenting them fails this check.
    EXPECT_TRUE(contains(json.out, "\"number\": 9,\n    \"name\": \"STEP\",\n    \"hostName\": "
                                   "\"stp\",\n    \"filter\": \"STEP Files (*.stp;*.step)\""))
        << json;
    EXPECT_EQ(json.out.front(), '[');
    EXPECT_EQ(json.out.substr(json.out.size() - 2), "]\n");
}

TEST_F(Cli, DetectJudgesEachNameWithoutOpeningIt) {
    // None of these names is opened: "never/there.x_b" does not exist and the Windows path is
    // taken as text. "gear.prt.3" is ProE (7) while the catalogue gives *.prt to UG (10), so a
    // trailing number after ".prt" changes the answer; "CATPart" in mixed case still finds
    // CATIAV5.
    const Outcome text = run({"detect", "bracket.igs", "C:\\models\\wheel.CATPart", "gear.prt.3",
                              "never/there.x_b", "notes.txt"});
    ASSERT_EQ(text.exitCode, 0) << text;
    // The name column is padded to 25 characters here, two past the longest name
    // "C:\models\wheel.CATPart" (23), and each row ends with a newline.
    for (const char* row :
         {"bracket.igs              2    IGES\n", "C:\\models\\wheel.CATPart  1    CATIAV5\n",
          "gear.prt.3               7    ProE\n", "never/there.x_b          6    Parasolid\n",
          "notes.txt                12   (unknown)\n"})
        EXPECT_TRUE(contains(text.out, row)) << row << '\n' << text;

    // The whole output is compared, so the two-space indent of the object and four-space indent of
    // its fields are fixed.
    const Outcome json = run({"detect", "--json", "housing.stp"});
    ASSERT_EQ(json.exitCode, 0) << json;
    EXPECT_EQ(json.out, "[\n  {\n    \"file\": \"housing.stp\",\n    \"number\": 9,\n    \"name\": "
                        "\"STEP\"\n  }\n]\n");
}

// The master set is asked for by its catalogue name first; its text output then serves as the
// reference the other names must reproduce.
TEST_F(Cli, OptionsShowsTheMasterSetOfAFormatByAnyOfItsNames) {
    const Outcome byName = run({"options", "IGES", "--reader"});
    ASSERT_EQ(byName.exitCode, 0) << byName;
    EXPECT_TRUE(contains(byName.out, "IGES reader options (")) << byName;
    EXPECT_TRUE(contains(byName.out, "\nTolerance ")) << byName;
    EXPECT_TRUE(contains(byName.out, "Modelling tolerance in millimetres")) << byName;
    // The host name, the filter extension and a mixed-case name must each give byte-for-byte the
    // same output as "IGES".
    for (const char* alias : {"igs", "iges", "Iges"}) {
        const Outcome other = run({"options", alias, "--reader"});
        EXPECT_EQ(other.exitCode, 0) << alias;
        EXPECT_EQ(other.out, byName.out) << alias;
    }

    // "stp" is the STEP filter extension; with --writer the JSON names the direction, and the
    // master writer set holds WriteSchema = AP214.
    const Outcome writer = run({"options", "stp", "--writer", "--json"});
    ASSERT_EQ(writer.exitCode, 0) << writer;
    EXPECT_TRUE(contains(writer.out,
                         "\"format\": \"STEP\",\n  \"number\": 9,\n  \"direction\": \"writer\""))
        << writer;
    EXPECT_TRUE(contains(writer.out, "\"name\": \"WriteSchema\",\n      \"value\": \"AP214\""))
        << writer;
}

// The user file sets Tolerance to 0.005; the text form marks such a value with " *" and explains
// the mark in a footnote.
TEST_F(Cli, OptionsOfAUserFileMarkWhatTheFileChanged) {
    const Outcome text = run({"options", "--file", "bracket-import.opt"});
    ASSERT_EQ(text.exitCode, 0) << text;
    EXPECT_TRUE(contains(text.out, "IGES reader options (")) << text;
    EXPECT_TRUE(contains(text.out, "0.005 *")) << text;
    EXPECT_TRUE(contains(text.out, "* set by the option file")) << text;

    const Outcome json = run({"options", "--json", "--file", "bracket-import.opt"});
    ASSERT_EQ(json.exitCode, 0) << json;
    // The JSON form carries both the file's value and the master default, 0.005 against 0.01.
    EXPECT_TRUE(contains(json.out, "\"name\": \"Tolerance\",\n      \"value\": \"0.005\",\n      "
                                   "\"default\": \"0.01\""))
        << json;
}

// Each answer is the file name, ": ", the format and the direction, read from the option file
// itself.
TEST_F(Cli, OptTypeTellsFormatAndDirection) {
    const struct {
        const char* file;
        const char* answer;
    } cases[] = {
        {"bracket-import.opt", "bracket-import.opt: IGES reader\n"},
        {"housing-export.opt", "housing-export.opt: STEP writer\n"},
    };
    for (const auto& c : cases) {
        const Outcome result = run({"opt-type", c.file});
        EXPECT_EQ(result.exitCode, 0) << result;
        EXPECT_EQ(result.out, c.answer);
    }
    // Only the content is checked here; the fields follow the same order as in "options --json".
    const Outcome json = run({"opt-type", "--json", "housing-import.opt"});
    EXPECT_TRUE(
        contains(json.out, "\"format\": \"STEP\",\n  \"number\": 9,\n  \"direction\": \"reader\""))
        << json;
}

// ---------------------------------------------------------------------------
// Conversions

TEST_F(Cli, ImportAppliesTheOptionFileAndWritesTheLog) {
    // Absolute paths through at() make the printed names predictable, since the tool repeats them
    // as given.
    const Outcome result = run({"import", at("bracket.igs"), at("out/bracket.x_t"), "--options",
                                at("bracket-import.opt"), "--log", at("out/bracket.log")});
    ASSERT_EQ(result.exitCode, 0) << result;
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(contains(result.out, "imported " + at("bracket.igs") + " (IGES) into " +
                                         at("out/bracket.x_t") + " (Parasolid)"))
        << result;
    // the translator stand-in copies the model unchanged
    EXPECT_EQ(readFile((work / "out/bracket.x_t").string()),
              readFile((work / "bracket.igs").string()));
    // The log must show the option by name and the user's value 0.005 rather than the master
    // default 0.01.
    const std::string log = readFile((work / "out/bracket.log").string());
    EXPECT_TRUE(contains(log, "Tolerance")) << log;
    EXPECT_TRUE(contains(log, "0.005")) << "the user's value reached the translator\n" << log;
}

// Each sample goes in through its import options and comes back through its export options into a
// new name of the same format.
TEST_F(Cli, RoundTripOfBothSamplesThroughParasolid) {
    struct Sample {
        const char* cad;
        const char* importOptions;
        const char* exportOptions;
        const char* back;
    };
    const Sample samples[] = {
        {"bracket.igs", "bracket-import.opt", "bracket-export.opt", "out/bracket-back.iges"},
        {"housing.stp", "housing-import.opt", "housing-export.opt", "out/housing-back.step"},
    };
    // Both samples reuse out/model.x_t and out/export.log, so the second pass overwrites what the
    // first wrote.
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.cad);
        const Outcome in = run(
            {"import", at(sample.cad), at("out/model.x_t"), "--options", at(sample.importOptions)});
        ASSERT_EQ(in.exitCode, 0) << in;
        const Outcome out = run({"export", at("out/model.x_t"), at(sample.back), "--options",
                                 at(sample.exportOptions), "--log", at("out/export.log")});
        ASSERT_EQ(out.exitCode, 0) << out;
        // The returned file must equal the sample byte for byte, which holds only because both
        // steps pass the model through unchanged, as checked in the import case.
        EXPECT_EQ(readFile((work / sample.back).string()), readFile((work / sample.cad).string()));
    }
    // Checked after the loop, so this reads the housing export's log; AP242 is not the master
    // writer default AP214, so finding it shows the export options took effect.
    EXPECT_TRUE(contains(readFile((work / "out/export.log").string()), "AP242"));
}

// ".dat" belongs to no catalogue format, so the name alone reveals nothing.
TEST_F(Cli, FormatOptionNamesTheFormatOfAnUnrevealingName) {
    fs::copy_file(work / "bracket.igs", work / "bracket.dat");
    const Outcome guessed = run({"import", at("bracket.dat"), at("out/b.x_t")});
    // Exit code 2 marks a usage error; the message points to --format and no output file is made.
    EXPECT_EQ(guessed.exitCode, 2) << guessed;
    EXPECT_TRUE(contains(guessed.err, "cannot tell the format of " + at("bracket.dat"))) << guessed;
    EXPECT_TRUE(contains(guessed.err, "--format")) << guessed;
    EXPECT_FALSE(fs::exists(work / "out/b.x_t"));

    // The lowercase host name "iges" is accepted as the format.
    const Outcome named = run({"import", at("bracket.dat"), at("out/b.x_t"), "--format", "iges"});
    EXPECT_EQ(named.exitCode, 0) << named;
    EXPECT_TRUE(contains(named.out, "(IGES)")) << named;

    // export judges the format by the name of OUT
    const Outcome exported = run({"export", at("out/b.x_t"), at("out/b.vda")});
    // Export always reads IN as Parasolid and takes the output format from the ".vda" extension.
    EXPECT_EQ(exported.exitCode, 0) << exported;
    EXPECT_TRUE(contains(exported.out, "(Parasolid) into " + at("out/b.vda") + " (VDA)"))
        << exported;
}

TEST_F(Cli, OptionFileForAnotherFormatIsAppliedWithAWarning) {
    // A STEP writer file given to an IGES import is still applied; only a warning naming both
    // sides is printed and the run ends with 0.
    const Outcome result =
        run({"import", at("bracket.igs"), at("out/b.x_t"), "--options", at("housing-export.opt")});
    EXPECT_EQ(result.exitCode, 0) << result;
    EXPECT_TRUE(contains(result.err, "warning: " + at("housing-export.opt") +
                                         " holds STEP writer options, but this import reads IGES"))
        << result;
}

// A conversion that does not finish leaves no output that looks finished.
TEST_F(Cli, FailedAndStoppedConversionsEndWithTheirCodesAndRemoveTheIncompleteOutput) {
    // Each result is handed to the conversion through the variable; the first and third end with
    // exit code 1, the second with 3, and a plain decimal 42 also counts as a failure.
    const struct {
        const char* convertResult;
        int exitCode;
        const char* message;
    } cases[] = {
        {"0x3000006", 1, "import of " /* ... */},
        {"0x2000003", 3, " stopped by the translator"},
        {"42", 1, "failed"},
    };
    // Every iteration overwrites the variable and reuses out/b.x_t, which did not exist before, so
    // each run must delete its own partial output.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.convertResult);
        setEnvironment("SPAX_STANDIN_CONVERT_RESULT", c.convertResult);
        const Outcome result = run({"import", at("bracket.igs"), at("out/b.x_t")});
        EXPECT_EQ(result.exitCode, c.exitCode) << result;
        EXPECT_TRUE(contains(result.err, c.message)) << result;
        EXPECT_TRUE(contains(result.err, "the incomplete output was removed")) << result;
        EXPECT_FALSE(fs::exists(work / "out/b.x_t"));
    }

    // an output that was there before is left, and the user is told
    setEnvironment("SPAX_STANDIN_CONVERT_RESULT", "0x2000003");
    // A file already present at OUT is not deleted when the run stops; the tool warns that it may
    // now be incomplete.
    std::ofstream(work / "out/old.x_t") << "an earlier result";
    const Outcome stopped = run({"import", at("bracket.igs"), at("out/old.x_t")});
    EXPECT_EQ(stopped.exitCode, 3) << stopped;
    EXPECT_TRUE(contains(stopped.err, "existed before and may now be incomplete")) << stopped;
    EXPECT_TRUE(fs::exists(work / "out/old.x_t"));
}

TEST_F(Cli, FailureHintsAtTheLogOrAsksForOne) {
    // This result makes both exports below fail with exit code 1.
    setEnvironment("SPAX_STANDIN_CONVERT_RESULT", "0x3000006");
    // IN is the IGES sample, yet export still calls it Parasolid, since export reads IN as
    // Parasolid whatever its name.
    const Outcome bare = run({"export", at("bracket.igs"), at("out/b.stp")});
    EXPECT_EQ(bare.exitCode, 1) << bare;
    EXPECT_TRUE(contains(bare.err, "export of " + at("bracket.igs") +
                                       " (Parasolid) into STEP failed; "
                                       "run it again with --log FILE to see why"))
        << bare;

    // With --log the hint names the log instead of asking for one, and the log is kept although
    // the conversion failed.
    const Outcome logged =
        run({"export", at("bracket.igs"), at("out/b.stp"), "--log", at("out/x.log")});
    EXPECT_EQ(logged.exitCode, 1) << logged;
    EXPECT_TRUE(contains(logged.err, "; see the log " + at("out/x.log"))) << logged;
    EXPECT_TRUE(fs::exists(work / "out/x.log")) << "the log of a failed conversion is kept";
}

TEST_F(Cli, TranslatorFaultReachesTheUserAsTheLibrarysMessage) {
    // The variable makes the named call throw; the library's message must reach stderr together
    // with the tool's own line.
    setEnvironment("SPAX_STANDIN_THROW", "SPAIConverter::Convert");
    // The core library's messages are also written to messages.log as the level, a tab and the
    // text.
    setEnvironment("SLVCORE_MESSAGE_LOG", at("messages.log"));
    const Outcome result = run({"import", at("housing.stp"), at("out/h.x_t")});
    EXPECT_EQ(result.exitCode, 1) << result;
    EXPECT_TRUE(contains(result.err, "An error occured during the conversion process ..."))
        << result;
    EXPECT_TRUE(contains(result.err, "vexlan: import of " + at("housing.stp"))) << result;
    // The tool, as the host, provides its core library: the message went
    // through it, at level 2.
    EXPECT_EQ(readFile((work / "messages.log").string()),
              "2\tAn error occured during the conversion process ...\n");
}

// ---------------------------------------------------------------------------
// Errors: a table of what a user may get wrong

struct ErrorCase {
    std::vector<std::string> arguments; // "@name" stands for the work folder's file
    int exitCode;
    std::string message;
};

// The option file written here has no header line, and folder.igs is a folder whose name looks
// like an IGES model.
TEST_F(Cli, ErrorsEndWithOneClearLineAndTheirExitCode) {
    std::ofstream(work / "no-header.opt") << "Tolerance=1\n";
    fs::create_directories(work / "folder.igs");
    // Usage mistakes end with 2 and file problems with 1; a header-less option file ends with 2
    // when given to import but with 1 for opt-type, which only reads it.
    const ErrorCase cases[] = {
        // usage
        {{}, 2, "A subcommand is required"},
        {{"convert", "@bracket.igs"}, 2, "unknown command \"convert\""},
        {{"import", "@bracket.igs"}, 2, "OUT is required"},
        {{"detect"}, 2, "FILE is required"},
        {{"options", "IGES"}, 2, "give exactly one of --reader and --writer"},
        {{"options", "IGES", "--reader", "--writer"},
         2,
         "give exactly one of --reader and --writer"},
        {{"options", "--reader"}, 2, "give a FORMAT with --reader or --writer, or --file USER.opt"},
        {{"options", "--file", "@bracket-import.opt", "--reader"}, 2, "--file takes neither"},
        {{"import", "@bracket.igs", "@out/b.x_t", "--bogus"}, 2, "--bogus"},
        {{"options", "NURBS", "--reader"}, 2, "unknown format \"NURBS\"; known formats: CATIAV4, "},
        {{"import", "@bracket.igs", "@out/b.x_t", "--format", "NURBS"},
         2,
         "unknown format \"NURBS\""},
        {{"import", "@bracket.igs", "@bracket.igs"}, 2, "OUT and IN are the same file"},
        {{"import", "@bracket.igs", "@out/b.x_t", "--log", "@bracket.igs"},
         2,
         "the log and IN are the same file"},
        {{"import", "@bracket.igs", "@bracket-import.opt", "--options", "@bracket-import.opt",
          "--format", "IGES"},
         2,
         "OUT and the option file are the same file"},
        // files
        {{"import", "@missing.igs", "@out/b.x_t"}, 1, "cannot read IN "},
        {{"import", "@folder.igs", "@out/b.x_t"}, 1, "it is a folder"},
        {{"import", "@bracket.igs", "@nowhere/b.x_t"}, 1, "cannot write OUT "},
        {{"import", "@bracket.igs", "@out/b.x_t", "--log", "@nowhere/b.log"},
         1,
         "cannot write the log"},
        {{"import", "@bracket.igs", "@out/b.x_t", "--options", "@missing.opt"},
         1,
         "cannot read option file "},
        // nothing of this option file would be applied: refused unless forced
        {{"import", "@bracket.igs", "@out/b.x_t", "--options", "@no-header.opt"},
         2,
         "names no known format in its header line"},
        {{"opt-type", "@no-header.opt"}, 1, "names no known format in its header line"},
        {{"opt-type", "@missing.opt"}, 1, "cannot read option file "},
        {{"options", "--file", "@missing.opt"}, 1, "cannot read option file "},
    };
    // Arguments starting with '@' are turned into work-folder paths for the run, while the trace
    // shows them as written, so a failure names the case readably.
    for (const ErrorCase& c : cases) {
        std::vector<std::string> arguments;
        std::string shown;
        for (const std::string& argument : c.arguments) {
            arguments.push_back(argument.front() == '@' ? at(argument.substr(1)) : argument);
            shown += ' ' + argument;
        }
        SCOPED_TRACE("vexlan" + shown);
        const Outcome result = run(arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << result;
        EXPECT_TRUE(contains(result.err, c.message)) << result;
        // rfind with start 0 tests that stderr begins with "vexlan: ".
        EXPECT_EQ(result.err.rfind("vexlan: ", 0), 0u) << result;
        // A refused command prints nothing on stdout and creates no out/b.x_t.
        EXPECT_EQ(result.out, "") << result;
        EXPECT_FALSE(fs::exists(work / "out/b.x_t"));
    }
    // The work copy is compared with the shipped sample after all cases, including those that
    // named bracket.igs as OUT or as the log, so none of them wrote to it.
    EXPECT_EQ(readFile((work / "bracket.igs").string()),
              readFile((fs::path(VEXLAN_SAMPLES_DIR) / "bracket.igs").string()))
        << "a refused command leaves its inputs alone";
}

// Each subcommand's help ends with 0 and begins its usage with "Usage: vexlan " and the
// subcommand.
TEST_F(Cli, EverySubCommandExplainsItself) {
    for (const char* command :
         {"formats", "detect", "options", "opt-type", "import", "export", "version"}) {
        const Outcome help = run({command, "--help"});
        EXPECT_EQ(help.exitCode, 0) << command;
        EXPECT_TRUE(contains(help.out, std::string("Usage: vexlan ") + command)) << help;
    }
    // The top-level help must also list the exit codes.
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(contains(help.out, "Exit codes: 0 success")) << help;
}

// ---------------------------------------------------------------------------
// Finding the library and the master options file

TEST_F(Cli, LibraryNotFoundNamesWhereItLookedAndTheWayOut) {
    // The lonely copy looks for the library in <work>/lonely/lib, a lib folder beside its bin
    // folder, and the message must name that path.
    const fs::path tool = lonelyTool();
    const Outcome result = run({"formats"}, tool);
    EXPECT_EQ(result.exitCode, 1) << result;
    EXPECT_TRUE(contains(result.err, "the Vexlan library was not found: looked for " +
                                         (work / "lonely" / "lib").string()))
        << result;
    EXPECT_TRUE(contains(result.err, "--library FILE or the VEXLAN_LIBRARY variable")) << result;

    // --library is given a model instead of a library, so loading fails with exit code 1.
    const Outcome notALibrary = run({"--library", at("bracket.igs"), "formats"}, tool);
    EXPECT_EQ(notALibrary.exitCode, 1) << notALibrary;
    EXPECT_TRUE(contains(notALibrary.err, "cannot load the Vexlan library " + at("bracket.igs")))
        << notALibrary;

    // Once VEXLAN_LIBRARY names the built library, "formats" works without any master options
    // file.
    setEnvironment("VEXLAN_LIBRARY", VEXLAN_LIBRARY_FILE);
    const Outcome byVariable = run({"formats"}, tool);
    EXPECT_EQ(byVariable.exitCode, 0) << byVariable;
}

TEST_F(Cli, TopdirNotSetIsReportedWithTheFixAndEitherOverrideMendsIt) {
    const fs::path tool = lonelyTool();
    setEnvironment("VEXLAN_LIBRARY", VEXLAN_LIBRARY_FILE);

    // Both the master set query and an import with an option file need the master options file, so
    // both fail without topdir and suggest "export topdir=".
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"options", "IGES", "--reader"},
          std::vector<std::string>{"import", at("bracket.igs"), at("out/b.x_t"), "--options",
                                   at("bracket-import.opt")}}) {
        const Outcome result = run(arguments, tool);
        EXPECT_EQ(result.exitCode, 1) << result;
        EXPECT_TRUE(contains(result.err, "\"topdir\" is not set")) << result;
        EXPECT_TRUE(contains(result.err, "export topdir=")) << result;
    }
    // a conversion without an option file needs no master options file
    EXPECT_EQ(run({"import", at("bracket.igs"), at("out/b.x_t")}, tool).exitCode, 0);

    // The path is passed without a trailing separator to --topdir and with one ("/") through the
    // variable; both forms must work.
    const std::string share = VEXLAN_STAGE_SHARE_DIR; // without its trailing separator
    EXPECT_EQ(run({"--topdir", share, "options", "IGES", "--reader"}, tool).exitCode, 0);
    setEnvironment("topdir", share + "/");
    EXPECT_EQ(run({"options", "IGES", "--reader"}, tool).exitCode, 0);

    // --topdir wins over the variable
    const Outcome wrong = run({"options", "IGES", "--reader", "--topdir", at("out")}, tool);
    EXPECT_EQ(wrong.exitCode, 1) << wrong;
    EXPECT_TRUE(contains(wrong.err, "there is no master options file at " + at("out") +
                                        "/vexlan/res/OptionsMaster.opt"))
        << wrong;
}

TEST_F(Cli, VersionPrintsTheLibrarysBuildInformation) {
    const Outcome result = run({"version"});
    ASSERT_EQ(result.exitCode, 0) << result;
    // The output must start with two empty lines before the compiler line; the library file may be
    // named by its full path or its file name alone.
    EXPECT_EQ(result.out.rfind("\n\nQW C++ compiler: (", 0), 0u) << result;
    EXPECT_TRUE(contains(result.out, "\nQW Release text: ")) << result;
    EXPECT_TRUE(contains(result.out, "\nVexlan 20")) << result;
    EXPECT_TRUE(contains(result.out, VEXLAN_LIBRARY_FILE) ||
                contains(result.out, fs::path(VEXLAN_LIBRARY_FILE).filename().string()))
        << result;
}

} // namespace

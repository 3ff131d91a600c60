// vexlan lint, run as a user runs it: one small option file for each check
// (tests/vexlan_tool/lint), the lines and codes of its findings as the JSON
// output gives them back, and the same checks before a conversion.
#include "cli_harness.h"
#include "json_reader.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using namespace cli_harness;
using test_support::writeFile;

struct ExpectedFinding {
    int line;
    std::string severity;
    std::string code;
    std::string part; // of the message; may be empty
};

// Prints exactly the three fields operator== compares, so a failing EXPECT_EQ shows what decided
// it.
std::ostream& operator<<(std::ostream& out, const ExpectedFinding& finding) {
    return out << finding.line << ' ' << finding.severity << ' ' << finding.code;
}

// part is left out: findingsOf fills it with the whole message, and the test checks the expected
// part as a substring of it separately.
bool operator==(const ExpectedFinding& a, const ExpectedFinding& b) {
    return a.line == b.line && a.severity == b.severity && a.code == b.code;
}

// One lint run: a fixture, its extra arguments, and every finding it must give, in order.
struct LintCase {
    std::string file;                   // in the fixture folder
    std::vector<std::string> arguments; // besides the file; "@name" is a work-folder path
    std::vector<ExpectedFinding> findings;
};

class Lint : public Cli {
protected:
    void SetUp() override {
        // The base setup runs first, since the folders below are made under its work folder.
        Cli::SetUp();
        // A master options file without the IGES reader section, and a
        // folder without any.
        fs::create_directories(work / "small/vexlan/res");
        // This master file holds only a STEP writer section, so IGES reader options linted with
        // --topdir @small meet no-master-section, and the empty folder gives no-master-file.
        writeFile(at("small/vexlan/res/OptionsMaster.opt"), "[STEP-W]\nWriteSchema=AP214\n");
        fs::create_directories(work / "empty");
    }

    static std::string fixture(const std::string& name) {
        // Fixtures are read in place from the folder the build names, not from the work folder.
        return (fs::path(VEXLAN_LINT_FIXTURES_DIR) / name).string();
    }

    std::string argument(const std::string& text) const {
        // "@small" becomes the work-folder path of small; other texts pass unchanged. The text
        // must not be empty, since front() is read.
        return text.front() == '@' ? at(text.substr(1)) : text;
    }

    // The findings of `arguments` (files and options) as --json gives them.
    std::vector<json_reader::Value> lintJson(std::vector<std::string> arguments, Outcome& outcome) {
        arguments.insert(arguments.begin(), {"lint", "--json"});
        outcome = run(arguments);
        return json_reader::parse(outcome.out).array();
    }
};

// Turns the JSON findings back into ExpectedFinding, carrying each full message in part and the
// double line number cast to int.
std::vector<ExpectedFinding> findingsOf(const std::vector<json_reader::Value>& findings) {
    std::vector<ExpectedFinding> shown;
    for (const json_reader::Value& finding : findings)
        shown.push_back({static_cast<int>(finding["line"].number()), finding["severity"].text(),
                         finding["code"].text(), finding["message"].text()});
    return shown;
}

TEST_F(Lint, EachCheckFindsItsLinesInItsOwnFixture) {
    const std::string clean = fixture("clean.opt");
    const LintCase cases[] = {
        {"clean.opt", {}, {}},
        {"clean-crlf.opt", {}, {}},
        {"no-header.opt", {}, {{0, "error", "no-header", "no line holds \"[\""}}},
        {"unknown-format.opt",
         {},
         {{1, "error", "unknown-format", "did you mean [IGES-R]?"}}},
        {"byte-order-mark.opt", {}, {{1, "error", "unknown-format", "a byte-order mark comes first"}}},
        {"comment-as-header.opt", {}, {{1, "error", "unknown-format", "begins with \"!\""}}},
        {"no-direction.opt", {}, {{1, "error", "no-direction", "write [IGES-R] to read IGES"}}},
        {"inexact-header.opt",
         {},
         {{1, "error", "inexact-header", "exactly [IGES-R] opens its section"}}},
        {"trailing-blank-header.opt", {}, {{1, "error", "inexact-header", "\"[IGES-R] \""}}},
        {"leading-blank-header.opt", {}, {{1, "error", "inexact-header", "\" [IGES-R]\""}}},
        {"lower-case-direction.opt",
         {},
         {{1, "error", "inexact-header", "only \"R\" means reader, any other direction writer"}}},
        {"clean.opt",
         {"--topdir", "@empty"},
         {{4, "error", "no-master-file", "there is no master options file at"}}},
        {"clean.opt",
         {"--topdir", "@small"},
         {{4, "error", "no-master-section", "has no section [IGES-R]"}}},
        {"unknown-option.opt",
         {},
         {{2, "warning", "unknown-option", "did you mean \"Tolerance\"?"},
          {3, "warning", "unknown-option", "write \"Tolerance=0.005\""},
          {4, "warning", "unknown-option", "did you mean \"ReadLayers\"?"},
          {5, "warning", "unknown-option", "\"LayersToo\" is not an option of IGES reader"}}},
        {"no-equals.opt",
         {},
         {{2, "warning", "no-equals", "\"Tolerance 0.005\" holds no \"=\""},
          {3, "warning", "no-equals", "its \"!\" in the first column"}}},
        {"no-value.opt", {}, {{2, "warning", "no-value", "\"Tolerance=\" gives no value"}}},
        {"no-name.opt", {}, {{2, "warning", "no-name", "\"=0.005\" gives no name"}}},
        {"extra-equals.opt", {}, {{2, "warning", "extra-equals", "\"Parameter\" is dropped"}}},
        {"duplicate-option.opt",
         {},
         {{2, "warning", "duplicate-option", "last on line 5; the value there, \"0.002\", wins"},
          {4, "warning", "duplicate-option", "last on line 5"}}},
        {"entry-before-section.opt",
         {},
         {{1, "warning", "entry-before-section", "before the section [IGES-R] begins on line 2"}}},
        {"entry-after-section.opt",
         {},
         {{4, "warning", "entry-after-section", "ended on line 3 (\"[IGES-W]\")"}}},
        {"long-line.opt",
         {},
         {{2, "warning", "long-line", "is 613 characters long; only the first 511 are read"}}},
        {"clean.opt",
         {"--format", "stp", "--writer"},
         {{4, "note", "other-format", "holds IGES reader options, but STEP writer was asked"}}},
        {"value-blanks.opt", {}, {{2, "note", "value-blanks", "begins with a blank, \" 0.005\""}}},
        {"missing.opt", {}, {{0, "error", "unreadable", "cannot read option file"}}},
    };
    for (const LintCase& c : cases) {
        // clean.opt appears in several cases, so the trace also names the first extra argument,
        // e.g. "clean.opt --topdir", to tell them apart.
        SCOPED_TRACE(c.file + (c.arguments.empty() ? "" : " " + c.arguments.front()));
        std::vector<std::string> arguments = {fixture(c.file)};
        for (const std::string& text : c.arguments)
            arguments.push_back(argument(text));
        Outcome outcome;
        const std::vector<json_reader::Value> json = lintJson(arguments, outcome);
        const std::vector<ExpectedFinding> found = findingsOf(json);
        // Compares line, severity and code of every finding, with order and count both mattering.
        EXPECT_EQ(found, c.findings) << outcome;
        // Bounded by both sizes so that a count mismatch, already reported above, never indexes
        // past either vector.
        for (std::size_t i = 0; i < found.size() && i < c.findings.size(); ++i) {
            EXPECT_TRUE(contains(found[i].part, c.findings[i].part))
                << found[i].part << "\nshould hold: " << c.findings[i].part;
            // Each finding names the fixture path exactly as it was passed.
            EXPECT_EQ(json[i]["file"].text(), fixture(c.file));
        }
        // Notes alone do not fail the lint.
        bool problems = false;
        // The exit code is 1 when any expected finding is an error or a warning, and 0 when there
        // are none or only notes, as in the other-format and value-blanks cases.
        for (const ExpectedFinding& finding : c.findings)
            problems = problems || finding.severity != "note";
        EXPECT_EQ(outcome.exitCode, problems ? 1 : 0) << outcome;
        // Findings go only to standard output, even for the missing file, so standard error must
        // stay empty.
        EXPECT_EQ(outcome.err, "") << outcome;
    }
}

TEST_F(Lint, TextGivesEachFindingOfTheJsonOnALineOfItsOwn) {
    std::vector<std::string> files;
    // Every fixture at once; both runs get this same list, so the text must follow the JSON's
    // order whatever order the folder gives.
    for (const auto& entry : fs::directory_iterator(VEXLAN_LINT_FIXTURES_DIR))
        if (entry.path().extension() == ".opt") files.push_back(entry.path().string());
    Outcome fromJson;
    const std::vector<json_reader::Value> json = lintJson(files, fromJson);
    // An empty array would make the comparison below pass with nothing to compare.
    ASSERT_FALSE(json.empty()) << fromJson;

    std::vector<std::string> arguments = {"lint"};
    arguments.insert(arguments.end(), files.begin(), files.end());
    const Outcome text = run(arguments);
    // Several fixtures hold errors, so linting them all together ends with 1.
    EXPECT_EQ(text.exitCode, 1) << text;
    std::string expected;
    // Each text line is FILE:LINE: severity: message [code], built from the matching JSON finding.
    for (const json_reader::Value& finding : json)
        expected += finding["file"].text() + ':' +
                    std::to_string(static_cast<int>(finding["line"].number())) + ": " +
                    finding["severity"].text() + ": " + finding["message"].text() + " [" +
                    finding["code"].text() + "]\n";
    EXPECT_EQ(text.out, expected);
}

TEST_F(Lint, ACleanFilePrintsNothingAndSucceeds) {
    for (const std::string& flag : {std::string("--json"), std::string("--reader")}) {
        // A clean fixture and a work-folder option file must give no output in text and an empty
        // array in JSON; --reader is a plain text run with a direction given.
        const Outcome outcome = run({"lint", flag, fixture("clean.opt"), at("bracket-import.opt")});
        EXPECT_EQ(outcome.exitCode, 0) << outcome;
        EXPECT_EQ(outcome.out, flag == "--json" ? "[]\n" : "") << outcome;
        EXPECT_EQ(outcome.err, "") << outcome;
    }
}

TEST_F(Lint, UsageErrorsEndWithTwo) {
    // A missing file, both directions at once, and an unknown format name are each usage errors,
    // with nothing printed on standard output.
    const std::vector<std::vector<std::string>> cases = {
        {"lint"},
        {"lint", "--reader", "--writer", fixture("clean.opt")},
        {"lint", "--format", "NURBS", fixture("clean.opt")},
    };
    for (const std::vector<std::string>& arguments : cases) {
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.exitCode, 2) << outcome;
        EXPECT_EQ(outcome.out, "") << outcome;
    }
}

// ---------------------------------------------------------------------------
// Before a conversion

TEST_F(Lint, FindingsArePrintedBeforeAnImportThatGoesOn) {
    const std::string options = fixture("unknown-option.opt");
    // Warnings alone let the import go on: they reach standard error prefixed with "vexlan: ", and
    // the output file is still written.
    const Outcome result =
        run({"import", at("bracket.igs"), at("out/b.x_t"), "--options", options});
    ASSERT_EQ(result.exitCode, 0) << result;
    EXPECT_TRUE(contains(result.out, "imported " + at("bracket.igs"))) << result;
    for (const std::string& line : {options + ":2: warning: \"Tolerence\" is not an option",
                                    options + ":5: warning: \"LayersToo\""})
        EXPECT_TRUE(contains(result.err, "vexlan: " + line)) << line << '\n' << result;
    EXPECT_TRUE(fs::exists(work / "out/b.x_t"));
}

TEST_F(Lint, AnErrorStopsAConversionUnlessItIsForced) {
    // Each of these fixtures gives an error finding in the cases table, unlike the warnings of
    // unknown-option.opt.
    for (const char* file : {"inexact-header.opt", "no-direction.opt", "no-header.opt"}) {
        SCOPED_TRACE(file);
        const std::string options = fixture(file);
        const Outcome stopped =
            run({"export", at("bracket.igs"), at("out/b.igs"), "--options", options});
        // A stopped export ends with 2, prints the findings and a refusal on standard error, and
        // writes no output.
        EXPECT_EQ(stopped.exitCode, 2) << stopped;
        EXPECT_EQ(stopped.out, "") << stopped;
        EXPECT_TRUE(contains(stopped.err, "vexlan: " + options + ":")) << stopped;
        EXPECT_TRUE(contains(stopped.err, "vexlan: export: " + options + ' ')) << stopped;
        EXPECT_TRUE(contains(stopped.err, "none of its options would be applied (give --force"))
            << stopped;
        EXPECT_FALSE(fs::exists(work / "out/b.igs"));

        const Outcome forced =
            run({"export", at("bracket.igs"), at("out/b.igs"), "--options", options, "--force"});
        EXPECT_EQ(forced.exitCode, 0) << forced;
        EXPECT_TRUE(contains(forced.err, ": error: ")) << "the error is still shown\n" << forced;
        EXPECT_TRUE(fs::exists(work / "out/b.igs"));
        // Removed so the next fixture's check that no output exists tests that run, not a file
        // left from this one.
        fs::remove(work / "out/b.igs");
    }
}

TEST_F(Lint, ACleanOptionFileAddsNothingToAConversion) {
    const Outcome result = run({"import", at("bracket.igs"), at("out/b.x_t"), "--options",
                                fixture("clean.opt"), "--log", at("out/b.log")});
    ASSERT_EQ(result.exitCode, 0) << result;
    EXPECT_EQ(result.err, "");
    // Besides an empty standard error, the conversion's log must hold the text 0.005.
    EXPECT_TRUE(contains(test_support::readFile(at("out/b.log")), "0.005"));
}

} // namespace

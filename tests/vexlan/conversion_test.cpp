// Both conversions, checked through the translator stand-in's journal: the
// exact order of translator operations, the results, the host messages and
// what is left on disk.
#include "option_test_support.h"
#include "spax/progress.h"
#include "spax/result.h"
#include "test_support.h"
#include "vexlan/vexlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using test_support::readFile;
using test_support::readLines;
using test_support::setEnvironment;
using test_support::text;
using test_support::unsetEnvironment;
using test_support::writeFile;
using vexlan_test::temporaryOptionFile;
using Lines = std::vector<std::string>;

// Compared with the message log's single line, level and tab included, so its wording must match
// the code under test exactly.
const char* const kErrorMessage = "2\tAn error occured during the conversion process ...";

// A small master options file: IGES reader and STEP writer options.
const char* const kMasterFile = "! test master file\n"
                                "[IGES-R]\n"
                                "Tolerance=0.01\n"
                                "ReadLayers=1\n"
                                "[IGES-RD]\n"
                                "Tolerance=Distance below which points are merged\n"
                                "[STEP-W]\n"
                                "WriteSchema=AP214\n"
                                "Author=Nobody\n";

// Progress functions a host may install.
int gFirstCalls = 0;
int gSecondCalls = 0;
// Both ignore their arguments and only count calls, so a test can tell which installed function a
// conversion actually called.
void firstProgress(double, int&) { ++gFirstCalls; }
void secondProgress(double, int&) { ++gSecondCalls; }
// Sets the stop flag on its first call; the conversions then return -1 and leave both files
// untouched.
void stopAtOnce(double, int& stop) { stop = 1; }

class Conversions : public ::testing::Test {
protected:
    void SetUp() override {
        journal = scratch.file("journal.txt");
        messages = scratch.file("messages.log");
        // Created empty, so temporaryDirectoryIsEmpty can show that no temporary option file
        // outlives a conversion.
        temporaryDirectory = scratch.file("tmp");
        fs::create_directory(temporaryDirectory);

        // Routes the translator's journal and the host messages into the scratch directory; most
        // tests compare the whole journal line by line.
        setEnvironment("SPAX_STANDIN_JOURNAL", journal);
        setEnvironment("SLVCORE_MESSAGE_LOG", messages);
        test_support::setTemporaryDirectory(temporaryDirectory);
        // Environment variables persist for the whole process, and other tests set these two, so
        // each test clears them before it starts.
        unsetEnvironment("SPAX_STANDIN_THROW");
        unsetEnvironment("SPAX_STANDIN_CONVERT_RESULT");

        // Each test starts as a fresh host: no progress function installed.
        SPAXProgressReport_fct = nullptr;
        // The counters are globals that outlive each test, so they are reset together with the
        // installed progress function.
        gFirstCalls = 0;
        gSecondCalls = 0;

        // The two models hold different text, so reading a target afterwards shows which source
        // Convert copied from, or that the target was left alone.
        model = scratch.file("part.igs");
        parasolid = scratch.file("part.x_t");
        writeFile(model, "IGES model");
        writeFile(parasolid, "Parasolid model");
        // Called in every SetUp, so each test starts with the catalogue filled whatever the
        // earlier tests did.
        VxInitializeMaps();
    }

    Lines journalLines() const { return readLines(journal); }
    Lines messageLines() const { return readLines(messages); }
    // Temporary files left behind by a conversion.
    bool temporaryDirectoryIsEmpty() const { return fs::is_empty(temporaryDirectory); }
    // The journal with each temporary file name, random by design, replaced
    // by "<temporary>".
    Lines journalWithoutTemporaryNames() const {
        // Appending an empty element adds a trailing separator, so the prefix matches only paths
        // inside the temporary directory and not a sibling such as tmp2.
        const std::string prefix = (fs::path(temporaryDirectory) / "").string();
        Lines lines = journalLines();
        for (std::string& line : lines) {
            // Searches again from the start after each replacement; this ends because
            // "<temporary>" holds no separator. A name runs to the next tab or to the line end, so
            // "SPAIOptions::Load\t<path>\tA=1" keeps its option arguments.
            for (auto at = line.find(prefix); at != std::string::npos; at = line.find(prefix)) {
                const auto end = line.find('\t', at);
                line.replace(at, end == std::string::npos ? std::string::npos : end - at,
                             "<temporary>");
            }
        }
        return lines;
    }

    // A label for SCOPED_TRACE, so loops over both directions report which one failed.
    struct NamedConversion {
        const char* label;
        std::function<int()> run;
    };
    // Both conversions: the IGES model into Parasolid with `intoOptions`, and
    // the Parasolid model out into STEP with `outOfOptions`, each with `log`
    // ("" for none).
    std::vector<NamedConversion> bothConversions(const std::string& intoOptions,
                                                 const std::string& outOfOptions,
                                                 const std::string& log) const {
        // The step path is computed once and copied into the lambda, but model, parasolid and
        // scratch are reached through the captured this, so the returned lambdas must not outlive
        // the fixture.
        const std::string step = scratch.file("part.stp");
        return {
            {"into Parasolid",
             [=, this] {
                 // The final 1 is the hidden-entities flag, so this direction adds
                 // TranslateHiddenEntities as true.
                 return VxConvertToParasolid(text(model), VX_IGES, text(parasolid),
                                             text(intoOptions), text(log), 1);
             }},
            {"out of Parasolid",
             [=, this] {
                 return VxConvertFromParasolid(text(parasolid), text(step), VX_STEP,
                                               text(outOfOptions), text(log));
             }},
        };
    }

    // The master options file, with "topdir" leading to it until the test ends.
    vexlan_test::MasterOptionsFixture master{kMasterFile};
    // A reference into master, so master has to be declared before it: members are initialised in
    // declaration order, and the other order would bind to an object not yet constructed.
    const vexlan_test::ScratchDirectory& scratch = master.directory();
    std::string journal;
    std::string messages;
    std::string temporaryDirectory;
    std::string model;
    std::string parasolid;
};

// The translator operations a conversion performs, assembled from its parts.
struct Expected {
    std::string source, sourceType, target, targetType;
    // Set only by intoParasolid; the three unit operations, each with the value 7, then sit
    // between the converter's construction and the two SetType lines.
    bool unit = false;
    Lines optionFile; // operations of an applied option file
    // Each entry is "Name\tkind\tvalue", exactly as the journal writes an SPAIOptions::Add line.
    Lines fixedOptions;
    // Empty means no log: SPAIFile is still constructed, with an empty name, but StartLog and
    // StopLog are left out.
    std::string log;

    // Builds the full journal in the expected order: the two documents, the converter, the
    // optional unit, both types, any option file, the fixed options, the log file, the progress
    // callback and Convert, followed by the releases.
    Lines journal() const {
        Lines lines = {"SPAIDocument\t" + source, "SPAIDocument\t" + target, "SPAIConverter"};
        if (unit) {
            lines.push_back("SPAIUnit\t7");
            lines.push_back("SPAIDocument::SetUnit\t" + target + "\t7");
            lines.push_back("~SPAIUnit");
        }
        lines.push_back("SPAIDocument::SetType\t" + source + "\t" + sourceType);
        lines.push_back("SPAIDocument::SetType\t" + target + "\t" + targetType);
        lines.insert(lines.end(), optionFile.begin(), optionFile.end());
        lines.push_back("SPAIOptions");
        std::string appended = "SPAIConverter::AppendOptions";
        for (const std::string& option : fixedOptions) {
            lines.push_back("SPAIOptions::Add\t" + option);
            // "Name\tkind\tvalue" is appended as "Name=kind:value"
            std::string entry = option;
            // Each replace finds the first tab that is still left, so "SaveMode\tint\t1" turns
            // into "SaveMode=int:1"; every option needs exactly two tabs.
            entry.replace(entry.find('\t'), 1, "=");
            entry.replace(entry.find('\t'), 1, ":");
            appended += "\t" + entry;
        }
        lines.push_back(appended);
        lines.push_back("SPAIFile\t" + log);
        if (!log.empty()) lines.push_back("SPAIConverter::StartLog\t" + log);
        // Always null here, because SetUp clears SPAXProgressReport_fct and the tests that install
        // a progress function never compare a whole journal.
        lines.push_back("SPAIConverter::SetProgressCallback\tnull");
        lines.push_back("SPAIConverter::Convert\t" + source + "\t" + target);
        if (!log.empty()) lines.push_back("SPAIConverter::StopLog\t" + log);
        // Released in reverse order of construction: log file, options, converter, then the target
        // document before the source.
        for (const std::string& release :
             {"~SPAIFile\t" + log, std::string("~SPAIOptions"), std::string("~SPAIConverter"),
              "~SPAIDocument\t" + target, "~SPAIDocument\t" + source})
            lines.push_back(release);
        return lines;
    }
};

// Only TranslateHiddenEntities varies between runs; it takes the text "true" or "false" to match
// the flag passed to VxConvertToParasolid.
Lines intoParasolidOptions(const char* hidden) {
    return {"SaveMode\tint\t1", std::string("TranslateHiddenEntities\tbool\t") + hidden,
            "TranslateAttributes\tbool\ttrue"};
}

// The fixed options of VxConvertFromParasolid, the same for every target format the tests use,
// from STEP to the types beyond the catalogue.
const Lines kOutOfParasolidOptions = {"OrganizationName\ttext\tQuarrin Works",
                                      "TranslateSolidBodies\tbool\ttrue"};

// hidden defaults to "false" because the tests that rely on it pass 0 as the flag.
Expected intoParasolid(const std::string& source, const std::string& sourceType,
                       const std::string& target, const char* hidden = "false") {
    Expected expected;
    expected.source = source;
    expected.sourceType = sourceType;
    expected.target = target;
    expected.targetType = "Parasolid";
    expected.unit = true;
    expected.fixedOptions = intoParasolidOptions(hidden);
    return expected;
}

Expected outOfParasolid(const std::string& source, const std::string& target,
                        const std::string& targetType) {
    Expected expected;
    expected.source = source;
    expected.sourceType = "Parasolid";
    expected.target = target;
    expected.targetType = targetType;
    expected.fixedOptions = kOutOfParasolidOptions;
    return expected;
}

// The operations of applying an option file through the temporary file
// `temporary`, which holds `options` ("name=value" each).
Lines appliedOptionFile(const std::string& temporary, const Lines& options) {
    // Each option follows the path after a tab, so an empty list leaves just the path on the Load
    // line and a bare SPAIConverter::SetOptions.
    std::string arguments;
    for (const std::string& option : options)
        arguments += "\t" + option;
    // The file object lives only around Load and is released before SetOptions; the options object
    // is released after it.
    return {"SPAIOptions",
            "SPAIFile\t" + temporary,
            "SPAIOptions::Load\t" + temporary + arguments,
            "~SPAIFile\t" + temporary,
            "SPAIConverter::SetOptions" + arguments,
            "~SPAIOptions"};
}

// ---------------------------------------------------------------------------
// The sequence of operations
// ---------------------------------------------------------------------------

TEST_F(Conversions, IntoParasolidPlainCase) {
    // Null options and null log still produce an SPAIFile with an empty name and its release, so
    // both show in the expected lines.
    EXPECT_EQ(VxConvertToParasolid(text(model), VX_IGES, text(parasolid), nullptr, nullptr, 0), 1);
    const Lines expected = {
        "SPAIDocument\t" + model,
        "SPAIDocument\t" + parasolid,
        "SPAIConverter",
        "SPAIUnit\t7",
        "SPAIDocument::SetUnit\t" + parasolid + "\t7",
        "~SPAIUnit",
        "SPAIDocument::SetType\t" + model + "\tIGES",
        "SPAIDocument::SetType\t" + parasolid + "\tParasolid",
        "SPAIOptions",
        "SPAIOptions::Add\tSaveMode\tint\t1",
        "SPAIOptions::Add\tTranslateHiddenEntities\tbool\tfalse",
        "SPAIOptions::Add\tTranslateAttributes\tbool\ttrue",
        "SPAIConverter::AppendOptions\tSaveMode=int:1\tTranslateHiddenEntities=bool:false"
        "\tTranslateAttributes=bool:true",
        "SPAIFile\t",
        "SPAIConverter::SetProgressCallback\tnull",
        "SPAIConverter::Convert\t" + model + "\t" + parasolid,
        "~SPAIFile\t",
        "~SPAIOptions",
        "~SPAIConverter",
        "~SPAIDocument\t" + parasolid,
        "~SPAIDocument\t" + model,
    };
    EXPECT_EQ(journalLines(), expected);
    // The target now holds the source's text, which shows that Convert ran on exactly these two
    // paths.
    EXPECT_EQ(readFile(parasolid), "IGES model");
    EXPECT_TRUE(messageLines().empty());
}

TEST_F(Conversions, OutOfParasolidPlainCase) {
    const std::string step = scratch.file("part.stp");
    // Empty strings are treated like null here: no option-file operations appear, and SPAIFile
    // again gets an empty name.
    EXPECT_EQ(VxConvertFromParasolid(text(parasolid), text(step), VX_STEP, text(""), text("")), 1);
    const Lines expected = {
        "SPAIDocument\t" + parasolid,
        "SPAIDocument\t" + step,
        "SPAIConverter",
        "SPAIDocument::SetType\t" + parasolid + "\tParasolid",
        "SPAIDocument::SetType\t" + step + "\tSTEP",
        "SPAIOptions",
        "SPAIOptions::Add\tOrganizationName\ttext\tQuarrin Works",
        "SPAIOptions::Add\tTranslateSolidBodies\tbool\ttrue",
        "SPAIConverter::AppendOptions\tOrganizationName=text:Quarrin Works"
        "\tTranslateSolidBodies=bool:true",
        "SPAIFile\t",
        "SPAIConverter::SetProgressCallback\tnull",
        "SPAIConverter::Convert\t" + parasolid + "\t" + step,
        "~SPAIFile\t",
        "~SPAIOptions",
        "~SPAIConverter",
        "~SPAIDocument\t" + step,
        "~SPAIDocument\t" + parasolid,
    };
    EXPECT_EQ(journalLines(), expected);
    EXPECT_EQ(readFile(step), "Parasolid model");
    EXPECT_TRUE(messageLines().empty());
}

TEST_F(Conversions, OptionFileIsAppliedBeforeTheFixedOptionsAndItsTemporaryFileRemoved) {
    const std::string readerFile = scratch.file("reader.opt");
    // UnknownToMaster has no entry in the master [IGES-R] section and is dropped. ReadLayers=0
    // replaces the master's 1 and Tolerance keeps 0.01, so the applied set is Tolerance=0.01,
    // ReadLayers=0, in the master's order.
    writeFile(readerFile, "[IGES-R]\nReadLayers=0\nUnknownToMaster=5\n");
    ASSERT_EQ(
        VxConvertToParasolid(text(model), VX_IGES, text(parasolid), text(readerFile), nullptr, 1),
        1);
    Lines lines = journalLines();
    // The temporary name is random, so it is read back from the journal and then built into the
    // expected lines.
    const std::string temporary = temporaryOptionFile(lines);
    EXPECT_EQ(fs::path(temporary).parent_path(), fs::path(temporaryDirectory))
        << "the name comes from the host core library";
    // The flag passed was 1, so TranslateHiddenEntities is expected as true.
    Expected into = intoParasolid(model, "IGES", parasolid, "true");
    into.optionFile = appliedOptionFile(temporary, {"Tolerance=0.01", "ReadLayers=0"});
    EXPECT_EQ(lines, into.journal());
    EXPECT_TRUE(temporaryDirectoryIsEmpty());

    // Out of Parasolid, with a file whose header names another format and
    // direction: it is applied all the same, and the organisation name that
    // follows it is still the fixed one.
    fs::remove(journal);
    const std::string writerFile = scratch.file("writer.opt");
    // The \r\n line end must not reach the value, which is applied as Author=Someone. WriteSchema
    // comes from the master [STEP-W] section even though the target is VDA.
    writeFile(writerFile, "[STEP-W]\nAuthor=Someone\r\n");
    const std::string vda = scratch.file("part.vda");
    ASSERT_EQ(VxConvertFromParasolid(text(parasolid), text(vda), VX_VDA, text(writerFile), nullptr),
              1);
    lines = journalLines();
    Expected outOf = outOfParasolid(parasolid, vda, "VDA");
    outOf.optionFile =
        appliedOptionFile(temporaryOptionFile(lines), {"WriteSchema=AP214", "Author=Someone"});
    EXPECT_EQ(lines, outOf.journal());
    EXPECT_TRUE(temporaryDirectoryIsEmpty());
    EXPECT_TRUE(messageLines().empty());
}

TEST_F(Conversions, MissingOptionFileStillRunsTheConversion) {
    ASSERT_EQ(VxConvertToParasolid(text(model), VX_IGES, text(parasolid),
                                   text(scratch.file("missing.opt")), nullptr, 0),
              1);
    const Lines lines = journalLines();
    Expected into = intoParasolid(model, "IGES", parasolid);
    // A missing file still gives all six option-file operations, with no options loaded, and the
    // conversion then runs as usual.
    into.optionFile = appliedOptionFile(temporaryOptionFile(lines), {});
    EXPECT_EQ(lines, into.journal());
    EXPECT_TRUE(temporaryDirectoryIsEmpty());
}

// When an option file leaves no options to apply, the conversion goes on and
// the translator decides its result, but the host hears of it once, at
// level 1, with the file and the reason. A temporary option file that
// cannot be written is not loaded at all: the empty set it would give would
// replace whatever the converter holds.
TEST_F(Conversions, OptionsThatAreNotAppliedAreReportedOnceWithTheFileAndWhy) {
    using vexlan_test::ScopedEnvironment;
    struct Case {
        const char* what;
        const char* content;               // null: the option file does not exist
        std::optional<std::string> topdir; // the master options file is found there
        // When true, the temporary directory points at a folder that does not exist, so no
        // temporary option file can be made.
        bool temporaryFolderMissing;
        // Searched for anywhere in the message, after the fixed opening that the loop checks
        // separately.
        std::string reason;
    };
    // Ends in a separator, as topdir needs; the second row passes the same directory without one.
    const std::string masterTopdir = scratch.withSeparator();
    const std::string masterFile = masterTopdir + vexlan_test::kMasterLocation;
    // The master file has an [IGES-R] section but no [VDA-R] section, which the fourth row relies
    // on. Each row breaks one link between the user file, topdir, the master file and the
    // temporary file.
    const Case cases[] = {
        {"topdir unset", "[IGES-R]\nReadLayers=0\n", std::nullopt, false,
         "\"topdir\" is not set, so the master options file cannot be found"},
        {"topdir without its separator", "[IGES-R]\nReadLayers=0\n", scratch.withoutSeparator(),
         false, "\"topdir\" must end with a path separator"},
        {"no master options file", "[IGES-R]\nReadLayers=0\n", masterTopdir + "nowhere/", false,
         "the master options file " + masterTopdir + "nowhere/" + vexlan_test::kMasterLocation +
             " cannot be read ("},
        {"no section for the header's format and direction", "[VDA-R]\nReadLayers=0\n",
         masterTopdir, false, "the master options file " + masterFile + " has no section [VDA-R]"},
        {"user file missing", nullptr, masterTopdir, false, "it cannot be read ("},
        {"user file without a header", "ReadLayers=0\n", masterTopdir, false,
         "it has no header line"},
        {"header without a direction", "[IGES]\nReadLayers=0\n", masterTopdir, false,
         "its header line [IGES] names no direction"},
        {"header naming no known format", "[iges-R]\nReadLayers=0\n", masterTopdir, false,
         "its header line [iges-R] names no known format"},
        {"temporary option file cannot be written", "[IGES-R]\nReadLayers=0\n", masterTopdir, true,
         "no temporary file could be made"},
    };
    const std::string optionFile = scratch.file("user.opt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removed first, so a row with null content really has no file, whatever an earlier row
        // wrote.
        fs::remove(optionFile);
        if (c.content != nullptr) writeFile(optionFile, c.content);
        // Declared inside the loop body, so its lifetime covers just this row; nullopt stands for
        // an unset topdir.
        ScopedEnvironment topdir("topdir", c.topdir);
        if (c.temporaryFolderMissing) test_support::setTemporaryDirectory(scratch.file("missing"));
        for (const auto& conversion : bothConversions(optionFile, optionFile, "")) {
            SCOPED_TRACE(conversion.label);
            fs::remove(journal);
            fs::remove(messages);
            // Every row still converts and returns 1, because a problem with the option file never
            // stops the conversion.
            EXPECT_EQ(conversion.run(), 1) << "the translator decides";
            const Lines shown = messageLines();
            // Exactly one message per conversion, since the message log is removed before each
            // run.
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].rfind("1\tThe options of the option file " + optionFile +
                                         " were not applied: ",
                                     0),
                      0u)
                << shown[0];
            EXPECT_NE(shown[0].find(c.reason), std::string::npos) << shown[0];

            const Lines lines = journalLines();
            const auto has = [&](const std::string& operation) {
                return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
                    return line.rfind(operation, 0) == 0;
                });
            };
            // Load and SetOptions are left out only when no temporary file could be made; for
            // every other reason both still run.
            EXPECT_EQ(has("SPAIOptions::Load"), !c.temporaryFolderMissing);
            EXPECT_EQ(has("SPAIConverter::SetOptions"), !c.temporaryFolderMissing);
            EXPECT_TRUE(has("SPAIConverter::Convert"));
        }
        // Only the last row moves the temporary directory, so it is set back after each row for
        // the next one.
        test_support::setTemporaryDirectory(temporaryDirectory);
    }
}

TEST_F(Conversions, LogIsStartedBeforeAndStoppedAfterConvert) {
    const std::string log = scratch.file("convert.log");
    ASSERT_EQ(VxConvertToParasolid(text(model), VX_IGES, text(parasolid), nullptr, text(log), 0),
              1);
    Expected into = intoParasolid(model, "IGES", parasolid);
    into.log = log;
    EXPECT_EQ(journalLines(), into.journal());
    // The log file itself is read, so its content is checked and not only the StartLog and StopLog
    // lines in the journal.
    const std::string written = readFile(log);
    EXPECT_NE(written.find("translates no geometry"), std::string::npos) << written;
    EXPECT_NE(written.find("Log stopped."), std::string::npos) << written;

    fs::remove(journal);
    const std::string jt = scratch.file("part.jt");
    ASSERT_EQ(VxConvertFromParasolid(text(parasolid), text(jt), VX_JT, nullptr, text(log)), 1);
    Expected outOf = outOfParasolid(parasolid, jt, "JT");
    outOf.log = log;
    EXPECT_EQ(journalLines(), outOf.journal());
}

TEST_F(Conversions, HiddenEntitiesFlagIsAnyNonZeroValue) {
    for (const auto& [flag, value] :
         {std::pair{0, "false"}, {1, "true"}, {2, "true"}, {-1, "true"}}) {
        SCOPED_TRACE(flag);
        fs::remove(journal);
        VxConvertToParasolid(text(model), VX_IGES, text(parasolid), nullptr, nullptr, flag);
        const Lines lines = journalLines();
        EXPECT_NE(
            std::find(lines.begin(), lines.end(),
                      std::string("SPAIOptions::Add\tTranslateHiddenEntities\tbool\t") + value),
            lines.end());
    }
}

// ---------------------------------------------------------------------------
// Formats
// ---------------------------------------------------------------------------

TEST_F(Conversions, Format12CreatesNothingAndSendsNothing) {
    const std::string log = scratch.file("convert.log");
    const std::string options = scratch.file("reader.opt");
    writeFile(options, "[IGES-R]\nReadLayers=0\n");
    // VX_UNKNOWN is refused up front with 0. Unlike the types beyond the catalogue, no translator
    // object, message or log is created and no file changes.
    EXPECT_EQ(
        VxConvertToParasolid(text(model), VX_UNKNOWN, text(parasolid), text(options), text(log), 1),
        0);
    EXPECT_EQ(
        VxConvertFromParasolid(text(parasolid), text(model), VX_UNKNOWN, text(options), text(log)),
        0);
    EXPECT_FALSE(fs::exists(journal)) << "no translator object was created";
    EXPECT_FALSE(fs::exists(messages));
    EXPECT_FALSE(fs::exists(log));
    EXPECT_EQ(readFile(model), "IGES model");
    EXPECT_EQ(readFile(parasolid), "Parasolid model");
}

TEST_F(Conversions, FormatsBeyondTheCatalogueAreTypedEmptyAndTheTranslatorDecides) {
    // These types still create every translator object: SetType receives an empty type name, and
    // the translator's refusal becomes the result 0.
    for (int type : {13, -1, 1000}) {
        SCOPED_TRACE(type);
        fs::remove(journal);
        EXPECT_EQ(VxConvertToParasolid(text(model), type, text(parasolid), nullptr, nullptr, 0), 0);
        EXPECT_EQ(journalLines(), intoParasolid(model, "", parasolid).journal());

        fs::remove(journal);
        const std::string out = scratch.file("out.model");
        EXPECT_EQ(VxConvertFromParasolid(text(parasolid), text(out), type, nullptr, nullptr), 0);
        EXPECT_EQ(journalLines(), outOfParasolid(parasolid, out, "").journal());
    }
    EXPECT_TRUE(messageLines().empty()) << "a refusal by the translator is no error message";
}

// VX_PARASOLID is accepted as a source type and as a target type, and the content is copied
// through both times.
TEST_F(Conversions, ParasolidToParasolidIsNotRefused) {
    const std::string copy = scratch.file("copy.x_t");
    EXPECT_EQ(VxConvertToParasolid(text(parasolid), VX_PARASOLID, text(copy), nullptr, nullptr, 0),
              1);
    EXPECT_EQ(VxConvertFromParasolid(text(copy), text(model), VX_PARASOLID, nullptr, nullptr), 1);
    EXPECT_EQ(readFile(model), "Parasolid model");
}

// ---------------------------------------------------------------------------
// Results
// ---------------------------------------------------------------------------

TEST_F(Conversions, ConvertCodesFoldIntoThreeResultsWithoutMessages) {
    // Each code is handed to the translator through the environment. 0 gives 1, 0x2000003 gives
    // -1, and every other code listed gives 0, while the journal stays the same as in a successful
    // run.
    const struct {
        const char* code;
        int result;
    } cases[] = {
        {"0", 1}, {"0x2000003", -1}, {"0x3000006", 0}, {"0x1000001", 0}, {"1", 0}, {"-1", 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.code);
        setEnvironment("SPAX_STANDIN_CONVERT_RESULT", row.code);
        fs::remove(journal);
        EXPECT_EQ(VxConvertToParasolid(text(model), VX_IGES, text(parasolid), nullptr, nullptr, 0),
                  row.result);
        EXPECT_EQ(journalLines(), intoParasolid(model, "IGES", parasolid).journal());

        fs::remove(journal);
        const std::string igs = scratch.file("out.igs");
        EXPECT_EQ(VxConvertFromParasolid(text(parasolid), text(igs), VX_IGES, nullptr, nullptr),
                  row.result);
        EXPECT_EQ(journalLines(), outOfParasolid(parasolid, igs, "IGES").journal());
    }
    EXPECT_TRUE(messageLines().empty());
}

TEST_F(Conversions, TranslatorFailureGivesZeroWithoutMessage) {
    // The missing source makes the translator fail, so the result is 0 and the existing target
    // keeps its old content.
    EXPECT_EQ(VxConvertToParasolid(text(scratch.file("missing.igs")), VX_IGES, text(parasolid),
                                   nullptr, nullptr, 0),
              0);
    EXPECT_EQ(readFile(parasolid), "Parasolid model");
    EXPECT_TRUE(messageLines().empty());
}

// ---------------------------------------------------------------------------
// Exceptions
// ---------------------------------------------------------------------------

// The objects constructed and not yet released after the journal `lines`,
// as the destructor lines they will write, most recent first.
Lines pendingReleases(const Lines& lines) {
    // Replays the journal as a stack. A line without "::" is a construction and pushes the
    // destructor line it will write, a line starting with '~' must match the top and pop it, and
    // member calls are ignored. "SPAIFile\t/x" pushes "~SPAIFile\t/x", while "SPAIConverter"
    // pushes "~SPAIConverter".
    Lines live;
    for (const std::string& line : lines) {
        const std::string operation = line.substr(0, line.find('\t'));
        if (operation[0] == '~') {
            EXPECT_FALSE(live.empty());
            EXPECT_EQ(live.back(), line) << "released out of order";
            live.pop_back();
        } else if (operation.find("::") == std::string::npos) {
            const bool keepsPath = operation == "SPAIDocument" || operation == "SPAIFile";
            live.push_back("~" + (keepsPath ? line : operation));
        }
    }
    // Reversed, so the most recent construction comes first, in the order the destructors run.
    return Lines(live.rbegin(), live.rend());
}

TEST_F(Conversions, ThrowAtAnyOperationReleasesEverythingInReverseAndSendsOneMessage) {
    const std::string readerFile = scratch.file("reader.opt");
    const std::string writerFile = scratch.file("writer.opt");
    writeFile(readerFile, "[IGES-R]\nReadLayers=0\n");
    writeFile(writerFile, "[STEP-W]\nAuthor=Someone\n");
    const std::string log = scratch.file("convert.log");
    for (const auto& conversion : bothConversions(readerFile, writerFile, log)) {
        SCOPED_TRACE(conversion.label);
        unsetEnvironment("SPAX_STANDIN_THROW");
        fs::remove(journal);
        // A clean reference run with both option files and the log, so the loop below can throw at
        // every operation it contains.
        ASSERT_EQ(conversion.run(), 1);
        const Lines reference = journalWithoutTemporaryNames();
        EXPECT_TRUE(pendingReleases(reference).empty());
        for (const char* operation :
             {"SPAIOptions::Load\t", "SPAIConverter::StartLog\t", "SPAIConverter::StopLog\t"})
            ASSERT_TRUE(
                std::any_of(reference.begin(), reference.end(),
                            [&](const std::string& line) { return line.rfind(operation, 0) == 0; }))
                << "the reference run covers " << operation;

        // Each non-destructor line becomes one throw point, named by its operation and how often
        // that operation has occurred so far. The second "SPAIDocument" line gives
        // "SPAIDocument#2", so the throw hits the target document and not the source.
        for (std::size_t at = 0; at < reference.size(); ++at) {
            const std::string operation = reference[at].substr(0, reference[at].find('\t'));
            if (operation[0] == '~') continue; // destructors never throw
            const auto calls = std::count_if(
                reference.begin(), reference.begin() + at + 1, [&](const std::string& line) {
                    return line.substr(0, line.find('\t')) == operation;
                });
            const std::string setting = operation + "#" + std::to_string(calls);
            SCOPED_TRACE(setting);
            setEnvironment("SPAX_STANDIN_THROW", setting);
            fs::remove(journal);
            fs::remove(messages);

            // Whichever operation throws, the result is 0 and the single level-2 message is sent.
            EXPECT_EQ(conversion.run(), 0);
            EXPECT_EQ(messageLines(), Lines{kErrorMessage});
            const Lines prefix(reference.begin(), reference.begin() + at + 1);
            // A constructor that throws has written its own line but will write no destructor, so
            // that line is left out of the pending releases. An object whose member call throws is
            // still released.
            const bool failedConstruction =
                operation.find("::") == std::string::npos; // the object never came to be
            Lines expected = prefix;
            const Lines releases = pendingReleases(
                failedConstruction ? Lines(prefix.begin(), prefix.end() - 1) : prefix);
            expected.insert(expected.end(), releases.begin(), releases.end());
            EXPECT_EQ(journalWithoutTemporaryNames(), expected);
            EXPECT_TRUE(temporaryDirectoryIsEmpty()) << "no temporary option file is left";
        }
    }
}

// ---------------------------------------------------------------------------
// Progress
// ---------------------------------------------------------------------------

TEST_F(Conversions, NullProgressFunctionKeepsTheOneInstalledBefore) {
    // The cast matches the void* parameter of VxSetProgressCallback; the null call that follows
    // leaves firstProgress installed.
    VxSetProgressCallback(reinterpret_cast<void*>(&firstProgress));
    VxSetProgressCallback(nullptr);
    ASSERT_EQ(VxConvertToParasolid(text(model), VX_IGES, text(parasolid), nullptr, nullptr, 0), 1);
    EXPECT_GE(gFirstCalls, 2);
    const Lines lines = journalLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "SPAIConverter::SetProgressCallback\tset"),
              lines.end());
}

TEST_F(Conversions, NextConversionUsesTheLastProgressFunctionInstalled) {
    VxSetProgressCallback(reinterpret_cast<void*>(&firstProgress));
    VxSetProgressCallback(reinterpret_cast<void*>(&secondProgress));
    ASSERT_EQ(VxConvertFromParasolid(text(parasolid), text(model), VX_IGES, nullptr, nullptr), 1);
    // The earlier function is replaced, not chained, so it is never called.
    EXPECT_EQ(gFirstCalls, 0);
    EXPECT_GE(gSecondCalls, 2);
}

TEST_F(Conversions, ProgressFunctionThatAsksToStopGivesMinusOne) {
    VxSetProgressCallback(reinterpret_cast<void*>(&stopAtOnce));
    EXPECT_EQ(VxConvertToParasolid(text(model), VX_IGES, text(parasolid), nullptr, nullptr, 0), -1);
    EXPECT_EQ(VxConvertFromParasolid(text(parasolid), text(model), VX_IGES, nullptr, nullptr), -1);
    // A stop leaves both files exactly as they were and sends no message.
    EXPECT_EQ(readFile(parasolid), "Parasolid model");
    EXPECT_EQ(readFile(model), "IGES model");
    EXPECT_TRUE(messageLines().empty());
}

} // namespace

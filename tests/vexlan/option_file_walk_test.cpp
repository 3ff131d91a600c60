// The walk through a user option file: what each line is to the library,
// and that the walk finds the very entries the library applies.
#include "option_test_support.h"
#include "test_support.h"
#include "vexlan/vexlan.h"
#include "vexlan/vexlan_options.h"
#include "vexlan_option_reader/option_file_walk.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using vexlan::option_reader::LineRole;
using vexlan::option_reader::OptionFileHeader;
using vexlan::option_reader::OptionFileLine;

// The catalogue's names of the few formats the cases use.
class Recorder final : public vexlan::option_reader::OptionFileWalker {
public:
    // Only IGES and STEP count as format tokens, and each one's name is the token itself. Any
    // other token yields an empty name, which is how "[ - ]" in the cases yields an empty sought
    // header.
    std::string formatName(const std::string& token) override {
        return token == "IGES" || token == "STEP" ? token : "";
    }
    // Every reported header is kept, so a case can check that exactly one came and compare all its
    // fields.
    void header(const OptionFileHeader& header) override {
        headers.push_back({header.number, std::string(header.text), header.tokens,
                           header.formatName, header.reader, header.sought});
    }
    // Records every line's role, the number of each line flagged as the header, and the name and
    // value of each entry.
    void line(const OptionFileLine& line) override {
        roles.push_back(line.role);
        if (line.header) headerLines.push_back(line.number);
        if (line.role == LineRole::Entry) entries.emplace_back(line.name, line.value);
        // Because the role is pushed first, this holds only if lines are numbered from 1 and
        // reported once each, in file order, with no gaps.
        EXPECT_EQ(line.number, roles.size());
    }

    // Mirrors the walk's header as owned strings; the defaulted == lets a whole header be checked
    // in one EXPECT_EQ.
    struct Header {
        std::size_t number;
        std::string text;
        std::vector<std::string> tokens;
        std::string formatName;
        bool reader;
        std::string sought;
        bool operator==(const Header&) const = default;
    };
    std::vector<Header> headers;
    std::vector<std::size_t> headerLines;
    std::vector<LineRole> roles;
    std::vector<std::pair<std::string, std::string>> entries;
};

struct WalkCase {
    const char* what;
    std::string bytes;
    std::vector<LineRole> roles;
    // The sought text is what the walk reports as the exact header it looks for; "" means it looks
    // for none.
    std::string sought; // "-" when the file has no header line
};

// Each case feeds its bytes to the walk and compares the role reported for every line, in order,
// with the expected list. When a header exists, it also checks that one header was reported and
// that its number is the one line flagged as the header.
TEST(OptionFileWalk, TellsWhatEachLineIsToTheLibrary) {
    using enum LineRole;
    // In the first case, lines before "[IGES-R]" are BeforeHeader, "x" is Other, "=1" is NoEntry,
    // "[IGES-W]" closes the section and anything after it is Unread. In the "not exact" case, no
    // line equals "[IGES-R]" ("[IGES-R] " has a trailing space), so every line stays Searching. A
    // lower-case "r" is not reader, so "[STEP-r]" seeks "[STEP-W]".
    const WalkCase cases[] = {
        {"a file as meant",
         "! note\n\n[IGES-R]\r\nTolerance=1\n! c\n\nx\n=1\n[IGES-W]\nAuthor=a\n",
         {BeforeHeader, BeforeHeader, Opening, Entry, Comment, Empty, Other, NoEntry, Closing,
          Unread},
         "[IGES-R]"},
        {"a header that is not exact", "[ IGES - R ]\nTolerance=1\n[IGES-R] \n",
         {Searching, Searching, Searching}, "[IGES-R]"},
        {"the exact header further down", "[IGES - R]\nA=1\n! [IGES-R]\n[IGES-R]\nB=2\n",
         {Searching, Searching, Comment, Opening, Entry}, "[IGES-R]"},
        {"a comment holding a bracket is the header", "! for [STEP-W]\n[STEP-W]\nA=1\n",
         {Comment, Searching, Searching}, "[-W]"},
        {"no direction: nothing is read", "[IGES]\nTolerance=1\n", {Unread, Unread}, ""},
        {"no token at all", "[ - ]\nA=1\n", {Unread, Unread}, ""},
        {"no header line", "A=1\n! x\n", {BeforeHeader, BeforeHeader}, "-"},
        {"only R is reader", "[STEP-r]\nA=1\n", {Searching, Searching}, "[STEP-W]"},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder recorder;
        vexlan::option_reader::walkUserOptionBytes(c.bytes, recorder);
        EXPECT_EQ(recorder.roles, c.roles);
        // The "-" marker needs its own branch because such a file must report no header and flag
        // no line.
        if (c.sought == "-") {
            EXPECT_TRUE(recorder.headers.empty());
            EXPECT_TRUE(recorder.headerLines.empty());
            continue;
        }
        ASSERT_EQ(recorder.headers.size(), 1u);
        EXPECT_EQ(recorder.headers[0].sought, c.sought);
        ASSERT_EQ(recorder.headerLines.size(), 1u);
        EXPECT_EQ(recorder.headerLines[0], recorder.headers[0].number);
    }
}

TEST(OptionFileWalk, GivesTheHeaderAsTheLibraryTakesIt) {
    Recorder recorder;
    vexlan::option_reader::walkUserOptionBytes("text\n[ IGES-R-extra]\n", recorder);
    ASSERT_EQ(recorder.headers.size(), 1u);
    EXPECT_EQ(recorder.headers[0], (Recorder::Header{2, "[ IGES-R-extra]",
                                                     {"IGES", "R", "extra"}, "IGES", true,
                                                     "[IGES-R]"}));
}

TEST(OptionFileWalk, GivesLinesAsReadAndTheirLengthAsWritten) {
    const std::string longValue(600, '5');
    struct Line {
        std::string text;
        std::size_t written;
        std::string name;
        std::string value;
        bool operator==(const Line&) const = default;
    };
    struct Lines final : vexlan::option_reader::OptionFileWalker {
        // Every token is taken as its own format name here, so the header line is treated as a
        // header.
        std::string formatName(const std::string& token) override { return token; }
        void header(const OptionFileHeader&) override {}
        void line(const OptionFileLine& line) override {
            seen.push_back({std::string(line.text), line.writtenLength, std::string(line.name),
                            std::string(line.value)});
        }
        std::vector<Line> seen;
    } lines;
    // The CR of each CRLF is not part of the read text. Even the line before the header is split
    // into a name and a value.
    vexlan::option_reader::walkUserOptionBytes(
        "Before=header\r\n[IGES-R]\nTolerance=" + longValue + "\r\na=b=c\n", lines);
    // The Tolerance line is 610 characters as written (10 + 600), but the text is cut to 511 and
    // its value to 501. In "a=b=c", the value ends at the second '='.
    const std::vector<Line> expected = {
        {"Before=header", 13, "Before", "header"},
        {"[IGES-R]", 8, "", ""},
        {"Tolerance=" + longValue.substr(0, 501), 610, "Tolerance", longValue.substr(0, 501)},
        {"a=b=c", 5, "a", "b"},
    };
    EXPECT_EQ(lines.seen, expected);
}

// The entries the walk finds inside the section are the values the library
// applies from the same file.
TEST(OptionFileWalk, FindsTheEntriesTheLibraryApplies) {
    vexlan_test::MasterOptionsFixture master(
        "[IGES-R]\nTolerance=0.01\nReadLayers=1\nReadColors=1\n[IGES-W]\nAuthor=\n");
    test_support::ScratchDirectory scratch;
    const std::string path = scratch.file("user.opt");
    // "Tolerance=9" stands before the header and "ReadColors=0" after the section, so neither is
    // found. The later "Tolerance=0.7" replaces 0.5 in the map. "Not=1" is still an entry, even
    // though the master file has no such option.
    const std::string bytes = "Tolerance=9\n[IGES-R]\nTolerance=0.5\nNot=1\nReadLayers=0\n"
                              "Tolerance=0.7\n[IGES-W]\nReadColors=0\n";
    test_support::writeFile(path, bytes);

    struct Entries final : vexlan::option_reader::OptionFileWalker {
        // Maps the token through the library's own catalogue, name to type and back to name. The
        // mutable copy supplies the char* that is passed; an empty result means the catalogue
        // gives no name.
        std::string formatName(const std::string& token) override {
            std::string name = token;
            const char* display =
                VxGetGeometryNameFromType(VxGetGeometryTypeFromName(name.data()));
            return display == nullptr ? "" : display;
        }
        void header(const OptionFileHeader&) override {}
        void line(const OptionFileLine& line) override {
            if (line.role == LineRole::Entry) values[std::string(line.name)] = line.value;
        }
        std::map<std::string, std::string> values;
    } walked;
    ASSERT_TRUE(vexlan::option_reader::walkUserOptionFile(path, walked));
    EXPECT_EQ(walked.values, (std::map<std::string, std::string>{
                                 {"Tolerance", "0.7"}, {"Not", "1"}, {"ReadLayers", "0"}}));

    // The library applies only the master's three IGES-R options, in the master's order. "Not" is
    // absent from the master and so never counted.
    VexlanOptions options(path, false);
    char** names = nullptr;
    char** values = nullptr;
    char** details = nullptr;
    ASSERT_TRUE(options.GetOptionData(&names, &values, &details));
    ASSERT_EQ(options.GetOptionCount(), 3u);
    // The last Tolerance in the section wins for the library as it does for the walk: 0.7.
    EXPECT_EQ(values[0], walked.values["Tolerance"]);
    EXPECT_EQ(values[1], walked.values["ReadLayers"]);
    EXPECT_STREQ(values[2], "1") << "ReadColors stands after the section";
    test_support::releaseOptionArrays(names, values, details,
                                      static_cast<int>(options.GetOptionCount()));

    // A file that does not exist makes the walk return false.
    EXPECT_FALSE(vexlan::option_reader::walkUserOptionFile(scratch.file("missing.opt"), walked));
}

} // namespace

// Reading option files a block at a time: lines that run across the joints
// between blocks, lines passed over unread, several sections in one pass,
// and finding options by name.
#include "option_byte_source.h"
#include "option_line_reader.h"
#include "option_name_index.h"
#include "option_section_reader.h"
#include "option_test_support.h"
#include "vexlan/vexlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using vexlan::detail::kMaxOptionLineLength;
using vexlan::detail::OptionLineReader;
using vexlan::detail::OptionMemorySource;
using vexlan::detail::OptionSection;
using Lines = std::vector<std::string>;

// Block sizes that put joints everywhere: inside line ends, right before
// and after a carriage return, inside long lines; and the real size.
const std::size_t kBlockSizes[] = {1,   2,   3,   5,   7,   64,
                                   509, 510, 511, 512, 513, OptionLineReader::kBlockSize};

// Collects every line the reader hands out for these bytes, read in blocks of the given size,
// copied into strings so they can be compared once reading ends.
Lines readAllLines(std::string_view bytes, std::size_t blockSize) {
    OptionMemorySource source(bytes);
    OptionLineReader reader(source, blockSize);
    Lines lines;
    std::string_view line;
    while (reader.next(line))
        lines.emplace_back(line);
    return lines;
}

// Bytes of a file and the lines a reader hands out of them.
struct LinesCase {
    const char* what;
    std::string bytes;
    Lines expected;
};

TEST(OptionBlockReader, LinesAreTheSameWhereverTheBlocksJoin) {
    // A line of exactly kMaxOptionLineLength bytes, the longest kept whole; a longer line comes
    // out cut to this length.
    const std::string full(kMaxOptionLineLength, 'x');
    // A CR is dropped only when an LF follows it. A last line needs no line feed. A line over the
    // limit is cut and the rest of it dropped. NUL and 8-bit bytes are ordinary bytes.
    const LinesCase cases[] = {
        {"nothing at all", "", {}},
        {"plain lines, last without a line feed", "a\nbc\n\ndef", {"a", "bc", "", "def"}},
        {"CR LF line ends", "ab\r\ncd\r\n", {"ab", "cd"}},
        {"only the CR before the LF is dropped", "a\r\r\n\rb\r", {"a\r", "\rb\r"}},
        {"exactly the limit", full + "\nb", {full, "b"}},
        {"the limit, then CR LF", full + "\r\nb", {full, "b"}},
        {"one under the limit, then CR LF", full.substr(1) + "\r\nb", {full.substr(1), "b"}},
        {"a CR at the limit that no LF follows is cut", full + "\ry\n", {full}},
        {"far over the limit, rest never a line",
         full + std::string(3000, 'y') + "\r\n[b]\n",
         {full, "[b]"}},
        {"long last line without a line feed", full + std::string(700, 'y'), {full}},
        {"NUL and 8-bit bytes",
         std::string("a\0b\n\xE9\xFF\n", 7),
         {std::string("a\0b", 3), "\xE9\xFF"}},
    };
    for (const LinesCase& c : cases) {
        // Every case goes through every block size: the lines must not depend on where the joints
        // fall.
        for (const std::size_t blockSize : kBlockSizes) {
            SCOPED_TRACE(std::string(c.what) + ", blocks of " + std::to_string(blockSize));
            EXPECT_EQ(readAllLines(c.bytes, blockSize), c.expected);
        }
    }
}

// A cut line is told by its length as written, which the reader counts
// wherever the blocks join; the line end (a CR before the LF included) is
// no part of it.
TEST(OptionBlockReader, KnowsHowLongEachLineIsAsWritten) {
    const std::string full(kMaxOptionLineLength, 'x');
    // The limit is 511, as the expected lengths show. full plus y gives 512; full plus CR and y
    // gives 513, since a CR with no LF after it counts; full plus 3000 y gives 3511; and 511 + 700
    // + the final lone CR gives 1212.
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::size_t> lengths;
    } cases[] = {
        {"short lines, CR LF, a last line without a line feed", "ab\r\n\nc\rd\ne", {2, 0, 3, 1}},
        {"the limit, with either line end", full + "\n" + full + "\r\n", {511, 511}},
        {"one over the limit", full + "y\n", {512}},
        {"a CR at the limit that no LF follows", full + "\ry\n", {513}},
        {"far over the limit, with CR LF", full + std::string(3000, 'y') + "\r\nz", {3511, 1}},
        {"a long last line without a line feed", full + std::string(700, 'y') + "\r", {1212}},
    };
    for (const auto& c : cases) {
        for (const std::size_t blockSize : kBlockSizes) {
            SCOPED_TRACE(std::string(c.what) + ", blocks of " + std::to_string(blockSize));
            OptionMemorySource source(c.bytes);
            OptionLineReader reader(source, blockSize);
            std::vector<std::size_t> lengths;
            std::string_view line;
            while (reader.next(line)) {
                // writtenLength belongs to the line just handed out. The view holds at most the
                // limit, so its size is the smaller of the two.
                lengths.push_back(reader.writtenLength());
                EXPECT_EQ(line.size(), std::min(reader.writtenLength(), kMaxOptionLineLength));
            }
            EXPECT_EQ(lengths, c.lengths);
        }
    }
}

TEST(OptionBlockReader, PassesOverLinesToOneThatBeginsWithAByte) {
    const std::string full(kMaxOptionLineLength, 'x');
    // The lines expected are those left after passing over.
    const LinesCase cases[] = {
        {"the first line already begins with it", "[a]\nb\n", {"[a]", "b"}},
        {"after other lines", "x=[1]\n\n! [c]\n[a]\nb\n", {"[a]", "b"}},
        {"a bracket inside a line does not begin one", "ab[c\nd [e\n[f\n", {"[f"}},
        {"after a CR LF line end", "a\r\n[b]\r\n", {"[b]"}},
        {"a bracket in the skipped rest of a long line", full + "[x]\n[y]\n", {"[y]"}},
        {"none: nothing is left", "a\nb[\n", {}},
        {"none in an empty file", "", {}},
    };
    for (const LinesCase& c : cases) {
        for (const std::size_t blockSize : kBlockSizes) {
            SCOPED_TRACE(std::string(c.what) + ", blocks of " + std::to_string(blockSize));
            OptionMemorySource source(c.bytes);
            OptionLineReader reader(source, blockSize);
            // Passes over whole lines until one whose first byte matches, which next then returns.
            // A bracket inside a line, or in the dropped rest of an over-long line, does not
            // count; with no match, nothing is left.
            reader.skipToLineBeginningWith('[');
            Lines rest;
            std::string_view line;
            while (reader.next(line))
                rest.emplace_back(line);
            EXPECT_EQ(rest, c.expected);
        }
    }
}

// The names and values an OptionSection fills, compared whole against the reference reading.
struct Section {
    std::vector<std::string> names;
    std::vector<std::string> values;
    bool operator==(const Section&) const = default;
};

// The reference: each section read alone from the start, given every line.
Section readAlone(const std::string& bytes, const std::string& header) {
    Section read;
    OptionSection section(header, read.names, read.values);
    std::istringstream in(bytes);
    // The reference feeds every line from the stream-based readOptionLine to take, with no block
    // size involved.
    for (std::string line; vexlan::detail::readOptionLine(in, line);)
        section.take(line);
    return read;
}

TEST(OptionBlockReader, ReadsSeveralSectionsInOnePassAsIfEachWereReadAlone) {
    const std::string full(kMaxOptionLineLength, 'x');
    // Sections out of order, repeated headers, a header with a trailing space, lines starting with
    // !, CR LF ends, brackets inside lines, and a header with no closing bracket.
    const char* const files[] = {
        "[A]\na=1\nb=2\n[AD]\na=about a\n[B]\nc=3\n",
        "[AD]\na=about a\n[B]\nc=3\n[A]\na=1\n",
        "[A]\na=1\n[A]\na=2\n[AD]\na=x\n[AD]\na=y\n",
        "! [A]\n[A] \n[A]\r\nx=1\r\n\r\n ! [note]\n[AD]\ny=2",
        "pre=amble\n[B]\n[A]\n[AD]\n[A]\nlate=1\n",
        "[A]\na=[1]\n[AD=x]\n[AD]\nd=1\nplain text\ne=2\n[end\n[B]\nz=9\n",
    };
    // A name line cut at the limit, a 600-byte line with no equals sign, and a detail line whose
    // 600 equals signs run past the limit.
    const std::string longLines = "[A]\n" + full + "=cut\n" + std::string(600, 'v') + "\n[AD]\nd" +
                                  std::string(600, '=') + "e\n";
    std::vector<std::string> all(std::begin(files), std::end(files));
    all.push_back(longLines);

    // Also a header that no file has, one without brackets and an empty one, each of which must
    // match the reference too.
    const std::vector<std::string> headers = {"[A]", "[AD]", "[B]", "no bracket", ""};
    for (const std::string& bytes : all) {
        for (const std::size_t blockSize : kBlockSizes) {
            SCOPED_TRACE(bytes + "\nblocks of " + std::to_string(blockSize));
            std::vector<Section> read(headers.size());
            std::vector<OptionSection> sections;
            for (std::size_t i = 0; i < headers.size(); ++i)
                sections.emplace_back(headers[i], read[i].names, read[i].values);
            OptionMemorySource source(bytes);
            OptionLineReader lines(source, blockSize);
            // One pass over the lines feeds every section at once.
            vexlan::detail::readOptionSections(lines, sections);
            for (std::size_t i = 0; i < headers.size(); ++i)
                EXPECT_EQ(read[i], readAlone(bytes, headers[i])) << headers[i];
        }
    }
}

TEST(OptionBlockReader, StopsReadingOnceEverySectionHasEnded) {
    std::vector<std::string> names;
    std::vector<std::string> values;
    OptionSection section("[A]", names, values);
    OptionMemorySource source("[A]\na=1\n[B]\nrest=unread\n");
    // With [A] the only section, the [B] line ends it and reading stops, so the reader's next line
    // is the one after [B].
    OptionLineReader lines(source, 1);
    vexlan::detail::readOptionSections(lines, {&section, 1});
    std::string_view next;
    ASSERT_TRUE(lines.next(next));
    EXPECT_EQ(next, "rest=unread");
}

TEST(OptionNameIndex, FindsTheFirstOptionOfAName) {
    // Names differing only in case or a trailing space, and an empty name, next to near misses;
    // then 150 names, each given twice.
    std::vector<std::string> names = {"A", "B", "a", "A", "", "B ", "C"};
    for (int i = 0; i < 300; ++i)
        names.push_back("Option" + std::to_string(i % 150)); // each twice
    const vexlan::detail::OptionNameIndex index(names);
    EXPECT_EQ(index.find("A"), 0);
    EXPECT_EQ(index.find("B"), 1);
    EXPECT_EQ(index.find("a"), 2);
    EXPECT_EQ(index.find(""), 4);
    EXPECT_EQ(index.find("B "), 5);
    EXPECT_EQ(index.find("C"), 6);
    // Option0 is first found at index 7, after the seven names above; its second copy at 157 must
    // not be returned.
    EXPECT_EQ(index.find("Option0"), 7);
    EXPECT_EQ(index.find("Option149"), 7 + 149);
    for (const char* absent : {"c", "Option150", "Option", "A ", "AB"})
        EXPECT_EQ(index.find(absent), -1) << absent;

    const std::vector<std::string> none;
    // An empty list finds nothing.
    EXPECT_EQ(vexlan::detail::OptionNameIndex(none).find("A"), -1);
}

// The library reads a master options file in blocks of the real size: its
// sections are found wherever the joint between the first two blocks falls.
TEST(MasterFileInBlocks, SectionsAcrossTheJointOfTwoBlocks) {
    // The Long line is cut at the limit, so of its 600 v's, 511 - 5 = 506 remain, as expected
    // below.
    const std::string sections = "[IGES-R]\r\nA=1\r\nLong=" + std::string(600, 'v') +
                                 "\r\nB=2\r\n[IGES-RD]\r\nA=about a\r\n[IGES-W]\r\n";
    const std::vector<vexlan_test::Option> expected = {
        {"A", "1", "about a"},
        {"Long", std::string(kMaxOptionLineLength - 5, 'v'), ""},
        {"B", "2", ""}};
    constexpr std::size_t kJoint = OptionLineReader::kBlockSize;
    // Moves the sections' start from 40 bytes before the first joint to 2 bytes after it. The
    // joint thus falls among the header, the A line and the start of the long line, or in the
    // filler's last bytes.
    for (std::size_t offset = kJoint - 40; offset <= kJoint + 2; ++offset) {
        SCOPED_TRACE("sections from byte " + std::to_string(offset));
        // Comment lines of 100 bytes, then one that makes up the rest.
        std::string filler;
        // Each comment line is 100 bytes with its LF. A remainder of 1 adds an empty line and a
        // larger one adds a shorter comment line, so the filler is exactly offset bytes: 470 gives
        // four full lines and one line of !, 68 c's and an LF.
        for (std::size_t line = 0; line < offset / 100; ++line)
            filler += "!" + std::string(98, 'c') + "\n";
        if (const std::size_t rest = offset % 100; rest == 1)
            filler += "\n";
        else if (rest > 1)
            filler += "!" + std::string(rest - 2, 'c') + "\n";
        ASSERT_EQ(filler.size(), offset);
        vexlan_test::MasterOptionsFixture master(filler + sections);
        // Whatever the offset, the options come out the same: A with its detail, Long cut at the
        // limit, and B with an empty detail.
        EXPECT_EQ(vexlan_test::masterOptions(VX_IGES, 1), expected);
    }
}

} // namespace

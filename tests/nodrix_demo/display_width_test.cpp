// The columns a UTF-8 text takes on a terminal, for lining up the
// demonstration's tables.
#include "display_width.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One case: a label for failures, the UTF-8 bytes and the expected number of columns.
struct WidthCase {
    const char* what;
    std::string text;
    std::size_t width;
};

TEST(DisplayWidthTest, CountsColumnsNotBytes) {
    // Wide East Asian characters and the pictograph take two columns each, while combining marks,
    // the joiner and the byte-order mark take none; two ideographs plus ".txt" give 2 + 2 + 4 = 8.
    const WidthCase cases[] = {
        {"ASCII", "bracket.igs", 11},
        {"precomposed accents", "\xC3\xBCn\xC3\xAF" "c\xC3\xB6" "d\xC3\xA9", 7}, // ünïcödé
        {"a combining accent", "e\xCC\x81", 1},                                 // e + U+0301
        {"ideographs", "\xE6\xBC\xA2\xE5\xAD\x97.txt", 8},                      // 漢字.txt
        {"fullwidth letter", "\xEF\xBC\xA1", 2},                                // U+FF21
        {"halfwidth katakana", "\xEF\xBD\xB1", 1},                              // U+FF71
        {"Hangul syllable", "\xED\x95\x9C", 2},                                 // U+D55C
        {"pictograph", "\xF0\x9F\x99\x82", 2},                                  // U+1F642
        {"zero-width joiner", "a\xE2\x80\x8D" "b", 2},                          // U+200D
        {"byte-order mark", "\xEF\xBB\xBF" "a", 1},
        {"stray bytes", "a\xFF\xC3", 3},
        {"empty", "", 0},
    };
    for (const WidthCase& c : cases)
        EXPECT_EQ(demo::DisplayWidth(c.text), c.width) << c.what;
}

TEST(DisplayWidthTest, PadsToColumnsAndNeverCuts) {
    // Spaces are added until the text's columns reach the width. The two ideographs take 4
    // columns, so a width of 6 adds two spaces; the combining pair takes 1, so a width of 3 also
    // adds two.
    EXPECT_EQ(demo::PadToWidth("ab", 4), "ab  ");
    EXPECT_EQ(demo::PadToWidth("\xE6\xBC\xA2\xE5\xAD\x97", 6), "\xE6\xBC\xA2\xE5\xAD\x97  ");
    EXPECT_EQ(demo::PadToWidth("e\xCC\x81", 3), "e\xCC\x81  ");
    // Text already wider than the width comes back whole, not cut.
    EXPECT_EQ(demo::PadToWidth("abcdef", 4), "abcdef");
}

} // namespace

// Sizes as the demonstration shows them, and the colour for large files:
// the text, the colour and the legend come from one figure.
#include "shown_size.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

struct SizeCase {
    std::uintmax_t bytes;
    const char* text;
    bool large;
};

TEST(ShownSizeTest, RoundsToOneDecimalAndColoursWhatItShowsAsLarge) {
    const SizeCase cases[] = {
        {0, "0 B", false},         {1023, "1023 B", false},   {1024, "1.0 kB", false},
        {1996, "1.9 kB", false},   {1997, "2.0 kB", true},    {2006, "2.0 kB", true},
        {2048, "2.0 kB", true},    {10239, "10.0 kB", true},  {5 << 20, "5120.0 kB", true},
    };
    for (const SizeCase& c : cases) {
        const demo::ShownSize shown = demo::ShowSize(c.bytes);
        EXPECT_EQ(shown.text, c.text) << c.bytes << " bytes";
        EXPECT_EQ(shown.large, c.large) << c.bytes << " bytes";
    }
}

// Around the threshold, a size is coloured exactly when the figure shown is
// the legend's or more: the figure, not the bytes behind it, decides.
TEST(ShownSizeTest, LegendAndColourAgreeForEverySize) {
    EXPECT_EQ(demo::LargeSizeLegend(), "2.0 kB");
    const double legend = std::stod(demo::LargeSizeLegend());
    for (std::uintmax_t bytes = 1024; bytes <= 4096; ++bytes) {
        const demo::ShownSize shown = demo::ShowSize(bytes);
        ASSERT_EQ(shown.large, std::stod(shown.text) >= legend) << bytes << " bytes: " << shown.text;
    }
}

TEST(ShownSizeTest, TheLargestSizeDoesNotOverflow) {
    const std::uintmax_t largest = std::numeric_limits<std::uintmax_t>::max();
    const demo::ShownSize shown = demo::ShowSize(largest);
    // Tenths of a kilobyte, rounded: the 1023.9... bytes past the last whole
    // kilobyte round up to one more.
    const std::uintmax_t kilobytes = largest / 1024 + 1;
    EXPECT_EQ(shown.text, std::to_string(kilobytes) + ".0 kB");
    EXPECT_TRUE(shown.large);
}

} // namespace

// Suggestions for mistyped names.
#include "suggest.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using vexlan::tool::editDistance;
using vexlan::tool::nearestName;

// Swapping two neighbouring letters counts as one edit, and so does changing the case of one
// letter. Each case is checked both ways round, so the distance must come out the same in either
// order.
TEST(EditDistance, CountsInsertionsDeletionsReplacementsAndSwaps) {
    const struct {
        std::string_view a;
        std::string_view b;
        std::size_t edits;
    } cases[] = {
        {"", "", 0},
        {"Tolerance", "Tolerance", 0},
        {"Tolerence", "Tolerance", 1},  // replaced
        {"ReadLayer", "ReadLayers", 1}, // inserted
        {"ReadLayerss", "ReadLayers", 1},
        {"Toelrance", "Tolerance", 1}, // neighbours swapped
        {"tolerance", "Tolerance", 1},
        {"", "abc", 3},
        {"import", "export", 2},
        {"convert", "export", 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(editDistance(c.a, c.b), c.edits) << c.a << " -> " << c.b;
        EXPECT_EQ(editDistance(c.b, c.a), c.edits) << c.b << " -> " << c.a;
    }
}

// The result is an index into names. A distance of zero never counts as a match, and the limit is
// the greatest distance still accepted, so a limit of 0 finds nothing.
TEST(NearestName, IsTheFirstOfTheNearestWithinTheLimitAndNeverTheNameItself) {
    const std::vector<std::string_view> names = {"ReadLayers", "ReadColors", "ReadNames",
                                                 "Tolerance"};
    EXPECT_EQ(nearestName("Tolerence", names, 2), 3u);
    EXPECT_EQ(nearestName("ReadLayer", names, 2), 0u);
    EXPECT_EQ(nearestName("ReadColours", names, 2), 1u);
    // ReadNamez is one edit from ReadNames and more from the others.
    EXPECT_EQ(nearestName("ReadNamez", names, 2), 2u);
    EXPECT_EQ(nearestName("Tolerance", names, 2), std::nullopt) << "the name itself";
    // "Deviation" is more than two edits from every name, so there is nothing to suggest.
    EXPECT_EQ(nearestName("Deviation", names, 2), std::nullopt);
    EXPECT_EQ(nearestName("Tolerence", names, 0), std::nullopt);
    EXPECT_EQ(nearestName("x", {}, 2), std::nullopt);
}

} // namespace

// The directory listing behind the demonstration's tree: its order, its
// limits, and what it says about what the limits left out.
#include "directory_listing.h"

#include "test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// A scratch directory filled from relative paths: a path ending in '/' is a
// directory, any other a file of a few bytes.
class ListingTest : public ::testing::Test {
protected:
    void Make(std::initializer_list<std::string> paths) {
        for (const std::string& path : paths) {
            const fs::path full = root_.path() / path;
            if (path.back() == '/') {
                fs::create_directories(full);
            } else {
                fs::create_directories(full.parent_path());
                test_support::writeFile(full.string(), "bytes");
            }
        }
    }

    demo::Listing List(std::size_t maxEntries = 40, int maxLevels = 3,
                       std::size_t maxCounted = 100000) {
        return demo::ListDirectory(root_.path(), {maxEntries, maxLevels, maxCounted});
    }

    // "relative path" of each entry, with " (cut)" for a cut directory.
    static std::vector<std::string> Shown(const demo::Listing& listing) {
        std::vector<std::string> shown;
        for (const demo::Entry& entry : listing.entries)
            shown.push_back(entry.relativePath + (entry.cut ? " (cut)" : ""));
        return shown;
    }

    test_support::ScratchDirectory root_;
};

TEST_F(ListingTest, ListsDirectoriesFirstThenFilesByNameAndLeavesHiddenNamesOut) {
    Make({"b.txt", "a.txt", "zdir/", "adir/inner.txt", ".hidden", ".git/config"});
    const demo::Listing listing = List();
    EXPECT_THAT(Shown(listing), ElementsAre("adir", "adir/inner.txt", "zdir", "a.txt", "b.txt"));
    EXPECT_EQ(listing.entries[1].parent, 0);
    EXPECT_EQ(listing.entries[1].level, 1);
    EXPECT_FALSE(listing.rootCut);
    EXPECT_EQ(demo::Summary(listing), "5 of 5 entries shown");
}

TEST_F(ListingTest, AnEmptyDirectoryHasNothingToList) {
    Make({".only-hidden"});
    const demo::Listing listing = List();
    EXPECT_TRUE(listing.entries.empty());
    EXPECT_EQ(listing.found, 0U);
    EXPECT_EQ(demo::Summary(listing), "the directory holds nothing to list");
}

// Entries past the limit are counted, and every directory whose entries were
// stopped is marked: here the one being listed and the root above it.
TEST_F(ListingTest, StopsAtMaxEntriesCountsTheRestAndMarksEachCutDirectory) {
    Make({"docs/1", "docs/2", "docs/3", "docs/4", "empty/", "z.txt"});
    const demo::Listing listing = List(3);
    EXPECT_THAT(Shown(listing), ElementsAre("docs (cut)", "docs/1", "docs/2"));
    EXPECT_TRUE(listing.rootCut);
    EXPECT_EQ(listing.found, 7U);
    EXPECT_EQ(demo::Summary(listing), "3 of 7 entries shown");
}

// A directory on the last level is not opened; it is marked when it holds
// something (not when it is empty or holds hidden names only).
TEST_F(ListingTest, MarksDirectoriesOnTheLastLevelThatHoldEntries) {
    Make({"a/b/c/deep.txt", "a/empty/", "a/hidden/.x"});
    const demo::Listing listing = List(40, 2);
    EXPECT_THAT(Shown(listing), ElementsAre("a", "a/b (cut)", "a/empty", "a/hidden"));
    EXPECT_FALSE(listing.rootCut);
    EXPECT_TRUE(listing.deeperLevelsLeftOut);
    EXPECT_EQ(demo::Summary(listing), "4 of 4 entries shown; deeper levels left out");
}

TEST_F(ListingTest, SaysBothWhenBothLimitsCut) {
    Make({"a/b/deep.txt", "f1", "f2", "f3"});
    const demo::Listing listing = List(2, 2);
    EXPECT_THAT(Shown(listing), ElementsAre("a", "a/b (cut)"));
    EXPECT_EQ(demo::Summary(listing), "2 of 5 entries shown; deeper levels left out");
}

TEST_F(ListingTest, StopsCountingAtItsLimitAndSaysSo) {
    Make({"1", "2", "3", "4", "5", "6"});
    const demo::Listing listing = List(2, 3, 4);
    EXPECT_EQ(listing.entries.size(), 2U);
    EXPECT_FALSE(listing.foundAll);
    EXPECT_EQ(demo::Summary(listing), "2 of over 4 entries shown");
}

TEST_F(ListingTest, SaysOneEntryInTheSingular) {
    Make({"only.txt"});
    EXPECT_EQ(demo::Summary(List()), "1 of 1 entry shown");
}

TEST(ListingErrorTest, ARootThatCannotBeReadIsAnError) {
    test_support::ScratchDirectory scratch;
    EXPECT_THROW(demo::ListDirectory(scratch.path() / "missing", {}), fs::filesystem_error);
}

} // namespace

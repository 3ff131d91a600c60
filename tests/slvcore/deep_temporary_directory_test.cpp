// The host core stand-in in a temporary directory too deep for any name to
// fit the caller's buffer. Such a directory exists only where paths are not
// kept to 260 characters, so this case is no part of the Windows suite.
#include "slvcore/slvcore.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(SlvcoreDeepTemporaryDirectory, NoNameFitsGivesAnEmptyBufferAndLeavesNoFile) {
    test_support::ScratchDirectory scratch;
    // A temporary directory so deep that no name in it fits 1023 bytes.
    fs::path deep = scratch.path();
    while (deep.string().size() < 1020)
        deep /= std::string(200, 'd');
    fs::create_directories(deep);
    test_support::setTemporaryDirectory(deep.string());
    char buffer[1024] = "stale";
    EXPECT_EQ(osd_tmpnam(buffer), nullptr);
    EXPECT_STREQ(buffer, "");
    EXPECT_TRUE(fs::is_empty(deep));
}

} // namespace

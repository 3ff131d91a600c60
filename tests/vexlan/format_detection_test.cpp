// Detection from a file name, for extensions that begin with any byte: the
// rules are looked up by the extension's first character.
#include "vexlan/vexlan.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DetectionByFirstCharacter, ExtensionsBeginningWithAnyByte) {
    // No rule has a single character: whatever the byte, no format.
    for (int byte = 1; byte < 256; ++byte) {
        std::string name = "part.";
        name += static_cast<char>(byte);
        EXPECT_EQ(VxGetGeometryTypeFromFile(name.data()), VX_UNKNOWN) << byte;
    }
    std::string name = "part.\xE9igs";
    EXPECT_EQ(VxGetGeometryTypeFromFile(name.data()), VX_UNKNOWN);
}

} // namespace

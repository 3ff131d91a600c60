// File names whose bytes are not UTF-8, on systems that hand a program its
// arguments byte for byte (Windows hands them over in a code page, so this
// suite is built elsewhere only): the user sees them escaped, and a JSON
// reader gets their bytes back exactly.
#include "cli_harness.h"
#include "json_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace cli_harness;

TEST_F(Cli, ANameThatIsNotUtf8IsEscapedInTextAndGivenByteForByteInJson) {
    const std::string latin1 = "caf\xE9.igs";
    const Outcome text = run({"detect", latin1});
    ASSERT_EQ(text.exitCode, 0) << text;
    EXPECT_TRUE(contains(text.out, "caf\\xE9.igs  2    IGES\n")) << text;

    const Outcome json = run({"detect", "--json", latin1});
    ASSERT_EQ(json.exitCode, 0) << json;
    const json_reader::Array files = json_reader::parse(json.out).array();
    ASSERT_EQ(files.size(), 1u) << json;
    std::string bytes;
    for (const json_reader::Value& byte : files[0]["file_bytes"].array())
        bytes += static_cast<char>(static_cast<int>(byte.number()));
    EXPECT_EQ(bytes, latin1);
    EXPECT_EQ(files[0]["file"].text(), "caf\xC3\xA9.igs") << "the bytes read as Latin-1";
}

} // namespace

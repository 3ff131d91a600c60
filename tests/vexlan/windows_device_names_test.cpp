// Windows names that lead to devices, not files, as option files: a reserved
// device name in any folder and with any extension, and a path in the device
// namespace. Each is taken as a file that cannot be read, at once; a device
// opened for reading may wait or never end. The long-path form of an
// ordinary file is a file like any other. ctest gives every case a short
// timeout: a hang fails it.
#include "option_test_support.h"
#include "test_support.h"
#include "vexlan/vexlan.h"
#include "vexlan/vexlan_options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using test_support::text;

std::string formatNameOf(const std::string& path) {
    char name[32] = "untouched";
    int isReader = -1;
    EXPECT_EQ(VxGetTypeOfOptFile(text(path), name, &isReader), 1) << path;
    return name;
}

TEST(WindowsDeviceNames, AreNoOptionFiles) {
    vexlan_test::MasterOptionsFixture master("[IGES-R]\nTolerance=0.01\n");
    const std::string folder = master.directory().withSeparator();
    for (const std::string& path :
         {std::string("NUL"), std::string("con"), std::string("CONIN$"), std::string("COM1"),
          std::string("lpt9.opt"), std::string("Aux.user.opt"), folder + "PRN", folder + "nul.opt",
          std::string("C:NUL"), std::string("\\\\.\\pipe\\vexlan-test"), std::string("//./COM1"),
          std::string("\\\\.\\NUL"), std::string("\\\\?\\GLOBALROOT\\Device\\Null")}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(formatNameOf(path), "");
        VexlanOptions options(path, false);
        EXPECT_EQ(options.GetGeometryType(), VX_UNKNOWN);
        EXPECT_EQ(options.GetOptionCount(), 0u);
    }
}

TEST(WindowsDeviceNames, TheLongPathFormOfAFileIsAFile) {
    vexlan_test::MasterOptionsFixture master("[IGES-R]\nTolerance=0.01\n");
    const std::string file = master.directory().write("console.opt", "[IGES-R]\nTolerance=5\n");
    const std::string longForm =
        "\\\\?\\" + std::filesystem::absolute(file).make_preferred().string();
    EXPECT_EQ(formatNameOf(longForm), "IGES");
    const vexlan_test::FileOptions options = vexlan_test::userFileOptions(longForm);
    EXPECT_EQ(options.result, 1);
    ASSERT_EQ(options.options.size(), 1u);
    EXPECT_EQ(options.options[0].value, "5");
}

} // namespace

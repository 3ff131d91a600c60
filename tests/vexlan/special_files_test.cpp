// Option files that are no regular files: a named pipe, a character device
// that never ends (/dev/zero) and a folder, as a user option file and as the
// master options file. Each is taken as a file that cannot be read, at once:
// opening a named pipe for reading waits for a writer and a device reads
// without end, so a library that tried would hang its host. ctest gives
// every case a short timeout: a hang fails it.
#include "option_test_support.h"
#include "test_support.h"
#include "vexlan/vexlan.h"
#include "vexlan/vexlan_options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using test_support::readLines;
using test_support::setEnvironment;
using test_support::text;
using vexlan_test::ScopedEnvironment;
using vexlan_test::ScratchDirectory;

struct SpecialFile {
    const char* what;
    const char* reason; // as the library words it
    // Makes the special file at `path`.
    void (*make)(const std::string& path);
};

const SpecialFile kSpecialFiles[] = {
    {"named pipe", "it is a named pipe, not a regular file",
     [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path; }},
    {"character device without end", "it is a character device, not a regular file",
     [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
    {"folder", "it is a folder, not a regular file",
     [](const std::string& path) { fs::create_directory(path); }},
};

const char* const kMaster = "[IGES-R]\nTolerance=0.01\n[STEP-W]\nWriteSchema=AP214\n";

class SpecialFiles : public ::testing::Test {
protected:
    void SetUp() override {
        VxInitializeMaps();
        messages = scratch.file("messages.log");
        journal = scratch.file("journal.txt");
        setEnvironment("SLVCORE_MESSAGE_LOG", messages);
        setEnvironment("SPAX_STANDIN_JOURNAL", journal);
        model = scratch.write("part.igs", "IGES model");
    }

    // Converts the model with `optionFile`, which the translator decides,
    // and returns the messages that the host was shown.
    std::vector<std::string> messagesOfAConversionWith(const std::string& optionFile) {
        fs::remove(messages);
        const std::string parasolid = scratch.file("part.x_t");
        EXPECT_EQ(VxConvertToParasolid(text(model), VX_IGES, text(parasolid), text(optionFile),
                                       nullptr, 0),
                  1);
        return readLines(messages);
    }

    ScratchDirectory scratch;
    std::string messages;
    std::string journal;
    std::string model;
};

TEST_F(SpecialFiles, AsTheUserOptionFileTheyCannotBeRead) {
    vexlan_test::MasterOptionsFixture master(kMaster);
    for (const SpecialFile& special : kSpecialFiles) {
        SCOPED_TRACE(special.what);
        const std::string path = scratch.file(std::string("user-") + special.what);
        special.make(path);

        char name[32] = "untouched";
        int isReader = -1;
        EXPECT_EQ(VxGetTypeOfOptFile(text(path), name, &isReader), 1);
        EXPECT_STREQ(name, "");
        EXPECT_EQ(isReader, 0);

        for (bool headerOnly : {true, false}) {
            VexlanOptions options(path, headerOnly);
            EXPECT_EQ(options.GetGeometryType(), VX_UNKNOWN);
            EXPECT_EQ(options.GetOptionCount(), 0u);
        }

        const vexlan_test::FileOptions fromFile = vexlan_test::userFileOptions(path);
        EXPECT_EQ(fromFile.result, 0);
        EXPECT_EQ(fromFile.type, VX_UNKNOWN);
        EXPECT_TRUE(fromFile.options.empty());

        EXPECT_EQ(messagesOfAConversionWith(path),
                  std::vector<std::string>{"1\tThe options of the option file " + path +
                                           " were not applied: it cannot be read (" +
                                           special.reason + ")."});
    }
}

TEST_F(SpecialFiles, AsTheMasterOptionsFileTheyCannotBeRead) {
    const std::string userFile = scratch.write("user.opt", "[IGES-R]\nTolerance=0.5\n");
    for (const SpecialFile& special : kSpecialFiles) {
        SCOPED_TRACE(special.what);
        ScratchDirectory topdir;
        const std::string master = topdir.file(vexlan_test::kMasterLocation);
        fs::create_directories(fs::path(master).parent_path());
        special.make(master);
        ScopedEnvironment variable("topdir", topdir.withSeparator());

        EXPECT_TRUE(vexlan_test::masterOptions(VX_IGES, 1).empty());
        VexlanOptions byFormat(VX_IGES, true);
        EXPECT_EQ(byFormat.GetGeometryType(), VX_UNKNOWN);
        EXPECT_EQ(byFormat.GetOptionCount(), 0u);

        const vexlan_test::FileOptions fromFile = vexlan_test::userFileOptions(userFile);
        EXPECT_EQ(fromFile.result, 0);
        EXPECT_EQ(fromFile.type, VX_UNKNOWN);

        EXPECT_EQ(messagesOfAConversionWith(userFile),
                  std::vector<std::string>{"1\tThe options of the option file " + userFile +
                                           " were not applied: the master options file " + master +
                                           " cannot be read (" + special.reason + ")."});
    }
}

} // namespace

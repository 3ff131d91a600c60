// The binding of the host core library, through a loader that the test
// controls: what is loaded and looked up, when, and what happens when the
// library or a function is missing.
#include "test_support.h"
#include "vexlan_host/host_core.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What the fake loader offers and what it was asked.
struct FakeLoader {
    // Switches a test turns off to make the library, or one of its two functions, unavailable;
    // SetUp puts all three back to true before each test.
    bool libraryPresent = true;
    bool hasMessage = true;
    bool hasTemporaryName = true;
    // Every file name given to fakeLoad and every name given to fakeFind, in call order, so a test
    // can count loads and see which lookups were made and when.
    std::vector<std::string> loads;
    std::vector<std::string> lookups;
};
FakeLoader gLoader;
int gLibrary; // its address is the fake library handle

// Keeps the text pointer itself rather than a copy, so a test can check that the host gets the
// caller's very pointer, or null.
struct ShownMessage {
    int level;
    char* text;
};
std::vector<ShownMessage> gShown;
std::string gTemporaryName;

// Stands in for msg_set_gui_message: records each call and reports 0.
int fakeMessage(int level, char* text) {
    gShown.push_back({level, text});
    return 0;
}

// Stands in for osd_tmpnam: copies gTemporaryName into the caller's buffer and returns that
// buffer, so an empty gTemporaryName gives an empty name.
char* fakeTemporaryName(char* buffer) {
    std::strcpy(buffer, gTemporaryName.c_str());
    return buffer;
}

// Records the file asked for and returns the address of gLibrary as the handle, or null when
// libraryPresent is off, which makes the load fail.
os::LibraryHandle fakeLoad(const std::string& fileName) {
    gLoader.loads.push_back(fileName);
    return gLoader.libraryPresent ? &gLibrary : nullptr;
}

// Accepts only the handle fakeLoad gave out and records each name. It returns a fake only for the
// two known names whose switch is on; any other name, or one switched off, is not found.
void* fakeFind(os::LibraryHandle library, const char* name) {
    EXPECT_EQ(library, &gLibrary);
    gLoader.lookups.push_back(name);
    if (gLoader.hasMessage && std::strcmp(name, "msg_set_gui_message") == 0)
        return reinterpret_cast<void*>(&fakeMessage);
    if (gLoader.hasTemporaryName && std::strcmp(name, "osd_tmpnam") == 0)
        return reinterpret_cast<void*>(&fakeTemporaryName);
    return nullptr;
}

// The load failure text, which appears inside the standard-error line checked below.
std::string fakeError() { return "no such file"; }

class HostCoreBinding : public ::testing::Test {
protected:
    void SetUp() override {
        // The fakes share global state across tests, so each test starts with every function
        // available, no recorded calls, and a host temporary name inside its own scratch
        // directory.
        gLoader = FakeLoader{};
        gShown.clear();
        gTemporaryName = scratch.file("from-host");
        // The core's own fallback files must land in this directory, which
        // TemporaryNameFallsBackToOurOwnPrivateFile checks through parent_path.
        test_support::setTemporaryDirectory(scratch.path().string());
    }

    // Fills a stack buffer of the size the core writes and returns a copy, so each call gives a
    // fresh string.
    std::string temporaryName(vexlan::HostCore& core) {
        char buffer[vexlan::kTemporaryNameSize];
        core.temporaryName(buffer);
        return buffer;
    }

    // Every HostCore built in these tests gets these three fakes in place of the system loader.
    const vexlan::LoaderSeam loader{&fakeLoad, &fakeFind, &fakeError};
    test_support::ScratchDirectory scratch;
};

TEST_F(HostCoreBinding, LoadsOnceAtFirstUseAndLooksEachFunctionUpOnItsOwnFirstCall) {
    vexlan::HostCore core(loader);
    EXPECT_TRUE(gLoader.loads.empty()) << "nothing is bound before it is needed";

    char first[] = "first";
    core.showMessage(1, first);
    // The first message loads the library by its platform file name and looks up only the message
    // function.
    EXPECT_EQ(gLoader.loads, std::vector<std::string>{os::sharedLibraryFileName("slvcore")});
    EXPECT_EQ(gLoader.lookups, std::vector<std::string>{"msg_set_gui_message"});

    core.showMessage(2, first);
    // osd_tmpnam is looked up only at the first temporary name. The later calls reuse the handle
    // and both functions, as the counts below confirm: one load, two lookups, three messages
    // shown.
    EXPECT_EQ(temporaryName(core), gTemporaryName);
    EXPECT_EQ(temporaryName(core), gTemporaryName);
    core.showMessage(0, first);

    EXPECT_EQ(gLoader.loads.size(), 1u);
    EXPECT_EQ(gLoader.lookups, (std::vector<std::string>{"msg_set_gui_message", "osd_tmpnam"}));
    EXPECT_EQ(gShown.size(), 3u);
}

TEST_F(HostCoreBinding, MessageTextPointerAndLevelReachTheHostUnchanged) {
    vexlan::HostCore core(loader);
    char text[] = "An error";
    core.showMessage(2, text);
    core.showMessage(0, nullptr);
    ASSERT_EQ(gShown.size(), 2u);
    EXPECT_EQ(gShown[0].level, 2);
    EXPECT_EQ(gShown[0].text, text) << "the very pointer, not a copy";
    EXPECT_EQ(gShown[1].text, nullptr);
}

TEST_F(HostCoreBinding, WithoutTheLibraryMessagesGoToStandardErrorOncePerCall) {
    gLoader.libraryPresent = false;
    vexlan::HostCore core(loader);
    char text[] = "An error";
    testing::internal::CaptureStderr();
    core.showMessage(2, text);
    // A null text is written as nothing after the level, as the second expected line shows.
    core.showMessage(1, nullptr);
    const std::string shown = testing::internal::GetCapturedStderr();

    // The reason names the library file and appends fakeError's text.
    const std::string reason =
        os::sharedLibraryFileName("slvcore") + " cannot be loaded: no such file";
    EXPECT_EQ(shown, "vexlan: host message display unavailable (" + reason +
                         "); level 2: An error\n"
                         "vexlan: host message display unavailable (" +
                         reason + "); level 1: \n");
    EXPECT_EQ(gLoader.loads.size(), 1u) << "a failed load is not retried at every call";
    EXPECT_TRUE(gShown.empty());
}

TEST_F(HostCoreBinding, MissingMessageFunctionIsNamedOnStandardError) {
    // The library loads but lacks the message function, so the reason names the missing symbol and
    // not a load error.
    gLoader.hasMessage = false;
    vexlan::HostCore core(loader);
    char text[] = "An error";
    testing::internal::CaptureStderr();
    core.showMessage(2, text);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "vexlan: host message display unavailable (" + os::sharedLibraryFileName("slvcore") +
                  " has no msg_set_gui_message); level 2: An error\n");
}

TEST_F(HostCoreBinding, TemporaryNameFallsBackToOurOwnPrivateFile) {
    // Three ways the host gives no usable name; in each one the core must make its own file.
    const struct {
        const char* label;
        bool libraryPresent;
        bool hasTemporaryName;
        const char* hostName;
    } cases[] = {
        {"library missing", false, true, "unused"},
        {"function missing", true, false, "unused"},
        {"host gives no name", true, true, ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.label);
        gLoader.libraryPresent = row.libraryPresent;
        gLoader.hasTemporaryName = row.hasTemporaryName;
        gTemporaryName = row.hostName;
        vexlan::HostCore core(loader);

        const std::string first = temporaryName(core);
        const std::string second = temporaryName(core);
        // The two calls must give different names, each an existing regular file whose name starts
        // with vexlan, inside the scratch directory. The files are removed so the next row starts
        // clean.
        EXPECT_NE(first, second);
        for (const std::string& name : {first, second}) {
            EXPECT_EQ(fs::path(name).parent_path(), scratch.path());
            EXPECT_EQ(fs::path(name).filename().string().rfind("vexlan", 0), 0u) << name;
            EXPECT_TRUE(fs::is_regular_file(name));
            fs::remove(name);
        }
    }
}

TEST_F(HostCoreBinding, NoTemporaryNameAtAllLeavesAnEmptyBuffer) {
    gLoader.libraryPresent = false;
    // With the temporary directory set to scratch.file("missing") and no library, the core has
    // neither source of a name and writes an empty string.
    test_support::setTemporaryDirectory(scratch.file("missing"));
    vexlan::HostCore core(loader);
    EXPECT_EQ(temporaryName(core), "");
}

} // namespace

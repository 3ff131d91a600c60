// Running out of memory while the option arrays are built: whichever block
// fails, everything allocated before it is released (LeakSanitizer checks it
// under the asan preset) and the host receives null pointers and a count of 0.
#include "option_test_support.h"
#include "vexlan/vexlan_options.h"
#include "vexlan_host/host_block_allocator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Hands out malloc blocks and fails the call numbered `failAt` (from 0).
struct CountingAllocator {
    // -1 never equals a call index, so no call fails; SetUp resets it before each test.
    static inline int failAt = -1;
    // The requested size of every call, the failing one included, so its length counts the calls
    // made and its order shows how the library allocates.
    static inline std::vector<std::size_t> sizes;

    static void* allocate(std::size_t size) {
        // This call's index is the number of calls recorded before it. With failAt 2, the first
        // two calls get memory and the third gets null.
        const bool fail = static_cast<int>(sizes.size()) == failAt;
        sizes.push_back(size);
        return fail ? nullptr : std::malloc(size);
    }
};

class OptionAllocation : public ::testing::Test {
protected:
    void SetUp() override {
        CountingAllocator::failAt = -1;
        CountingAllocator::sizes.clear();
        // Routes the library's host blocks through the counter and keeps the allocator it
        // replaced; TearDown puts that one back so later tests see the usual allocator.
        previous = vexlan::detail::setHostBlockAllocator(CountingAllocator::allocate);
    }
    void TearDown() override { vexlan::detail::setHostBlockAllocator(previous); }

    vexlan::detail::HostBlockAllocator previous = nullptr;
    // Three options A, B and C in the IGES reader section, and a detail only for B.
    vexlan_test::MasterOptionsFixture master{"[IGES-R]\nA=1\nB=2\nC=3\n[IGES-RD]\nB=about b\n"};
};

// Both exported functions, so that each failure is seen from the host's side.
struct Call {
    const char* name;
    int (*run)(const std::string& userFile, char*** names, char*** values, char*** details,
               int* count);
};

// The file variant reads the user file the test passes; the other ignores it and asks for IGES
// options by type.
const Call kCalls[] = {
    {"VxGetCadOptionData",
     [](const std::string&, char*** names, char*** values, char*** details, int* count) {
         return VxGetCadOptionData(VX_IGES, 1, names, values, details, count);
     }},
    {"VxGetCadOptionDataFromFile",
     [](const std::string& userFile, char*** names, char*** values, char*** details, int* count) {
         // Copied because the function takes a non-const char pointer.
         std::string path = userFile;
         int type = 0;
         int isReader = 0;
         return VxGetCadOptionDataFromFile(path.data(), &type, &isReader, names, values, details,
                                           count);
     }},
};

TEST_F(OptionAllocation, ArraysFirstThenNameValueAndDetailOfEachOption) {
    char** names = nullptr;
    char** values = nullptr;
    char** details = nullptr;
    int count = 0;
    ASSERT_EQ(VxGetCadOptionData(VX_IGES, 1, &names, &values, &details, &count), 1);
    vexlan_test::takeOptionArrays(names, values, details, count);
    // Three pointer arrays of one pointer per option come first. Then, for each of the three
    // options, a 512-byte name block and two 4096-byte blocks: twelve calls in all.
    const std::size_t array = 3 * sizeof(char*);
    EXPECT_EQ(CountingAllocator::sizes,
              (std::vector<std::size_t>{array, array, array, 512, 4096, 4096, 512, 4096, 4096, 512,
                                        4096, 4096}));
}

TEST_F(OptionAllocation, AFailureAtAnyBlockReleasesEverythingAndHandsOutNothing) {
    const std::string userFile = master.directory().write("user.opt", "[IGES-R]\nB=5\n");
    // Three arrays plus three blocks for each of three options. Each index from 0 to 11 is made to
    // fail once, for both exported functions.
    const int blocks = 3 + 3 * 3;
    for (const Call& call : kCalls) {
        for (int failAt = 0; failAt < blocks; ++failAt) {
            SCOPED_TRACE(testing::Message() << call.name << ", block " << failAt);
            CountingAllocator::sizes.clear();
            CountingAllocator::failAt = failAt;
            // The outputs start non-null and count starts at -1, so the test sees a failure
            // overwrite them with null and 0 rather than leave them as they were.
            char dummy[1];
            char* notNull[] = {dummy};
            char** names = notNull;
            char** values = notNull;
            char** details = notNull;
            int count = -1;
            EXPECT_EQ(call.run(userFile, &names, &values, &details, &count), 0);
            EXPECT_EQ(names, nullptr);
            EXPECT_EQ(values, nullptr);
            EXPECT_EQ(details, nullptr);
            EXPECT_EQ(count, 0);
            EXPECT_EQ(CountingAllocator::sizes.size(), static_cast<std::size_t>(failAt + 1))
                << "nothing is allocated after a failure";
        }
    }
}

TEST_F(OptionAllocation, TheMemberFunctionFailsTheSameWay) {
    VexlanOptions options(VX_IGES, true);
    ASSERT_EQ(options.GetOptionCount(), 3u);
    // Counting from the first host block: indices 0 to 2 are the arrays, 3 to 5 the first option,
    // 6 the second option's name and 7 its value.
    CountingAllocator::failAt = 7; // the value block of the second option
    char** names = nullptr;
    char** values = nullptr;
    char** details = nullptr;
    EXPECT_FALSE(options.GetOptionData(&names, &values, &details));
    EXPECT_EQ(names, nullptr);
    EXPECT_EQ(values, nullptr);
    EXPECT_EQ(details, nullptr);

    // The object is unharmed: the next request succeeds.
    CountingAllocator::failAt = -1;
    ASSERT_TRUE(options.GetOptionData(&names, &values, &details));
    // Index 1 is B, the only option the master file gives a detail.
    EXPECT_EQ(vexlan_test::takeOptionArrays(names, values, details, 3).at(1).detail, "about b");
}

} // namespace

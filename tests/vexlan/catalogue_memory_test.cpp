// The catalogue when memory runs out: no exception reaches the host, the
// filter it asked for reads "*.*", and the catalogue stays as it was.
// White-box: replaces the process's allocation functions so that they can
// be made to fail.
#include "vexlan/vexlan.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <new>
#include <string>

namespace {

// Armed, every operator new of this process fails.
bool newFails = false;

struct FailingNew {
    FailingNew() { newFails = true; }
    ~FailingNew() { newFails = false; }
};

using Catalogue = std::map<VexlanGeometryType, const char*>;

TEST(CatalogueOutOfMemory, FillingTheMapsLeavesThemAsTheyWere) {
    // Not filled yet: they stay empty.
    {
        const FailingNew failing;
        EXPECT_NO_THROW(VxInitializeMaps());
    }
    EXPECT_TRUE(gMapGeometry.empty());
    EXPECT_TRUE(gMapSolvaneNames.empty());

    // Filled: they stay filled.
    VxInitializeMaps();
    const Catalogue geometry = gMapGeometry;
    const Catalogue hostNames = gMapSolvaneNames;
    ASSERT_EQ(geometry.size(), 13u);
    {
        const FailingNew failing;
        EXPECT_NO_THROW(VxInitializeMaps());
    }
    EXPECT_EQ(gMapGeometry, geometry);
    EXPECT_EQ(gMapSolvaneNames, hostNames);
}

TEST(CatalogueOutOfMemory, AFilterThatCannotBeBuiltIsAnyFileAndTheLastOneStays) {
    VxInitializeMaps();
    char igs[] = "igs";
    char stp[] = "stp";
    const char* const iges = VxGetFileExtensions(igs);
    ASSERT_STREQ(iges, "IGES Files (*.igs;*.iges)");
    const char* filter = nullptr;
    {
        const FailingNew failing;
        EXPECT_NO_THROW(filter = VxGetFileExtensions(stp));
    }
    EXPECT_STREQ(filter, "*.*");
    EXPECT_STREQ(iges, "IGES Files (*.igs;*.iges)") << "the text handed out before is unharmed";
    EXPECT_STREQ(VxGetFileExtensions(stp), "STEP Files (*.stp;*.step)");
}

} // namespace

// Unarmed, the usual behaviour. They pair malloc with free, which GCC cannot
// tell from inside the replacements themselves.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    if (newFails) throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

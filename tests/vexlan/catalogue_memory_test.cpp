// The catalogue when memory runs out: no exception reaches the host, the
// filter it asked for reads "*.*", and the catalogue stays as it was.
// White-box: replaces the process's allocation functions so that they can
// be made to fail.
#include "failing_new.h"
#include "vexlan/vexlan.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <new>
#include <string>

namespace {

using vexlan_test::FailingNew;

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

// The entry point when memory runs out: the host gets a null pointer, never
// an exception or a half-made table, and a later call still works.
// White-box: links the library's objects to reach the allocation seam.
#include "entry_point.h"
#include "vexlan_host/host_block_allocator.h"

#include "failing_new.h"
#include "vexlan/vexlan.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {

using vexlan_test::FailingNew;

void* noMemory(std::size_t) { return nullptr; }

TEST(EntryPointOutOfMemory, NoTableGivesNullAndLeavesTheFirstCallToCome) {
    const vexlan::detail::HostBlockAllocator previous =
        vexlan::detail::setHostBlockAllocator(noMemory);
    EXPECT_EQ(vexlan_entry_point(), nullptr);
    vexlan::detail::setHostBlockAllocator(previous);

    EXPECT_NE(vexlan::entry::firstCall, 0);
    EXPECT_TRUE(gMapGeometry.empty());

    VexlanFunctionTable* table = vexlan_entry_point();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(vexlan::entry::firstCall, 0);
    EXPECT_EQ(gMapGeometry.size(), 13u);
    std::free(table);
}

TEST(EntryPointOutOfMemory, CatalogueThatCannotBeFilledGivesNullWithoutLeakingTheTable) {
    VexlanFunctionTable* refused;
    {
        const FailingNew failing;
        refused = vexlan_entry_point();
    }
    EXPECT_EQ(refused, nullptr); // and the table it had made is released (the leak check sees it)
    EXPECT_NE(vexlan::entry::firstCall, 0);

    VexlanFunctionTable* table = vexlan_entry_point();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(gMapGeometry.size(), 13u);
    EXPECT_EQ(gMapSolvaneNames.size(), 13u);
    std::free(table);
}

} // namespace

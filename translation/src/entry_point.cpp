// The library's entry point: hands the host a table of twelve functions and
// fills the format catalogue on the first call.
#include "entry_point.h"
#include "catalogue.h"
#include "vexlan_host/host_block_allocator.h"

#include "vexlan/vexlan.h"

#include <cstddef>
#include <cstdlib>
#include <type_traits>

namespace {

// The slot order is the contract with the host, and vexlan.h numbers the
// slots. Twelve members of one pointer size filling twelve slots exactly
// leave no room before, between or after them, and members lie in the order
// of their declaration.
constexpr std::size_t kSlot = sizeof(void (*)());
static_assert(std::is_standard_layout_v<VexlanFunctionTable>);
static_assert(sizeof(VexlanFunctionTable) == 12 * kSlot);

// Each slot holds the function of its name. Named initializers must follow
// the order of the declaration, so two slots cannot be swapped, not even two
// of the same type; the build's warnings refuse a slot left out.
constexpr VexlanFunctionTable kFunctions = {
    .VxGetGeometryTypeFromFile = VxGetGeometryTypeFromFile,
    .VxGetGeometryTypeFromName = VxGetGeometryTypeFromName,
    .VxGetGeometryTypeFromSolvaneName = VxGetGeometryTypeFromSolvaneName,
    .VxGetGeometryNameFromType = VxGetGeometryNameFromType,
    .VxGetGeometrySolvaneNameFromType = VxGetGeometrySolvaneNameFromType,
    .VxGetTypeOfOptFile = VxGetTypeOfOptFile,
    .VxGetFileExtensions = VxGetFileExtensions,
    .VxGetCadOptionData = VxGetCadOptionData,
    .VxGetCadOptionDataFromFile = VxGetCadOptionDataFromFile,
    .VxConvertToParasolid = VxConvertToParasolid,
    .VxConvertFromParasolid = VxConvertFromParasolid,
    .VxSetProgressCallback = VxSetProgressCallback,
};

} // namespace

namespace vexlan::entry {

unsigned char firstCall = 1;

} // namespace vexlan::entry

extern "C" VexlanFunctionTable* vexlan_entry_point() {
    using namespace vexlan::entry;

    // Out of memory, the host gets a null pointer instead of a table and
    // nothing is thrown across this C boundary. The first-call flag then
    // stays set, so the next call fills the catalogue again; a filling that
    // fails leaves the catalogue as it was, never half filled.
    // The table comes from the host block allocator, since the host releases
    // it with free.
    auto* table = static_cast<VexlanFunctionTable*>(
        vexlan::detail::allocateHostBlock(sizeof(VexlanFunctionTable)));
    if (table == nullptr) return nullptr;
    *table = kFunctions;

    if (firstCall != 0) {
        if (!vexlan::catalogue::fill()) {
            std::free(table);
            return nullptr;
        }
        firstCall = 0;
    }
    return table;
}

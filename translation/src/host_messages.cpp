// Messages to the host and the host's progress function.
#include "spax/progress.h"
#include "vexlan/vexlan.h"
#include "vexlan_host/host_core.h"

#include <cstdio>
#include <type_traits>

// The host's progress function goes to the translator as it is.
static_assert(std::is_same_v<VexlanProgressFunction, SPAXProgressReportFct>);

namespace {

constexpr int kLowestLevel = 0;
constexpr int kHighestLevel = 2;

} // namespace

void ReportMessageToSolvane(char* text, int level) {
    // The host knows levels 0 to 2 only; anything else is shown as plain
    // information rather than dropped.
    const int shownLevel = level < kLowestLevel || level > kHighestLevel ? kLowestLevel : level;
    try {
        vexlan::hostCore().showMessage(shownLevel, text);
    } catch (...) {
        // Out of memory or threads while binding: still tell someone.
        std::fprintf(stderr, "vexlan: level %d: %s\n", shownLevel, text == nullptr ? "" : text);
    }
}

void VxSetProgressCallback(void* progressFunction) {
    // A null pointer never clears the function installed before.
    if (progressFunction == nullptr) return;
    SPAXProgressReport_fct = reinterpret_cast<VexlanProgressFunction>(progressFunction);
}

/*
 * Reports on out that nothing can be shown, and ignores the window, the control and the time.
 */
#include "show_window.h"

#include <ostream>

namespace demo {

void ShowFor(HWND, HWND, double, std::ostream& out) {
    out << "  this build has no screen: there is nothing to show\n";
}

} // namespace demo

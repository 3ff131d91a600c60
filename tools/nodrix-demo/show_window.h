// Keeping the demonstration's window on the screen for a while, so that a
// person (or a screenshot) can see the tree-list and use it.
#ifndef NODRIX_DEMO_SHOW_WINDOW_H
#define NODRIX_DEMO_SHOW_WINDOW_H

#include "winapi/windows_api.h"

#include <iosfwd>

namespace demo {

// Fills `window`'s client area with `control`, shows the window and
// delivers its messages for `seconds`, or until the window is closed. A
// platform without a screen shows nothing and says so on `out`.
void ShowFor(HWND window, HWND control, double seconds, std::ostream& out);

} // namespace demo

#endif // NODRIX_DEMO_SHOW_WINDOW_H

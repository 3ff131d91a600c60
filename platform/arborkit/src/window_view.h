// The control's window as the platform shows it: the one seam between the
// control and the screen.
//
// On Windows the window paints the control (window_view_win32.cpp, with
// the painter), its scroll bars follow the scroll position, and the
// user's mouse and keyboard reach the control's user side (the input
// translator). Everywhere else there is no screen
// (window_view_headless.cpp): the window shows nothing, receives no input,
// and the view is the control's own width and height.
#ifndef ARBORKIT_WINDOW_VIEW_H
#define ARBORKIT_WINDOW_VIEW_H

#include "arborkit/arborkit.h"
#include "viewport.h"

namespace ArborkitLib {

class TreeListControl;

namespace WindowView {

// What the window keeps between messages (the control holds it).
struct State {
    // The control is placing its window: the window does not report the
    // move back to it.
    bool placing = false;
    // A refresh is under way: the messages it brings about start none.
    bool refreshing = false;
    // Wheel movement not yet worth a whole row.
    int wheelRemainder = 0;
};

// The window class style of a control's window.
UINT ClassStyle();

// Handles a message of a control's window: true when it did, with the
// window procedure's result in `result`; false leaves the message to the
// default processing.
bool HandleMessage(TreeListControl& control, UINT message, WPARAM wParam, LPARAM lParam,
                   LRESULT& result);

// The control has changed: the window shows it anew and the scroll bars
// follow.
void Refresh(TreeListControl& control);
void Show(TreeListControl& control, bool shown);
// Places the window within its parent.
void Place(TreeListControl& control, const BoundsRect& bounds);
// What the user sees of the control: the client area of its window.
ViewArea VisibleArea(const TreeListControl& control);

} // namespace WindowView
} // namespace ArborkitLib

#endif // ARBORKIT_WINDOW_VIEW_H

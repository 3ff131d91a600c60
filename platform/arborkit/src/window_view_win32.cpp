// The window of a control on Windows: painted with GDI from the control's
// scene, with scroll bars, taking the user's mouse and keyboard.
#include "window_view.h"

#include "input_translator_win32.h"
#include "painter_win32.h"
#include "scroll_bars_win32.h"
#include "tree_list_control.h"

namespace ArborkitLib::WindowView {

namespace {

void paint(TreeListControl& control) {
    const HWND window = control.Window();
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(window, &paint);
    // While painting is suspended the window keeps what it shows.
    if (dc != nullptr && control.RedrawEnabled()) {
        Painter::Paint(control.CurrentScene(), dc, window);
    }
    EndPaint(window, &paint);
}

// Someone moved or sized the window: the control's bounds follow, unless
// the control is placing it itself.
void followWindow(TreeListControl& control, const WINDOWPOS& position) {
    if (control.WindowState().placing) return;
    BoundsRect bounds = control.Bounds();
    if ((position.flags & SWP_NOMOVE) == 0) {
        bounds.x = position.x;
        bounds.y = position.y;
    }
    if ((position.flags & SWP_NOSIZE) == 0) {
        bounds.width = position.cx;
        bounds.height = position.cy;
    }
    control.FollowWindow(bounds);
}

bool handle(TreeListControl& control, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    switch (message) {
    case WM_PAINT:
        paint(control);
        return true;
    case WM_PRINTCLIENT:
        Painter::Paint(control.CurrentScene(), reinterpret_cast<HDC>(wParam), control.Window());
        return true;
    case WM_ERASEBKGND:
        // The painter covers everything: nothing to erase, nothing to flicker.
        result = 1;
        return true;
    case WM_WINDOWPOSCHANGED:
        followWindow(control, *reinterpret_cast<const WINDOWPOS*>(lParam));
        return false; // and the size and move messages follow
    case WM_SIZE:
        Refresh(control);
        return true;
    case WM_VSCROLL:
    case WM_HSCROLL:
        ScrollBars::Scroll(control, message == WM_VSCROLL, wParam);
        return true;
    default:
        return InputTranslator::Handle(control, message, wParam, lParam, result);
    }
}

} // namespace

UINT ClassStyle() { return CS_DBLCLKS; }

bool HandleMessage(TreeListControl& control, UINT message, WPARAM wParam, LPARAM lParam,
                   LRESULT& result) {
    try {
        return handle(control, message, wParam, lParam, result);
    } catch (...) {
        // A failure of an event's handler ends the user's action; nothing
        // that called the window procedure could take it.
        return true;
    }
}

void Refresh(TreeListControl& control) {
    State& state = control.WindowState();
    if (state.refreshing) return;
    state.refreshing = true;
    ScrollBars::Update(control);
    InvalidateRect(control.Window(), nullptr, FALSE);
    state.refreshing = false;
}

void Show(TreeListControl& control, bool shown) {
    ShowWindow(control.Window(), shown ? SW_SHOW : SW_HIDE);
}

void Place(TreeListControl& control, const BoundsRect& bounds) {
    State& state = control.WindowState();
    state.placing = true;
    MoveWindow(control.Window(), bounds.x, bounds.y, bounds.width, bounds.height, TRUE);
    state.placing = false;
}

ViewArea VisibleArea(const TreeListControl& control) {
    RECT client{};
    GetClientRect(control.Window(), &client);
    return ViewArea{client.right - client.left, client.bottom - client.top};
}

} // namespace ArborkitLib::WindowView

/*
 * Turns Win32 window messages into the control's user calls. Handle reads the pointer position
 * from lParam and sends each mouse message to the matching User call, taking focus and capture on
 * presses and releasing capture on button ups. Key-down and character messages are looked up in
 * two tables and reach UserKey only when listed. Wheel deltas add up in the control's WindowState,
 * so several partial notches make one full scroll. A false return leaves the message to the
 * caller's default handling.
 */
#include "input_translator_win32.h"

#include "tree_list_control.h"

#include <windowsx.h>

#include <algorithm>
#include <array>
#include <utility>

namespace ArborkitLib::InputTranslator {

namespace {

// Keys by virtual-key code, and the characters that are keys.
constexpr std::array<std::pair<WPARAM, TreeKey>, 8> kVirtualKeys{{
    {VK_UP, TreeKey::Up},
    {VK_DOWN, TreeKey::Down},
    {VK_LEFT, TreeKey::Left},
    {VK_RIGHT, TreeKey::Right},
    {VK_HOME, TreeKey::Home},
    {VK_END, TreeKey::End},
    {VK_PRIOR, TreeKey::PageUp},
    {VK_NEXT, TreeKey::PageDown},
}};
// These are compared with WM_CHAR's wParam, so they match typed characters, not virtual-key codes.
constexpr std::array<std::pair<WPARAM, TreeKey>, 3> kCharacterKeys{{
    {L'+', TreeKey::Plus},
    {L'-', TreeKey::Minus},
    {L' ', TreeKey::Space},
}};

// A linear search of the table; with no entry for the code it returns false and the message is not
// consumed.
template <std::size_t N>
bool pressKey(TreeListControl& control, const std::array<std::pair<WPARAM, TreeKey>, N>& keys,
              WPARAM code) {
    const auto it = std::find_if(keys.begin(), keys.end(),
                                 [&](const auto& entry) { return entry.first == code; });
    if (it == keys.end()) return false;
    control.UserKey(it->second);
    return true;
}

void takeFocusAndCapture(HWND window) {
    // SetFocus runs only when the window lacks focus, while the capture is taken on every press.
    if (GetFocus() != window) SetFocus(window);
    SetCapture(window);
}

void releaseCapture(HWND window) {
    // Capture is released only when this window holds it, leaving another window's capture alone.
    if (GetCapture() == window) ReleaseCapture();
}

// Scrolls by the wheel: the system's lines per notch of WHEEL_DELTA, or a
// page per notch.
void wheel(TreeListControl& control, short delta) {
    // The remainder lives in the control's WindowState and keeps sub-notch deltas between
    // messages: two deltas of 60 give 0 notches (remainder 60), then 1 notch (remainder 0).
    // Division truncates toward zero, so -60 leaves a remainder of -60.
    int& remainder = control.WindowState().wheelRemainder;
    remainder += delta;
    const int notches = remainder / WHEEL_DELTA;
    remainder %= WHEEL_DELTA;
    if (notches == 0) return;
    // 3 stands if the system query leaves lines unchanged.
    UINT lines = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    // WHEEL_PAGESCROLL scrolls a page of rows per notch; any other setting is capped at 1000 rows
    // per notch.
    const int rowsPerNotch = lines == WHEEL_PAGESCROLL
                                 ? RowsPerPage(control.Content(), WindowView::VisibleArea(control))
                                 : static_cast<int>(std::min<UINT>(lines, 1000));
    // Wheel forward (positive notches) lowers the top index: 2 notches at 3 lines move the top up
    // 6 rows. UserScrollTop clamps the result.
    control.UserScrollTop(control.Scrolled().topIndex - notches * rowsPerNotch);
}

} // namespace

bool Handle(TreeListControl& control, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    const HWND window = control.Window();
    const int x = GET_X_LPARAM(lParam);
    const int y = GET_Y_LPARAM(lParam);
    // result stays 0 for every handled message except WM_GETDLGCODE.
    result = 0;
    switch (message) {
    case WM_LBUTTONDOWN:
        takeFocusAndCapture(window);
        control.UserPress(x, y);
        return true;
    case WM_LBUTTONDBLCLK:
        takeFocusAndCapture(window);
        control.UserSecondPress(x, y);
        return true;
    case WM_RBUTTONDOWN:
    // A right double click is treated as another right press.
    case WM_RBUTTONDBLCLK:
        takeFocusAndCapture(window);
        control.UserContextPress(x, y, TreeMouseButton::Right);
        return true;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        releaseCapture(window);
        control.UserRelease(x, y);
        return true;
    case WM_MOUSEMOVE:
        control.UserMouseMove(x, y);
        return true;
    case WM_MOUSEWHEEL:
        wheel(control, GET_WHEEL_DELTA_WPARAM(wParam));
        return true;
    case WM_KEYDOWN:
        // The table lookup's result is returned, so keys outside it go on to default processing.
        return pressKey(control, kVirtualKeys, wParam);
    case WM_CHAR:
        return pressKey(control, kCharacterKeys, wParam);
    case WM_GETDLGCODE:
        // Asks the dialog manager to pass arrow keys and characters to the control instead of
        // using them for dialog navigation.
        result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        return true;
    default:
        return false;
    }
}

} // namespace ArborkitLib::InputTranslator

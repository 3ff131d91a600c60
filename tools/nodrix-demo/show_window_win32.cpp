/*
 * Fits the control to the parent's client area, shows the parent, and pumps messages until the
 * time runs out or the window is gone.
 */
#include "show_window.h"

#include <ostream>

namespace demo {

void ShowFor(HWND window, HWND control, double seconds, std::ostream& out) {
    out << "  on the screen for " << seconds << " second(s)\n" << std::flush;
    RECT client{};
    GetClientRect(window, &client);
    MoveWindow(control, 0, 0, client.right, client.bottom, TRUE);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);

    // Truncated to milliseconds: 1.5 seconds gives an end 1500 ms after now.
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000.0);
    // IsWindow stops the loop early once the window has been destroyed, for example by being
    // closed.
    for (ULONGLONG now = GetTickCount64(); now < end && IsWindow(window); now = GetTickCount64()) {
        // Sleeps until input arrives or the time is up, so the loop does not spin.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

} // namespace demo

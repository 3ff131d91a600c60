// Windows of a class of one's own: the class is registered the first time a
// window of it is made, then the window is created. Built on the window API
// seam, so it serves on Windows and with the stand-in alike.
#ifndef WINAPI_WINDOW_CLASS_H
#define WINAPI_WINDOW_CLASS_H

#include "winapi/windows_api.h"

#include <mutex>

namespace winapi {

// A window to create: its title, style, place and size, and the window it
// is created below (none: a top-level window).
struct Window {
    const wchar_t* title = L"";
    DWORD style = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    HWND parent = nullptr;
};

// A window class of the program's own, by its name and window procedure.
// Keep one object per class for the life of the program (a static one): it
// remembers whether the class has been registered.
class WindowClass {
public:
    constexpr WindowClass(const wchar_t* name, WNDPROC procedure)
        : name_(name), procedure_(procedure) {}
    WindowClass(const WindowClass&) = delete;
    WindowClass& operator=(const WindowClass&) = delete;

    // Registers the class on the first call; later calls give the outcome of
    // that registration. False when it failed.
    bool Register() const;

    // A new window of this class, which is registered first if need be. Null
    // when the class cannot be registered or the window cannot be created.
    HWND Create(const Window& window) const;

private:
    const wchar_t* name_;
    WNDPROC procedure_;
    mutable std::once_flag once_;
    mutable bool registered_ = false;
};

} // namespace winapi

#endif // WINAPI_WINDOW_CLASS_H

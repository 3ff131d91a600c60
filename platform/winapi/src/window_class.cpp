/*
 * Registers each window class at most once through std::call_once and creates windows of it with
 * no extended style, menu, instance or creation data.
 */
#include "winapi/window_class.h"

namespace winapi {

bool WindowClass::Register() const {
    // A failed registration is kept and never retried.
    std::call_once(once_, [this] {
        WNDCLASSW description{};
        description.lpfnWndProc = procedure_;
        description.lpszClassName = name_;
        registered_ = RegisterClassW(&description) != 0;
    });
    return registered_;
}

HWND WindowClass::Create(const Window& window) const {
    if (!Register()) return nullptr;
    return CreateWindowExW(0, name_, window.title, window.style, window.x, window.y, window.width,
                           window.height, window.parent, nullptr, nullptr, nullptr);
}

} // namespace winapi

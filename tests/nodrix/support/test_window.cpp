/*
 * Gives tests a window, top-level or child, that records each message it receives in the range
 * WM_USER to 0x7FFF, with a copy of the payload for the tree-list messages it knows. A map from
 * handle to object lets the one static procedure find the object behind each message. The
 * constructor adds the entry after the window is created, and the destructor removes it before the
 * window is destroyed. Each recorded message returns the object's result, and an optional
 * onMessage handler is given a copy of the record.
 */
#include "test_window.h"

#include "winapi/window_class.h"

#include <map>
#include <stdexcept>

namespace testsupport {

namespace {

// A function-local static, so the map exists from its first use by any window.
std::map<HWND, TestWindow*>& windows() {
    static std::map<HWND, TestWindow*> all;
    return all;
}

// Number of 32-bit fields in the payload of a tree-list message.
std::size_t payloadFieldCount(UINT message) {
    // Fields of _CellPosition, _CellRightClickData, _ExpandCollapseData,
    // _MousePositionData and _CellLeftDoubleClickData, by message id.
    static const std::map<UINT, std::size_t> kFields{
        {2024, 2}, {2025, 5}, {2026, 1}, {2027, 1}, {2028, 2}, {2029, 2}, {2031, 4},
        {2032, 2}, {2034, 2}, {2035, 2}, {2036, 2}, {2037, 2}, {2038, 2}};
    auto it = kFields.find(message);
    // An unknown id gives 0, so nothing is read through lParam.
    return it == kFields.end() ? 0 : it->second;
}

} // namespace

std::vector<std::int32_t> copyPayload(UINT message, LPARAM lParam) {
    std::vector<std::int32_t> fields;
    // A zero lParam carries no payload, whatever the message.
    if (lParam == 0) return fields;
    const auto* first = reinterpret_cast<const std::int32_t*>(lParam);
    // Reads that many 32-bit fields starting at lParam; 2 fields read 8 bytes.
    fields.assign(first, first + payloadFieldCount(message));
    return fields;
}

std::string windowNumber(HWND window) {
    // The handle's value as decimal text.
    return std::to_string(reinterpret_cast<std::intptr_t>(window));
}

TestWindow::TestWindow(HWND parent) {
    static const winapi::WindowClass windowClass{L"NodrixTestWindow", &TestWindow::procedure};
    if (!windowClass.Register()) throw std::runtime_error("cannot register the test window class");
    // With no parent the window is top-level, and without WS_VISIBLE it stays hidden.
    const DWORD style = parent == nullptr ? 0 : WS_CHILD;
    handle_ = windowClass.Create(
        {.title = L"test", .style = style, .width = 100, .height = 100, .parent = parent});
    if (handle_ == nullptr) throw std::runtime_error("cannot create a test window");
    windows()[handle_] = this;
}

TestWindow::~TestWindow() {
    windows().erase(handle_);
    if (IsWindow(handle_)) DestroyWindow(handle_);
}

LRESULT CALLBACK TestWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto it = windows().find(window);
    // Messages that arrive before the map entry exists, such as those sent during creation, go to
    // the default procedure, and so do system messages.
    if (it == windows().end() || message < WM_USER || message > 0x7FFF) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    TestWindow& self = *it->second;
    self.received_.push_back({window, message, wParam, lParam, copyPayload(message, lParam)});
    // result is read before the handler runs, so a handler that changes it affects later messages,
    // not this one.
    const LRESULT result = self.result;
    // A copy: the handler may send further messages, which grow the list.
    const ReceivedMessage received = self.received_.back();
    if (self.onMessage) self.onMessage(received);
    return result;
}

} // namespace testsupport

/*
 * Helpers for the Win32 tests. pumpMessages and pumpUntil deliver queued messages, waiting for
 * input in short rounds. Screenshot copies a window's client area into a 0xRRGGBB array through a
 * top-down 32-bit DIB section. The ShownTree constructor builds the tree-list in the test parent
 * window in a fixed order: it restyles the parent, reparents and sizes the control, adds two
 * columns and seven nodes, expands them all, shows the window, pumps messages and clears what the
 * parent received. shot, takeDelivered and pointerTo each pump messages before they read state, or
 * clear what the parent received afterwards.
 */
#include "shown_tree.h"

namespace arborkit_test {

void pumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void pumpUntil(const std::function<bool()>& done) {
    // done is checked before each wait, so the loop runs at most 200 rounds of up to 10 ms each,
    // about two seconds, and returns quietly if done never becomes true.
    for (int round = 0; round < 200 && !done(); ++round) {
        // With no handles, this call returns when any input reaches the thread's queue or after 10
        // ms.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        pumpMessages();
    }
}

Screenshot::Screenshot(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    // GetClientRect always gives left and top as 0, so right and bottom are the width and height.
    width_ = client.right;
    height_ = client.bottom;
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -height_; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const HDC screen = GetDC(window);
    const HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    // The DIB section exposes its bits directly; 32-bit rows need no padding, so pixel (x, y) sits
    // at index y * width + x.
    const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width_, height_, screen, 0, 0, SRCCOPY);
    // The BitBlt must be finished before the bits are read through the raw pointer.
    GdiFlush();
    const auto* source = static_cast<const std::uint32_t*>(bits);
    for (std::size_t i = 0; i < pixels_.size(); ++i)
        pixels_[i] = source[i] & 0xFFFFFF;
    // The old bitmap is selected back first, because a bitmap still selected into a DC should not
    // be deleted.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
}

std::uint32_t Screenshot::at(int x, int y) const {
    // Stored pixels never have a top byte, so this value matches no captured colour. Points
    // outside the window therefore never count as a match in count.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0xFFFFFFFF;
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

// right and bottom are exclusive, as in a RECT; a 10x20 rect examines 200 points.
int Screenshot::count(const RECT& r, std::uint32_t colour) const {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x)
            n += at(x, y) == colour ? 1 : 0;
    }
    return n;
}

int Screenshot::countOther(const RECT& r, std::uint32_t colour) const {
    return (r.right - r.left) * (r.bottom - r.top) - count(r, colour);
}

ShownTree::ShownTree(bool onScreen)
    : list(std::make_unique<NDXxXtraTreeList>()), control(list->Handle()) {
    component = ArborkitLib::StandIn::FindControl(control);
    // A plain pop-up: the display's window manager, if any, leaves it alone.
    SetWindowLongW(parent.handle(), GWL_STYLE, static_cast<LONG>(WS_POPUP | WS_CLIPCHILDREN));
    // A 20-pixel margin right and below the 400x300 control.
    SetWindowPos(parent.handle(), nullptr, 0, 0, kWidth + 20, kHeight + 20,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    SetParent(control, parent.handle());
    component->SetBounds({0, 0, kWidth, kHeight});
    const auto text = NDXxXtraTreeList::DCtrlEditType{0};
    list->AddColumn(L"name", L"name", L"Name", true, true, text, true);
    list->AddColumn(L"size", L"size", L"Size", true, true, text, true);
    // Name covers x 0-149 and Size x 150-229.
    list->SetColumnWidth(nameColumn, 150);
    list->SetColumnWidth(sizeColumn, 80);
    // -1 makes a top-level node; a null size leaves the Size cell without a value.
    const auto add = [&](const wchar_t* name, int parentNode, const wchar_t* size) {
        const int id = list->AddNode(name, parentNode);
        if (size != nullptr) list->SetCellValue(id, sizeColumn, size);
        return id;
    };
    docs = add(L"docs", -1, nullptr);
    aTxt = add(L"a.txt", docs, L"10");
    img = add(L"img", docs, nullptr);
    bPng = add(L"b.png", img, L"20");
    src = add(L"src", -1, nullptr);
    mainCpp = add(L"main.cpp", src, L"30");
    readme = add(L"readme", -1, L"40");
    // All seven rows are shown: 24 + 7 * 20 = 164, within the 300-pixel height.
    list->ExpandTlistAll();
    list->ShowControl();
    if (onScreen) {
        ShowWindow(parent.handle(), SW_SHOW);
        SetForegroundWindow(parent.handle());
    }
    pumpMessages();
    // The messages from building and showing the control are dropped, so tests see only what they
    // cause.
    parent.clear();
}

// The cursor takes screen coordinates, so the point is converted from the control's client area
// first. The move messages it causes are delivered and then forgotten.
void ShownTree::pointerTo(POINT p) {
    ClientToScreen(control, &p);
    SetCursorPos(p.x, p.y);
    pumpMessages();
    parent.clear();
}

ShownTree::~ShownTree() {
    // The list is destroyed and its teardown messages delivered while the parent window still
    // exists.
    list.reset();
    pumpMessages();
}

Screenshot ShownTree::shot() {
    // UpdateWindow paints anything pending right away, parent first, so the capture shows the
    // current state.
    UpdateWindow(parent.handle());
    UpdateWindow(control);
    pumpMessages();
    return Screenshot(control);
}

std::vector<Delivered> ShownTree::takeDelivered() {
    std::vector<Delivered> delivered;
    for (const testsupport::ReceivedMessage& m : parent.received())
        delivered.emplace_back(m.message, m.payload);
    parent.clear();
    return delivered;
}

} // namespace arborkit_test

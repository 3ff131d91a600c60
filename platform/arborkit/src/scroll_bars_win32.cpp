/*
 * Keeps a control window's standard scroll bars in step with the control's scroll position, and
 * turns the user's scroll requests into new positions. Update asks FitScrollBars which bars the
 * content needs, shows or hides each, then sets its range, page and position. Scroll decodes a
 * WM_VSCROLL or WM_HSCROLL request and hands the asked-for position to UserScrollTop or
 * UserScrollLeft, which hold it within bounds. Vertical units are rows; horizontal units are
 * pixels.
 */
#include "scroll_bars_win32.h"

#include "tree_list_control.h"
#include "viewport.h"

#include <algorithm>

namespace ArborkitLib::ScrollBars {

namespace {

// How far a click on a horizontal bar's arrow scrolls.
constexpr std::int32_t kColumnLine = 16;

// The window's outer width and height, borders and any bars included, taken from its screen
// rectangle.
ViewArea windowArea(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return ViewArea{r.right - r.left, r.bottom - r.top};
}

ScrollBarFit fit(const TreeListControl& control) {
    return FitScrollBars(control.Content(), windowArea(control.Window()), control.Scrolled(),
                         GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL));
}

// The bar's style bit tells whether it shows now; ShowScrollBar is called only when that differs
// from what is wanted.
void show(HWND window, int bar, DWORD style, bool shown) {
    const bool showing = (GetWindowLongW(window, GWL_STYLE) & static_cast<LONG>(style)) != 0;
    if (showing != shown) ShowScrollBar(window, bar, shown ? TRUE : FALSE);
}

// Sets a bar's range, page and position, where they changed.
void set(HWND window, int bar, int maximum, int page, int position) {
    SCROLLINFO now{};
    now.cbSize = sizeof(now);
    now.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    GetScrollInfo(window, bar, &now);
    // Unchanged values skip SetScrollInfo and the redraw it would ask for.
    if (now.nMin == 0 && now.nMax == maximum && now.nPage == static_cast<UINT>(page) &&
        now.nPos == position) {
        return;
    }
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = maximum;
    info.nPage = static_cast<UINT>(page);
    info.nPos = position;
    SetScrollInfo(window, bar, &info, TRUE);
}

// The position a scroll request asks for, from `position`; `line` and
// `page` are how far an arrow and a click beside the thumb go.
int requested(HWND window, int bar, WORD request, int position, int line, int page, int last) {
    // Results are not clamped here: with position 10 and page 5, SB_PAGEUP gives 5 and may go
    // below 0, so the caller's setter must hold the value in range.
    switch (request) {
    case SB_LINEUP:
        return position - line;
    case SB_LINEDOWN:
        return position + line;
    case SB_PAGEUP:
        return position - page;
    case SB_PAGEDOWN:
        return position + page;
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        return last;
    case SB_THUMBTRACK:
    // The track position is read from the bar rather than from the message, so a drag is followed
    // live.
    case SB_THUMBPOSITION: {
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_TRACKPOS;
        GetScrollInfo(window, bar, &info);
        return info.nTrackPos;
    }
    default:
        return position;
    }
}

} // namespace

void Update(TreeListControl& control) {
    const HWND window = control.Window();
    const ScrollBarFit bars = fit(control);
    show(window, SB_VERT, WS_VSCROLL, bars.vertical);
    show(window, SB_HORZ, WS_HSCROLL, bars.horizontal);

    const ContentExtent content = control.Content();
    const ScrollPosition position = control.Scrolled();
    // With 50 rows, a page of 10 and the top at 48, the maximum is max(49, 57) = 57, which lets
    // the thumb sit at 48.
    if (bars.vertical) {
        // The range reaches the top the interface may have set past the
        // last full page.
        const int page = RowsPerPage(content, bars.client);
        set(window, SB_VERT, std::max(content.rowCount - 1, position.topIndex + page - 1), page,
            position.topIndex);
    }
    if (bars.horizontal) {
        const int page = ScrolledViewWidth(content, bars.client);
        // The 64-bit content width is capped at the largest int, because a bar's range holds only
        // an int.
        const auto width =
            static_cast<int>(std::min<std::int64_t>(content.scrolledWidth, 0x7FFFFFFF));
        set(window, SB_HORZ, std::max(width - 1, position.leftOffset + page - 1), page,
            position.leftOffset);
    }
}

void Scroll(TreeListControl& control, bool vertical, WPARAM request) {
    const HWND window = control.Window();
    const ViewArea area = WindowView::VisibleArea(control);
    const ContentExtent content = control.Content();
    const ScrollPosition position = control.Scrolled();
    const WORD what = LOWORD(request);
    if (vertical) {
        // A line is one row, and SB_BOTTOM asks for rowCount, one past the last index, leaving
        // UserScrollTop to hold it at the last allowed top.
        control.UserScrollTop(requested(window, SB_VERT, what, position.topIndex, 1,
                                        RowsPerPage(content, area), content.rowCount));
    } else {
        control.UserScrollLeft(requested(window, SB_HORZ, what, position.leftOffset, kColumnLine,
                                         ScrolledViewWidth(content, area),
                                         LastLeftOffset(content, area)));
    }
}

} // namespace ArborkitLib::ScrollBars

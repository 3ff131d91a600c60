/*
 * Draws a built Scene with GDI into a window's client area. Paint sizes an off-screen bitmap to
 * the client rectangle, lets ScenePainter draw the whole scene into it, and copies it to the
 * target with one BitBlt. ScenePainter fills the back colour and tiles the background image over
 * the rows area. It paints the rows and any transparent empty area clipped below the header band,
 * then the headers, then the focus rectangle. Clip, Selected and Owned undo their device-context
 * changes when they go out of scope, so nested clips and selected pens, brushes and fonts unwind
 * in reverse order; Fonts holds every font created during one painting until the painter goes.
 */
#include "painter_win32.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>

namespace ArborkitLib::Painter {

namespace {

// Room between a text and the edges of its rectangle.
constexpr int kTextPadding = 2;
// The box of an expand button.
constexpr int kButtonBox = 9;

// Drops the alpha byte: 0x80102030 gives RGB(0x10, 0x20, 0x30).
COLORREF colourRef(SceneColour colour) {
    return RGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

// BoundsRect holds a position and a size, while RECT's right and bottom lie one past the last
// pixel; x 10 with width 5 gives left 10, right 15.
RECT winRect(const BoundsRect& r) { return RECT{r.x, r.y, r.x + r.width, r.y + r.height}; }

bool isEmpty(const BoundsRect& r) { return r.width <= 0 || r.height <= 0; }

// ExtTextOutW with ETO_OPAQUE and no text fills the rectangle with the background colour. That
// background colour stays set on the DC afterwards.
void fill(HDC dc, const BoundsRect& r, COLORREF colour) {
    if (isEmpty(r)) return;
    const RECT rect = winRect(r);
    SetBkColor(dc, colour);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

// Keeps what is drawn inside a rectangle until it goes; nests.
class Clip {
public:
    // SaveDC runs before the clip is narrowed, so RestoreDC in the destructor brings back the
    // previous clip. A Clip made inside another clips to the intersection of both.
    Clip(HDC dc, const RECT& r) : dc_(dc), saved_(SaveDC(dc)) {
        IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
    }
    ~Clip() { RestoreDC(dc_, saved_); }
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

private:
    HDC dc_;
    int saved_;
};

// Selects a GDI object into a device context until it goes.
class Selected {
public:
    // Keeps the object selected before, so the destructor can put it back; this must happen before
    // the newly selected object is deleted.
    Selected(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~Selected() { SelectObject(dc_, previous_); }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// A GDI object deleted when it goes.
template <class Handle> class Owned {
public:
    explicit Owned(Handle handle) : handle_(handle) {}
    // A null handle, which a failed creation gives, is not deleted.
    ~Owned() {
        if (handle_ != nullptr) DeleteObject(handle_);
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    Handle get() const { return handle_; }

private:
    Handle handle_;
};

// LineTo leaves out the end point, which matches SceneLine's rule.
void line(HDC dc, const SceneLine& l) {
    MoveToEx(dc, l.x1, l.y1, nullptr);
    LineTo(dc, l.x2, l.y2);
}

// The pen of each tree-line style, by TreeLineStyle number.
constexpr std::array<int, 4> kTreeLinePens{PS_NULL, PS_SOLID, PS_DOT, PS_DASH};

// The fonts of one painting, made once each.
class Fonts {
public:
    // The device's vertical pixels per inch turn point sizes into pixel heights. The face of
    // DEFAULT_GUI_FONT is used wherever a font name is empty.
    explicit Fonts(HDC dc) : pixelsPerInch_(GetDeviceCaps(dc, LOGPIXELSY)) {
        LOGFONTW base{};
        GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(base), &base);
        controlFace_ = base.lfFaceName;
    }
    // Fonts are deleted only here, after every Selected that used one of them has put its previous
    // font back.
    ~Fonts() {
        for (auto& entry : fonts_)
            DeleteObject(entry.second);
    }
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Looks a font up by all its fields and creates it on the first request. The negative height
    // asks for that character height in pixels: 9 points at 96 pixels per inch give -12. The
    // u16string name is copied one unit per wchar_t, and the face is cut to LF_FACESIZE - 1
    // characters so the zeroed last element ends it.
    HFONT Get(const SceneFont& font) {
        const Key key{font.name, font.size, font.charSet, font.bold, font.underline};
        auto it = fonts_.find(key);
        if (it != fonts_.end()) return it->second;
        LOGFONTW log{};
        log.lfHeight = -static_cast<LONG>(std::lround(font.size * pixelsPerInch_ / 72.0F));
        log.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
        log.lfUnderline = font.underline ? TRUE : FALSE;
        log.lfCharSet = font.charSet;
        log.lfQuality = DEFAULT_QUALITY;
        const std::wstring face =
            font.name.empty() ? controlFace_ : std::wstring(font.name.begin(), font.name.end());
        face.copy(log.lfFaceName, LF_FACESIZE - 1);
        const HFONT made = CreateFontIndirectW(&log);
        fonts_.emplace(key, made);
        return made;
    }

private:
    using Key = std::tuple<std::u16string, float, std::uint8_t, bool, bool>;
    int pixelsPerInch_;
    std::wstring controlFace_;
    std::map<Key, HFONT> fonts_;
};

// How DrawTextW cuts a text for each trimming, by Trimming number. The
// trimmings that keep whole characters or words without an ellipsis are
// cut before drawing (cutToFit).
constexpr std::array<UINT, 7> kTrimmingFlags{
    0,                // none: cut wherever the edge is
    0,                // whole characters
    0,                // whole words
    DT_END_ELLIPSIS,  // ellipsis after a character
    DT_WORD_ELLIPSIS, // ellipsis after a word
    DT_PATH_ELLIPSIS, // path ellipsis
    DT_END_ELLIPSIS,  // the control's default
};

// The part of `text` that fits `width` in whole characters, or whole words.
std::wstring cutToFit(HDC dc, const std::wstring& text, int width, bool wholeWords) {
    // GetTextExtentExPointW reports in `fit` how many characters fit the width, with a negative
    // width counted as 0. Whole-word cutting then drops everything from the last space in the
    // fitting part, and leaves nothing when there is no space. E.g. "alpha beta" with room for
    // seven characters gives "alpha b", then "alpha".
    int fit = 0;
    SIZE size{};
    GetTextExtentExPointW(dc, text.c_str(), static_cast<int>(text.size()), std::max(0, width), &fit,
                          nullptr, &size);
    if (fit >= static_cast<int>(text.size())) return text;
    std::wstring cut = text.substr(0, static_cast<std::size_t>(fit));
    if (wholeWords) {
        const std::size_t space = cut.find_last_of(L' ');
        cut = space == std::wstring::npos ? std::wstring() : cut.substr(0, space);
    }
    return cut;
}

// The text keeps kTextPadding pixels clear at each side, and a rectangle no wider than the padding
// draws nothing. The font stays selected only during this call. Character and word trimming are
// done by cutToFit before DrawTextW, and the other trimmings come from kTrimmingFlags. DT_NOPREFIX
// shows an ampersand as it is, and a single vertically centred line puts the text in the middle of
// the row.
void drawText(HDC dc, Fonts& fonts, const SceneText& text) {
    if (text.text.empty() || isEmpty(text.rect)) return;
    RECT r = winRect(text.rect);
    r.left += kTextPadding;
    r.right -= kTextPadding;
    if (r.right <= r.left) return;
    const Selected font(dc, fonts.Get(text.font));
    SetTextColor(dc, colourRef(text.colour));
    // Transparent background mode keeps the cell's fill showing around the letters.
    SetBkMode(dc, TRANSPARENT);
    std::wstring shown(text.text.begin(), text.text.end());
    if (text.trimming == Trimming::Character || text.trimming == Trimming::Word) {
        shown = cutToFit(dc, shown, r.right - r.left, text.trimming == Trimming::Word);
    }
    UINT flags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX |
                 kTrimmingFlags[static_cast<std::size_t>(text.trimming)];
    flags |= text.alignment == TextAlignment::Centre ? DT_CENTER : DT_LEFT;
    DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &r, flags);
}

HANDLE imageHandle(std::int32_t handle) {
    // Image handles are 32-bit values, sign-extended as Windows does.
    return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(handle));
}

// Copies the bitmap's top-left part, as large as the rectangle, without scaling. When the bitmap
// cannot be selected into the memory DC nothing is drawn, and the previous object is put back
// before DeleteDC.
void drawBitmap(HDC dc, HBITMAP bitmap, const BoundsRect& r) {
    const HDC source = CreateCompatibleDC(dc);
    if (source == nullptr) return;
    const HGDIOBJ previous = SelectObject(source, bitmap);
    if (previous != nullptr && previous != HGDI_ERROR) {
        BitBlt(dc, r.x, r.y, r.width, r.height, source, 0, 0, SRCCOPY);
        SelectObject(source, previous);
    }
    DeleteDC(source);
}

// A bitmap is cut by copying only the rectangle's size. Icons and cursors are drawn at the image's
// own size under a clip, so a larger one is cut, not shrunk.
void drawPicture(HDC dc, const std::optional<ScenePicture>& picture) {
    if (!picture || isEmpty(picture->rect)) return;
    const BoundsRect& r = picture->rect;
    const HANDLE handle = imageHandle(picture->image.handle);
    if (picture->image.kind == ImageKind::Bitmap) {
        drawBitmap(dc, static_cast<HBITMAP>(handle), r);
        return;
    }
    // Icons and cursors, at their given size, cut to the rectangle.
    const Clip clip(dc, winRect(r));
    DrawIconEx(dc, r.x, r.y, static_cast<HICON>(handle), picture->image.width,
               picture->image.height, 0, nullptr, DI_NORMAL);
}

// Reads the bitmap's size with GetObjectW, and does nothing for handle 0 or a bitmap that gives no
// size. Tiles start at the area's top-left corner and repeat right and down, and the clip cuts the
// last ones at the area's edges. E.g. a 32-pixel-wide bitmap over a 70-pixel-wide area gets tiles
// at 0, 32 and 64, the last cut to 6 pixels.
void tileBackground(HDC dc, std::int32_t handle, const BoundsRect& area) {
    const auto bitmap = static_cast<HBITMAP>(imageHandle(handle));
    BITMAP info{};
    if (handle == 0 || GetObjectW(bitmap, sizeof(info), &info) == 0 || info.bmWidth <= 0 ||
        info.bmHeight <= 0) {
        return;
    }
    const Clip clip(dc, winRect(area));
    for (int y = area.y; y < area.y + area.height; y += info.bmHeight) {
        for (int x = area.x; x < area.x + area.width; x += info.bmWidth)
            drawBitmap(dc, bitmap, BoundsRect{x, y, info.bmWidth, info.bmHeight});
    }
}

// A filled triangle: the sort mark and the focused row's mark.
void triangle(HDC dc, const std::array<POINT, 3>& corners, COLORREF colour) {
    // Pen and brush share the fill colour so the outline matches. The Selected objects are
    // declared after the Owned ones, so they go first and deselect the brush and pen before they
    // are deleted.
    const Owned<HBRUSH> brush(CreateSolidBrush(colour));
    const Owned<HPEN> pen(CreatePen(PS_SOLID, 1, colour));
    const Selected b(dc, brush.get());
    const Selected p(dc, pen.get());
    Polygon(dc, corners.data(), 3);
}

// Line fills the back, then one-pixel lines along the right and bottom; BottomLine draws only the
// bottom one. Raised fills, then draws a raised edge on top. Button draws a push-button frame,
// then fills all but its outer 2 pixels with the back colour.
void drawHeaderEdge(HDC dc, const HeaderLook& look, const BoundsRect& r, COLORREF back) {
    RECT rect = winRect(r);
    switch (look.edge) {
    case HeaderEdge::Line: {
        fill(dc, r, back);
        fill(dc, BoundsRect{r.x + r.width - 1, r.y, 1, r.height}, colourRef(look.line));
        fill(dc, BoundsRect{r.x, r.y + r.height - 1, r.width, 1}, colourRef(look.line));
        break;
    }
    case HeaderEdge::BottomLine:
        fill(dc, r, back);
        fill(dc, BoundsRect{r.x, r.y + r.height - 1, r.width, 1}, colourRef(look.line));
        break;
    case HeaderEdge::Raised:
        fill(dc, r, back);
        DrawEdge(dc, &rect, EDGE_RAISED, BF_RECT);
        break;
    case HeaderEdge::Button:
        DrawFrameControl(dc, &rect, DFC_BUTTON, DFCS_BUTTONPUSH);
        fill(dc, BoundsRect{r.x + 2, r.y + 2, r.width - 4, r.height - 4}, back);
        break;
    }
}

// The mark is a triangle 8 pixels wide and 4 high around the centre of the mark rectangle, in the
// caption's colour. It points up when ascending and down when descending.
void drawSortMark(HDC dc, const SceneHeader& header) {
    if (header.sortMark == SortMark::None) return;
    const BoundsRect& r = header.sortMarkRect;
    const int cx = r.x + r.width / 2;
    const int cy = r.y + r.height / 2;
    const COLORREF colour = colourRef(header.caption.colour);
    if (header.sortMark == SortMark::Ascending) {
        triangle(dc, {POINT{cx - 4, cy + 2}, POINT{cx + 4, cy + 2}, POINT{cx, cy - 2}}, colour);
    } else {
        triangle(dc, {POINT{cx - 4, cy - 2}, POINT{cx + 4, cy - 2}, POINT{cx, cy + 2}}, colour);
    }
}

class ScenePainter {
public:
    ScenePainter(HDC dc, HWND window, const Scene& scene)
        : dc_(dc), window_(window), scene_(scene), fonts_(dc) {}

    // The whole area is filled first, so any part not covered by a row, a header or an empty strip
    // shows the back colour, and the background image is tiled only below the header band. Rows
    // and transparent empty areas are clipped to the rows area so nothing reaches into the header
    // band. The headers follow, and the focus rectangle comes last, over the rows, in a clip of
    // its own.
    void Paint() {
        const BoundsRect rowsArea{0, scene_.headerHeight, scene_.width,
                                  std::max(0, scene_.height - scene_.headerHeight)};
        fill(dc_, BoundsRect{0, 0, scene_.width, scene_.height}, colourRef(scene_.back));
        tileBackground(dc_, scene_.backgroundImage, rowsArea);
        {
            const Clip rows(dc_, winRect(rowsArea));
            for (const SceneRow& row : scene_.rows)
                PaintRow(row);
            if (scene_.emptyAreaTransparent) {
                for (const BoundsRect& empty : scene_.emptyArea)
                    PaintParentBackground(empty);
            }
        }
        PaintHeaders();
        if (scene_.focusRect && !isEmpty(*scene_.focusRect)) {
            const Clip rows(dc_, winRect(rowsArea));
            const RECT focus = winRect(*scene_.focusRect);
            // DrawFocusRect draws with XOR, so black text and a white background fix its pattern
            // regardless of the colours earlier fills left set.
            SetTextColor(dc_, RGB(0, 0, 0));
            SetBkColor(dc_, RGB(255, 255, 255));
            DrawFocusRect(dc_, &focus);
        }
    }

private:
    // What scrolled cells and headers are cut to.
    RECT ScrolledArea() const {
        // Spans from the left edge of the scrolled area to the area's right edge, over the full
        // height, with the width held at zero when scrolledLeft lies beyond the area.
        return RECT{scene_.scrolledLeft, 0, std::max(scene_.width, scene_.scrolledLeft),
                    scene_.height};
    }

    // The whole band is drawn in the look first, so the part right of the last column shows the
    // header background. Each scrolled header is clipped to the scrolled area as well as to its
    // own rectangle. This way one that has slid left under the fixed-left columns, which come
    // earlier in display order, does not paint over them.
    void PaintHeaders() {
        if (scene_.headerHeight <= 0) return;
        const HeaderLook& look = scene_.headerLook;
        drawHeaderEdge(dc_, look, BoundsRect{0, 0, scene_.width, scene_.headerHeight},
                       colourRef(look.back));
        if (!isEmpty(scene_.indicatorHeader)) {
            drawHeaderEdge(dc_, look, scene_.indicatorHeader, colourRef(look.back));
        }
        for (const SceneHeader& header : scene_.headers) {
            std::optional<Clip> scrolled;
            if (header.scrolled) scrolled.emplace(dc_, ScrolledArea());
            if (isEmpty(header.rect)) continue;
            const Clip inside(dc_, winRect(header.rect));
            drawHeaderEdge(dc_, look, header.rect, colourRef(header.back));
            drawPicture(dc_, header.picture);
            drawText(dc_, fonts_, header.caption);
            drawSortMark(dc_, header);
        }
    }

    // Cells get the same scrolled-area clip as the headers. The indicator is drawn after the
    // cells, in the header look, with a right-pointing triangle on the focused row.
    void PaintRow(const SceneRow& row) {
        for (const SceneCell& cell : row.cells) {
            std::optional<Clip> scrolled;
            if (cell.scrolled) scrolled.emplace(dc_, ScrolledArea());
            PaintCell(row, cell);
        }
        if (!isEmpty(row.indicator)) {
            const HeaderLook& look = scene_.headerLook;
            drawHeaderEdge(dc_, look, row.indicator, colourRef(look.back));
            if (row.focused) {
                const int cx = row.indicator.x + row.indicator.width / 2;
                const int cy = row.indicator.y + row.indicator.height / 2;
                triangle(dc_, {POINT{cx - 2, cy - 4}, POINT{cx - 2, cy + 4}, POINT{cx + 2, cy}},
                         RGB(0, 0, 0));
            }
        }
    }

    // Everything is clipped to the cell. Without a back colour of its own the cell leaves the
    // control's back colour or background image showing. Grid lines take the cell's bottom and
    // right pixel rows. Tree lines and the expand button are drawn only in the tree column and
    // come first; the picture, state image and text follow on top, in that order.
    void PaintCell(const SceneRow& row, const SceneCell& cell) {
        if (isEmpty(cell.rect)) return;
        const Clip inside(dc_, winRect(cell.rect));
        const BoundsRect& r = cell.rect;
        if (cell.back) fill(dc_, r, colourRef(*cell.back));
        const COLORREF grid = colourRef(kGridLineColour);
        if (scene_.horizontalLines)
            fill(dc_, BoundsRect{r.x, r.y + r.height - 1, r.width, 1}, grid);
        if (scene_.verticalLines) fill(dc_, BoundsRect{r.x + r.width - 1, r.y, 1, r.height}, grid);
        if (cell.column == scene_.treeColumn) {
            PaintTreeLines(row.treeLines);
            if (row.button) PaintExpandButton(*row.button);
        }
        drawPicture(dc_, cell.picture);
        drawPicture(dc_, cell.stateImage);
        drawText(dc_, fonts_, cell.text);
    }

    // The style picks a pen from kTreeLinePens, and the none style's null pen draws nothing.
    // Transparent background mode leaves the gaps of dotted and dashed pens unpainted. The pen is
    // made for each call and deleted after it has been deselected.
    void PaintTreeLines(const std::vector<SceneLine>& lines) {
        const int style = kTreeLinePens[static_cast<std::size_t>(scene_.treeLineStyle)];
        if (lines.empty() || style == PS_NULL) return;
        const Owned<HPEN> pen(CreatePen(style, 1, colourRef(kTreeLineColour)));
        const Selected selected(dc_, pen.get());
        SetBkMode(dc_, TRANSPARENT);
        for (const SceneLine& l : lines)
            line(dc_, l);
    }

    // Draws a 9-pixel box centred in the button rectangle: a grey one-pixel border around a white
    // 7-by-7 inside, and a 5-pixel minus through row 4 of the box. A vertical bar turns it into a
    // plus while the node is closed. E.g. a 16-by-18 rectangle at (x, y) puts the box at (x + 3, y
    // + 4).
    void PaintExpandButton(const SceneExpandButton& button) {
        const BoundsRect& r = button.rect;
        const int left = r.x + (r.width - kButtonBox) / 2;
        const int top = r.y + (r.height - kButtonBox) / 2;
        const int middle = kButtonBox / 2;
        const COLORREF border = colourRef(kTreeLineColour);
        fill(dc_, BoundsRect{left, top, kButtonBox, kButtonBox}, border);
        fill(dc_, BoundsRect{left + 1, top + 1, kButtonBox - 2, kButtonBox - 2},
             RGB(255, 255, 255));
        // A minus, and a plus while the node is closed.
        fill(dc_, BoundsRect{left + 2, top + middle, kButtonBox - 4, 1}, RGB(0, 0, 0));
        if (!button.expanded) {
            fill(dc_, BoundsRect{left + middle, top + 2, 1, kButtonBox - 4}, RGB(0, 0, 0));
        }
    }

    // The parent window paints its background where the control is
    // transparent, as if the control were not there.
    void PaintParentBackground(const BoundsRect& area) {
        if (isEmpty(area)) return;
        const HWND parent = GetParent(window_);
        bool erased = false;
        if (parent != nullptr) {
            POINT origin{0, 0};
            MapWindowPoints(window_, parent, &origin, 1);
            const Clip clip(dc_, winRect(area));
            POINT previous{};
            SetViewportOrgEx(dc_, -origin.x, -origin.y, &previous);
            const auto dc = reinterpret_cast<WPARAM>(dc_);
            erased = SendMessageW(parent, WM_ERASEBKGND, dc, 0) != 0;
            SendMessageW(parent, WM_PRINTCLIENT, dc, PRF_CLIENT);
            SetViewportOrgEx(dc_, previous.x, previous.y, nullptr);
        }
        if (!erased) fill(dc_, area, GetSysColor(COLOR_3DFACE));
    }

    HDC dc_;
    HWND window_;
    const Scene& scene_;
    Fonts fonts_;
};

} // namespace

// Nothing is drawn when the client area is empty or the memory DC or bitmap cannot be made.
// Drawing off-screen and copying once keeps partial paints from showing. The bitmap takes the
// client's size, not the scene's. The Selected goes out of scope before DeleteDC, and the bitmap
// is deleted after both, so it is never deleted while selected.
void Paint(const Scene& scene, HDC target, HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    if (width <= 0 || height <= 0) return;

    const HDC memory = CreateCompatibleDC(target);
    if (memory == nullptr) return;
    const Owned<HBITMAP> bitmap(CreateCompatibleBitmap(target, width, height));
    if (bitmap.get() != nullptr) {
        const Selected selected(memory, bitmap.get());
        ScenePainter(memory, window, scene).Paint();
        BitBlt(target, 0, 0, width, height, memory, 0, 0, SRCCOPY);
    }
    DeleteDC(memory);
}

} // namespace ArborkitLib::Painter

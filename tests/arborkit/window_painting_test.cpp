// What the control's window shows on the screen (Windows): the picture is
// taken through the window's own device context and checked where the
// facade's rectangles say things are. The scroll bars follow the top row.
#include "shown_tree.h"

#include <gtest/gtest.h>

#include <array>

using namespace arborkit_test;

namespace {

// White in the 0xRRGGBB form that the screenshot counts compare against; the tests take it as what
// an unpainted cell shows.
constexpr std::uint32_t kWhite = 0xFFFFFF;

// Shrinks a rectangle by the same amount on every side, so {10,20,50,40} inset by 1 gives
// {11,21,49,39}; the tests use 1 to keep cell borders out of the counted pixels.
RECT inset(const RECT& r, int by) {
    return RECT{r.left + by, r.top + by, r.right - by, r.bottom - by};
}

// Width times height in pixels; a 16 by 16 picture rectangle gives 256.
int area(const RECT& r) { return (r.right - r.left) * (r.bottom - r.top); }

// A bitmap of one colour (0xRRGGBB), or an icon of it.
class SolidImage {
public:
    // Fills a size-by-size bitmap compatible with the screen with one colour. The 0xRRGGBB value
    // is split for RGB(), so 0x0000FF becomes RGB(0, 0, 255). The memory DC gets its previous
    // object back before it is deleted, so the bitmap is no longer selected into it when it is
    // used later.
    SolidImage(std::uint32_t rgb, int size, bool icon) {
        const HDC screen = GetDC(nullptr);
        bitmap_ = CreateCompatibleBitmap(screen, size, size);
        const HDC memory = CreateCompatibleDC(screen);
        const HGDIOBJ previous = SelectObject(memory, bitmap_);
        const RECT all{0, 0, size, size};
        const HBRUSH brush = CreateSolidBrush(RGB(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF));
        FillRect(memory, &all, brush);
        DeleteObject(brush);
        SelectObject(memory, previous);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
        if (icon) {
            // Each row of a 1-bit mask is padded to 16 bits, so a 16-pixel icon needs 2 bytes per
            // row, 32 bytes in all; size * 4 gives 64.
            std::vector<BYTE> opaque(static_cast<std::size_t>(size) * 4, 0); // mask: all drawn
            mask_ = CreateBitmap(size, size, 1, 1, opaque.data());
            // CreateIconIndirect makes its own copies of the bitmaps, so bitmap_ and mask_ stay
            // owned by this object and are deleted in the destructor.
            ICONINFO info{TRUE, 0, 0, mask_, bitmap_};
            icon_ = CreateIconIndirect(&info);
        }
    }
    // The icon goes first, then the mask and the colour bitmap. Each handle has exactly one owner,
    // and copying is deleted so that no handle is freed twice.
    ~SolidImage() {
        if (icon_ != nullptr) DestroyIcon(icon_);
        if (mask_ != nullptr) DeleteObject(mask_);
        DeleteObject(bitmap_);
    }
    SolidImage(const SolidImage&) = delete;
    SolidImage& operator=(const SolidImage&) = delete;

    // The handle as the interface takes it: 32 bits.
    LONG handle() const {
        // The icon is returned when one was made, the bitmap otherwise; the cast keeps only the
        // low 32 bits of the handle's value.
        const auto value = icon_ != nullptr ? reinterpret_cast<std::intptr_t>(icon_)
                                            : reinterpret_cast<std::intptr_t>(bitmap_);
        return static_cast<LONG>(value);
    }

private:
    HBITMAP bitmap_ = nullptr;
    HBITMAP mask_ = nullptr;
    HICON icon_ = nullptr;
};

using WindowPainting = ShownTree;

TEST_F(WindowPainting, HeadersShowTheirBackColourInsideTheirRectangles) {
    // The colours are passed with a top byte of 0xFF, but the screen is checked against the low 24
    // bits alone.
    list->SetColumnHeaderBackColor(nameColumn, 0xFF336699);
    list->SetColumnHeaderBackColor(sizeColumn, 0xFF993366);
    const Screenshot s = shot();
    // The facade's header rectangles give each column's right edge.
    const RECT upToName = list->GetColumnHeaderRect(nameColumn);
    const RECT upToSize = list->GetColumnHeaderRect(sizeColumn);
    // The Name header runs from x 0 to its own right edge, and the Size header from there to its
    // right edge.
    const RECT name{0, 0, upToName.right, upToName.bottom};
    const RECT size{upToName.right, 0, upToSize.right, upToSize.bottom};
    // The test asks for more than three quarters of the pixels, not all of them, because the
    // caption and the borders take the rest.
    EXPECT_GT(s.count(name, 0x336699), area(name) * 3 / 4);
    EXPECT_GT(s.count(size, 0x993366), area(size) * 3 / 4);
    EXPECT_EQ(s.count(size, 0x336699), 0);
    EXPECT_GT(s.countOther(name, 0x336699), 0) << "and the caption on it";
    // A 20-pixel band just under the headers, where the first row lies.
    const RECT below{0, upToName.bottom, upToSize.right, upToName.bottom + 20};
    EXPECT_EQ(s.count(below, 0x336699), 0) << "the rows start below the headers";
}

TEST_F(WindowPainting, TheSelectedRowShowsItsSelectedColourInsideItsRectangle) {
    list->SetRowSelectedBackColor(src, 0xFF00AA55);
    // Focusing the row is what selects it here; the colour checks below depend on that.
    list->SetFocusedRow(src);
    list->SetViewOptions(5, false); // no focus rectangle on the row
    const Screenshot s = shot();
    for (LONG col : {nameColumn, sizeColumn}) {
        const RECT cell = list->GetCellRect(src, col);
        // col is streamed so that a failure names the column.
        EXPECT_GT(s.count(cell, 0x00AA55), area(cell) * 3 / 4) << col;
    }
    const RECT other = list->GetCellRect(readme, sizeColumn);
    EXPECT_EQ(s.count(other, 0x00AA55), 0) << "an unselected row";

    // With the highlight off, the selected colour is not drawn at all, even though src stays
    // focused.
    list->EnableRowSelectHighLight(false);
    const RECT cell = list->GetCellRect(src, sizeColumn);
    EXPECT_EQ(shot().count(cell, 0x00AA55), 0) << "not highlighted";
}

TEST_F(WindowPainting, ACellWithTextHasItsTextDrawnInside) {
    const Screenshot s = shot();
    // Inset by one pixel so that grid lines at the cell edges are not counted as text.
    const RECT withText = inset(list->GetCellRect(readme, sizeColumn), 1);
    const RECT empty = inset(list->GetCellRect(docs, sizeColumn), 1);
    EXPECT_GT(s.countOther(withText, kWhite), 5) << "the text 40";
    EXPECT_EQ(s.countOther(empty, kWhite), 0) << "no text, no colour, nothing but white";

    list->SetCellForeColor(readme, sizeColumn, 0xFFFF0000);
    // More than five red pixels: the text is drawn in the foreground colour given to the cell.
    EXPECT_GT(shot().count(withText, 0xFF0000), 5) << "in the cell's colour";
}

TEST_F(WindowPainting, APictureLiesInsideItsPictureRectangle) {
    struct Case {
        const char* kind;
        int type;
        std::uint32_t colour;
    };
    // Type 1 makes an icon and type 0 a bitmap; each case loads its own image into slot 7 and puts
    // it on the same cell.
    for (const Case c : {Case{"bitmap", 0, 0xFF0000}, Case{"icon", 1, 0x0000FF}}) {
        SCOPED_TRACE(c.kind);
        const SolidImage image(c.colour, 16, c.type == 1);
        list->AddImage(7, image.handle(), c.type, 16, 16);
        list->SetCellPicture(mainCpp, nameColumn, 7);
        const Screenshot s = shot();
        const RECT picture = list->GetPictureRect(mainCpp);
        // ASSERT ends the whole test when the rectangle has the wrong size, since the counts below
        // would mean nothing then.
        ASSERT_EQ(area(picture), 16 * 16);
        EXPECT_EQ(s.count(picture, c.colour), area(picture));
        // Three pixels wider and two taller on each side. Finding the same number of coloured
        // pixels here as inside shows that none spilled out.
        const RECT around{picture.left - 3, picture.top - 2, picture.right + 3, picture.bottom + 2};
        EXPECT_EQ(s.count(around, c.colour), area(picture)) << "and nowhere else";
    }
}

TEST_F(WindowPainting, TheFocusRectangleFollowsTheFocusedCell) {
    list->SetFocusedRow(aTxt);
    list->EnableRowSelectHighLight(false);
    const RECT cell = list->GetCellRect(aTxt, sizeColumn);
    // One pixel high along the cell's top, leaving out its last column.
    const RECT topEdge{cell.left, cell.top, cell.right - 1, cell.top + 1};
    list->SetFocusedCol(nameColumn);
    // With the highlight off, only the dotted focus rectangle can be non-white on this edge, and
    // it is absent while Name has the focus.
    EXPECT_EQ(shot().countOther(topEdge, kWhite), 0) << "the focus is on Name";
    list->SetFocusedCol(sizeColumn);
    EXPECT_GT(shot().countOther(topEdge, kWhite), 10) << "dotted around Size";
}

TEST_F(WindowPainting, TheEmptyAreaShowsTheControlOrItsParent) {
    const RECT empty{300, 200, 390, 290}; // right of the columns, below the rows
    // While the space is opaque it shows the control's own white.
    EXPECT_EQ(shot().countOther(empty, kWhite), 0);
    list->MakeEmptySpaceTransparent(true);
    // GetSysColor returns a COLORREF laid out as 0x00BBGGRR, so it is rearranged into 0xRRGGBB
    // before the screenshot comparison.
    const COLORREF face = GetSysColor(COLOR_3DFACE);
    const std::uint32_t parentColour =
        (GetRValue(face) << 16) | (GetGValue(face) << 8) | GetBValue(face);
    EXPECT_EQ(shot().count(empty, parentColour), area(empty))
        << "the test's window paints no background of its own: the dialog colour shows";
}

TEST_F(WindowPainting, TheBackgroundImageShowsWhereRowsHaveNoColour) {
    const SolidImage image(0x00FF00, 8, false);
    list->SetBackgroundImage(image.handle());
    list->SetRowBackColor(readme, 0xFF8080FF);
    const Screenshot s = shot();
    const RECT plain = inset(list->GetCellRect(docs, sizeColumn), 1);
    // Every pixel of the inset plain cell is green: the background image shows through a row that
    // has no colour.
    EXPECT_EQ(s.count(plain, 0x00FF00), area(plain));
    const RECT coloured = inset(list->GetCellRect(readme, nameColumn), 1);
    // The colour of readme's row hides the image completely.
    EXPECT_EQ(s.count(coloured, 0x00FF00), 0);
}

TEST_F(WindowPainting, TheVerticalScrollBarFollowsTheTopRow) {
    // The height is a 24-pixel header plus three 20-pixel rows.
    component->SetBounds({0, 0, kWidth, 24 + 3 * 20}); // three rows of seven
    // The resize is handled through the message queue, so the queue is pumped before the scroll
    // bar is read.
    pumpMessages();
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(control, SB_VERT, &info));
    EXPECT_EQ(info.nPos, 0);
    // A page of three rows over the range 0 to 6, one position per row.
    EXPECT_EQ(info.nPage, 3u);
    EXPECT_EQ(info.nMax, 6);

    list->SetTopVisibleNodeIndex(2);
    GetScrollInfo(control, SB_VERT, &info);
    EXPECT_EQ(info.nPos, 2);
    list->SetTopVisibleNodeIndex(6);
    GetScrollInfo(control, SB_VERT, &info);
    EXPECT_EQ(info.nPos, 6) << "past the last full page, as the interface put it";
    // The range grows so that a full page fits from the top row: 6 + 3 - 1 = 8.
    EXPECT_EQ(info.nMax, 8);

    // What the window shows at the top is the top row.
    list->SetTopVisibleNodeIndex(4);
    list->SetRowBackColor(src, 0xFF123456);
    const Screenshot s = shot();
    // With index 4 at the top, the first row spans y 24 to 44. The sample from 25 to 43 shows
    // src's colour, so src is the row at index 4.
    EXPECT_GT(s.count(RECT{20, 25, 140, 43}, 0x123456), 0);
}

} // namespace

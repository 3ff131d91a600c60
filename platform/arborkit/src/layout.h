// Where things are on the control: a fixed-row-height layout in the
// control's client coordinates, with (0, 0) at its top-left corner and the
// control's width and height as the size of its client area (the position
// GetControlRect gives is the control's place in its parent and does not
// enter here).
//
//   * The column headers take the top, as high as the header height of the
//     view settings (0 when the headers are switched off).
//   * The row indicator, when shown, takes the left kIndicatorWidth pixels
//     of the rows and of the header.
//   * The visible columns follow from left to right, each as wide as its
//     width: first the fixed-left ones, then the others, each group in
//     visible order. The others are moved left by the horizontal scroll
//     offset; where they pass under the fixed-left columns, the fixed ones
//     are on top (the hit tests find them).
//   * Rows follow below the headers, each row height high: the node at the
//     top visible index first, then the next visible nodes. A visible node
//     above the top index or below the bottom edge still has its place (off
//     the client area).
//   * The first column in visible order is the tree column. In it, a node's
//     cell begins with kLevelIndent pixels per level, then the node's expand
//     button (kLevelIndent pixels); in the other columns a cell's content
//     begins at its left edge.
//   * The content of a cell: its picture (after the column's image indent,
//     or centred in what is left of the cell with SetColPicHCenter), then
//     its state image, then its text, after the column's text indent. The
//     images are vertically centred and cut to the cell.
// A rectangle of something not laid out (a node below a collapsed ancestor,
// a hidden column, no picture) is all zeros. The hit tests find only what
// lies inside the client area, and agree with the rectangles: a point is in
// a cell's rectangle exactly when the hit tests give that cell's row and
// column. Rectangles never overflow: far-off coordinates are held at the
// 32-bit limits.
#ifndef ARBORKIT_LAYOUT_H
#define ARBORKIT_LAYOUT_H

#include "arborkit/arborkit.h"
#include "column_set.h"
#include "image_list.h"
#include "node_tree.h"
#include "view_settings.h"

#include <cstdint>
#include <vector>

namespace ArborkitLib {

constexpr std::int32_t kIndicatorWidth = 12;
constexpr std::int32_t kLevelIndent = 16;

// The height of the header band (0 when the headers are switched off) and
// the width of the row indicator (0 when it is not shown).
std::int32_t ShownHeaderHeight(const ViewSettings& view) noexcept;
std::int32_t ShownIndicatorWidth(const ViewSettings& view) noexcept;

// Where a layout starts: the scroll position and the size of the area.
struct LayoutPlace {
    std::int32_t topIndex = 0;   // the visible index of the node in the top row
    std::int32_t leftOffset = 0; // how far the columns that are not fixed are scrolled left
    std::int32_t width = 0;
    std::int32_t height = 0;
};

class Layout {
public:
    Layout(const NodeTree& nodes, const ColumnSet& columns, const ViewSettings& view,
           const ImageList& images, const LayoutPlace& place);

    BoundsRect CellRect(std::int32_t node, std::int32_t column) const;
    // The picture of the node's cell in the tree column.
    BoundsRect PictureRect(std::int32_t node) const;
    // The picture, state image and text of any cell of a visible column.
    BoundsRect CellPictureRect(std::int32_t node, std::int32_t column) const;
    BoundsRect StateImageRect(std::int32_t node, std::int32_t column) const;
    BoundsRect TextRect(std::int32_t node, std::int32_t column) const;
    BoundsRect ExpandButtonRect(std::int32_t node) const;
    // A column's header; all zeros for a hidden column or without headers.
    BoundsRect HeaderRect(std::int32_t column) const;

    // The node whose row holds the point, or kNoNode. The headers and the
    // empty area below the last row hold none.
    std::int32_t RowAt(std::int32_t x, std::int32_t y) const;
    // The column whose cells or header hold the point, or kNoColumn.
    std::int32_t ColumnAt(std::int32_t x, std::int32_t y) const;
    // The node whose expand button holds the point, or kNoNode.
    std::int32_t ExpandButtonAt(std::int32_t x, std::int32_t y) const;
    // The column whose header holds the point, or kNoColumn.
    std::int32_t HeaderAt(std::int32_t x, std::int32_t y) const;

    // The scroll position and the size of the area it was laid out for.
    const LayoutPlace& Place() const noexcept { return place_; }
    std::int32_t HeaderHeight() const noexcept { return headerHeight_; }
    std::int32_t IndicatorWidth() const noexcept { return indicatorWidth_; }
    // Where the scrolled columns begin: right of the indicator and of the
    // fixed-left columns.
    std::int32_t ScrolledAreaLeft() const;
    // The right edge of the last column.
    std::int32_t ColumnsRight() const;
    // The visible columns, left to right: fixed-left ones first.
    std::vector<std::int32_t> DisplayOrder() const;
    // The tree column, or kNoColumn when no column is visible.
    std::int32_t TreeColumn() const;

private:
    struct Span {
        std::int64_t start = 0;
        std::int64_t length = 0;
    };
    struct Placed {
        std::int32_t column;
        bool fixed;
        Span span;
    };
    bool Inside(std::int32_t x, std::int32_t y) const noexcept;
    // Horizontal span of a visible column; length 0 when hidden.
    Span ColumnSpan(std::int32_t column) const;
    // Vertical span of a shown node's row; length 0 when not shown.
    Span RowSpan(std::int32_t node) const;
    // Where the content of the node's cell in `column` begins.
    std::int64_t ContentStart(std::int32_t node, std::int32_t column, const Span& cell) const;
    // An image from `left` on, vertically centred in the row and cut to the
    // cell and the row; zeros when nothing of it is left.
    BoundsRect ImageRect(std::int64_t left, const Image& image, const Span& cell,
                         const Span& row) const;
    // Where the cell's picture ends, or where it would begin.
    std::int64_t PictureEnd(std::int32_t node, std::int32_t column, const Span& cell) const;

    const NodeTree& nodes_;
    const ColumnSet& columns_;
    const ViewSettings& view_;
    const ImageList& images_;
    LayoutPlace place_;
    std::int32_t headerHeight_;
    std::int32_t indicatorWidth_;
    // The visible columns in display order, with their spans.
    std::vector<Placed> placed_;
    std::int64_t scrolledLeft_ = 0;
};

} // namespace ArborkitLib

#endif // ARBORKIT_LAYOUT_H

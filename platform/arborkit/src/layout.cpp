/*
 * Computes where the header, rows, cells, expand buttons, pictures and text lie in pixels, and
 * which row, column or button a point hits. It uses the node tree, columns, view settings, image
 * list and place (size, top index, left offset). The constructor places the columns once: fixed
 * columns first, from the indicator's right edge, then the scrolled columns shifted left by
 * leftOffset. Positions are kept as 64-bit values and clamped into 32 bits when a BoundsRect is
 * returned, and an empty rect stands for something not shown. Within a cell, content runs left to
 * right: tree indent (tree column only), picture, state image, then text.
 */
#include "layout.h"

#include <algorithm>
#include <limits>

namespace ArborkitLib {

namespace {

std::int32_t clamp32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

BoundsRect rect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) {
    return BoundsRect{clamp32(x), clamp32(y), clamp32(width), clamp32(height)};
}

std::int64_t rightOf(const BoundsRect& r) { return std::int64_t{r.x} + r.width; }

} // namespace

std::int32_t ShownHeaderHeight(const ViewSettings& view) noexcept {
    // With column headers turned off the header height is 0, so rows start at y 0 and no point
    // hits a header.
    return view.ViewOptionEnabled(ViewOption::ColumnHeaders) ? view.headerHeight : 0;
}

std::int32_t ShownIndicatorWidth(const ViewSettings& view) noexcept {
    return view.rowIndicator ? kIndicatorWidth : 0;
}

Layout::Layout(const NodeTree& nodes, const ColumnSet& columns, const ViewSettings& view,
               const ImageList& images, const LayoutPlace& place)
    : nodes_(nodes), columns_(columns), view_(view), images_(images), place_(place),
      headerHeight_(ShownHeaderHeight(view)), indicatorWidth_(ShownIndicatorWidth(view)) {
    std::int64_t left = indicatorWidth_;
    for (const bool fixed : {true, false}) {
        if (!fixed) {
            // scrolledLeft_ is taken before leftOffset is subtracted, so it marks the fixed area's
            // right edge on screen.
            scrolledLeft_ = left;
            left -= place_.leftOffset;
        }
        for (std::int32_t shown : columns_.VisibleOrder()) {
            const Column& column = columns_.Get(shown);
            if (column.fixedLeft != fixed) continue;
            placed_.push_back(Placed{shown, fixed, Span{left, column.width}});
            left += column.width;
        }
    }
}

bool Layout::Inside(std::int32_t x, std::int32_t y) const noexcept {
    return x >= 0 && x < place_.width && y >= 0 && y < place_.height;
}

std::int32_t Layout::ScrolledAreaLeft() const { return clamp32(scrolledLeft_); }

std::int32_t Layout::ColumnsRight() const {
    // Starts from scrolledLeft_, so the result is never left of the fixed area, even with no
    // scrolled columns.
    std::int64_t right = scrolledLeft_;
    for (const Placed& p : placed_)
        right = std::max(right, p.span.start + p.span.length);
    return clamp32(right);
}

std::vector<std::int32_t> Layout::DisplayOrder() const {
    std::vector<std::int32_t> order;
    order.reserve(placed_.size());
    for (const Placed& p : placed_)
        order.push_back(p.column);
    return order;
}

std::int32_t Layout::TreeColumn() const {
    // The tree column is the first in VisibleOrder, which can be a scrolled column shown after the
    // fixed ones in DisplayOrder.
    return columns_.VisibleCount() == 0 ? kNoColumn : columns_.VisibleOrder().front();
}

Layout::Span Layout::ColumnSpan(std::int32_t column) const {
    for (const Placed& p : placed_) {
        if (p.column == column) return p.span;
    }
    // A column that was not placed gets an empty span, which callers treat as hidden.
    return {};
}

Layout::Span Layout::RowSpan(std::int32_t node) const {
    const std::int32_t index = nodes_.VisibleIndex(node);
    if (index == kNoNode) return {};
    const std::int64_t height = view_.rowHeight;
    // With a header of 24, rowHeight 20, topIndex 5 and visible index 7, the row starts at 24 +
    // 2*20 = 64. Rows above the top get negative starts.
    return {headerHeight_ + (std::int64_t{index} - place_.topIndex) * height, height};
}

std::int64_t Layout::ContentStart(std::int32_t node, std::int32_t column, const Span& cell) const {
    if (column != TreeColumn()) return cell.start;
    // The tree column indents by one kLevelIndent per level plus one more for the expand button: a
    // level-2 node starts at 3*kLevelIndent past the cell's left edge.
    return cell.start + std::int64_t{nodes_.Level(node)} * kLevelIndent + kLevelIndent;
}

BoundsRect Layout::CellRect(std::int32_t node, std::int32_t column) const {
    columns_.Get(column);
    const Span row = RowSpan(node);
    const Span cell = ColumnSpan(column);
    // A node not in the visible list, or a hidden column, gives an empty rect.
    if (row.length == 0 || columns_.VisibleIndex(column) == kNoColumn) return {};
    return rect(cell.start, row.start, cell.length, row.length);
}

BoundsRect Layout::HeaderRect(std::int32_t column) const {
    columns_.Get(column);
    if (headerHeight_ == 0 || columns_.VisibleIndex(column) == kNoColumn) return {};
    const Span cell = ColumnSpan(column);
    return rect(cell.start, 0, cell.length, headerHeight_);
}

BoundsRect Layout::ExpandButtonRect(std::int32_t node) const {
    const Span row = RowSpan(node);
    // A button exists only for a visible node with children, at least one visible column, and
    // expand buttons turned on.
    if (row.length == 0 || columns_.VisibleCount() == 0 || nodes_.Get(node).children.empty() ||
        !view_.ViewOptionEnabled(ViewOption::ExpandButtons)) {
        return {};
    }
    const Span cell = ColumnSpan(TreeColumn());
    const std::int64_t left = cell.start + std::int64_t{nodes_.Level(node)} * kLevelIndent;
    // The button fills the indent slot at the node's level, cut at the tree cell's right edge; a
    // cell too narrow for it gives no button.
    const std::int64_t right = std::min(left + kLevelIndent, cell.start + cell.length);
    if (right <= left) return {};
    return rect(left, row.start, right - left, row.length);
}

BoundsRect Layout::ImageRect(std::int64_t left, const Image& image, const Span& cell,
                             const Span& row) const {
    const std::int64_t cellRight = cell.start + cell.length;
    if (left >= cellRight) return {};
    // The image is clipped to the cell's right edge and the row height, then centred vertically: a
    // 16-pixel image in a 20-pixel row starts 2 below the row's top.
    const std::int64_t width = std::min<std::int64_t>(image.width, cellRight - left);
    const std::int64_t height = std::min<std::int64_t>(image.height, row.length);
    return rect(left, row.start + (row.length - height) / 2, width, height);
}

BoundsRect Layout::CellPictureRect(std::int32_t node, std::int32_t column) const {
    const Span row = RowSpan(node);
    if (row.length == 0 || columns_.VisibleIndex(column) == kNoColumn) return {};
    // A cell whose picture id has no image in the list gets no rect, so text then starts at the
    // content start.
    const Image* image = images_.Find(nodes_.Get(node).content.CellOrEmpty(column).picture);
    if (image == nullptr) return {};

    const Column& settings = columns_.Get(column);
    const Span cell = ColumnSpan(column);
    const std::int64_t contentLeft = ContentStart(node, column, cell);
    std::int64_t left = contentLeft + settings.imageIndent;
    // A centred picture ignores imageIndent; when the image is wider than the room, room is
    // negative and the picture starts at the content start.
    if (settings.pictureCentred) {
        const std::int64_t room = cell.start + cell.length - contentLeft - image->width;
        left = contentLeft + std::max<std::int64_t>(0, room) / 2;
    }
    return ImageRect(left, *image, cell, row);
}

BoundsRect Layout::PictureRect(std::int32_t node) const {
    const std::int32_t treeColumn = TreeColumn();
    if (treeColumn == kNoColumn) return {};
    return CellPictureRect(node, treeColumn);
}

std::int64_t Layout::PictureEnd(std::int32_t node, std::int32_t column, const Span& cell) const {
    const BoundsRect picture = CellPictureRect(node, column);
    // Where the next content starts: the picture's right edge, or the content start when there is
    // no picture.
    return picture.width > 0 ? rightOf(picture) : ContentStart(node, column, cell);
}

BoundsRect Layout::StateImageRect(std::int32_t node, std::int32_t column) const {
    const Span row = RowSpan(node);
    if (row.length == 0 || columns_.VisibleIndex(column) == kNoColumn) return {};
    const Image* image = images_.Find(nodes_.Get(node).content.CellOrEmpty(column).stateImage);
    if (image == nullptr) return {};
    const Span cell = ColumnSpan(column);
    // The state image follows the picture directly, with no indent of its own.
    return ImageRect(PictureEnd(node, column, cell), *image, cell, row);
}

BoundsRect Layout::TextRect(std::int32_t node, std::int32_t column) const {
    const Span row = RowSpan(node);
    if (row.length == 0 || columns_.VisibleIndex(column) == kNoColumn) return {};
    const Span cell = ColumnSpan(column);
    const BoundsRect state = StateImageRect(node, column);
    const std::int64_t imagesEnd =
        state.width > 0 ? rightOf(state) : PictureEnd(node, column, cell);
    // Text starts after the state image, or after the picture if there is none, plus the column's
    // textIndent.
    const std::int64_t left = imagesEnd + columns_.Get(column).textIndent;
    const std::int64_t right = cell.start + cell.length;
    // The width never goes below 0 when the images and indents run past the cell's right edge.
    return rect(left, row.start, std::max<std::int64_t>(0, right - left), row.length);
}

std::int32_t Layout::RowAt(std::int32_t x, std::int32_t y) const {
    if (!Inside(x, y) || y < headerHeight_) return kNoNode;
    // With a header of 24, rowHeight 20 and topIndex 5, y 64 gives visible index 5 + 40/20 = 7; y
    // below the header is rejected first, so the index is never negative.
    const std::int64_t index =
        place_.topIndex + (std::int64_t{y} - headerHeight_) / view_.rowHeight;
    const std::vector<std::int32_t>& visible = nodes_.Visible();
    if (index >= static_cast<std::int64_t>(visible.size())) return kNoNode;
    return visible[static_cast<std::size_t>(index)];
}

std::int32_t Layout::ColumnAt(std::int32_t x, std::int32_t y) const {
    if (!Inside(x, y)) return kNoColumn;
    // The fixed columns first: the scrolled ones pass under them.
    for (const Placed& p : placed_) {
        // A scrolled column matches only at x past the fixed area, so its part scrolled under a
        // fixed column is hidden from hits.
        const bool reachable = p.fixed || x >= scrolledLeft_;
        if (reachable && x >= p.span.start && x < p.span.start + p.span.length) return p.column;
    }
    return kNoColumn;
}

std::int32_t Layout::HeaderAt(std::int32_t x, std::int32_t y) const {
    // Only points within the header height can hit a header, and none when the header height is 0.
    return y < headerHeight_ ? ColumnAt(x, y) : kNoColumn;
}

std::int32_t Layout::ExpandButtonAt(std::int32_t x, std::int32_t y) const {
    const std::int32_t node = RowAt(x, y);
    if (node == kNoNode) return kNoNode;
    if (ColumnAt(x, y) != TreeColumn()) return kNoNode;
    const BoundsRect button = ExpandButtonRect(node);
    // Only x is tested because RowAt already put y in this row; an empty button rect has width 0
    // and never hits.
    const bool hit = x >= button.x && x - button.x < button.width;
    return hit ? node : kNoNode;
}

} // namespace ArborkitLib

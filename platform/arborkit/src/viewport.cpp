/*
 * Works out how much of the tree fits in the window and which scroll bars it needs. MeasureContent
 * sums the header height, the shown rows and the column widths, splitting fixed-left columns (plus
 * the indicator) from scrolled ones. The page and offset functions turn that extent and a view
 * area into scroll limits. FitScrollBars picks both bars together, since each one takes room from
 * the other.
 */
#include "viewport.h"

#include "layout.h"

#include <algorithm>
#include <limits>

namespace ArborkitLib {

namespace {

// Keeps the result within 0..INT32_MAX, so a negative difference such as content narrower than the
// view reads as zero.
std::int32_t atMost32(std::int64_t value) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max()));
}

// Works in 64 bits so that rowCount times rowHeight cannot overflow. With 30 rows of 20, a
// 500-high area and a 24 header, 600 > 476, so the rows overflow.
bool rowsOverflow(const ContentExtent& content, std::int32_t height) {
    const std::int64_t room = std::int64_t{height} - content.headerHeight;
    return std::int64_t{content.rowCount} * content.rowHeight > room;
}

bool columnsOverflow(const ContentExtent& content, std::int32_t width) {
    return content.scrolledWidth > std::int64_t{width} - content.fixedWidth;
}

} // namespace

ContentExtent MeasureContent(const NodeTree& nodes, const ColumnSet& columns,
                             const ViewSettings& view) {
    ContentExtent content;
    content.headerHeight = ShownHeaderHeight(view);
    content.rowHeight = view.rowHeight;
    content.rowCount = static_cast<std::int32_t>(nodes.Visible().size());
    content.fixedWidth = ShownIndicatorWidth(view);
    for (std::int32_t shown : columns.VisibleOrder()) {
        const Column& column = columns.Get(shown);
        (column.fixedLeft ? content.fixedWidth : content.scrolledWidth) += column.width;
    }
    return content;
}

std::int32_t RowsPerPage(const ContentExtent& content, const ViewArea& area) {
    const std::int64_t room = std::int64_t{area.height} - content.headerHeight;
    // With a 500-high area, a 24 header and 20-high rows, 476 / 20 gives 23. The max keeps at
    // least one row even when the header fills the area.
    return std::max<std::int32_t>(1, atMost32(room / content.rowHeight));
}

std::int32_t LastPageTop(const ContentExtent& content, const ViewArea& area) {
    // With 30 rows and 23 per page, the top index goes no further than 7.
    return std::max(0, content.rowCount - RowsPerPage(content, area));
}

std::int32_t ScrolledViewWidth(const ContentExtent& content, const ViewArea& area) {
    return atMost32(std::int64_t{area.width} - content.fixedWidth);
}

std::int32_t LastLeftOffset(const ContentExtent& content, const ViewArea& area) {
    return atMost32(content.scrolledWidth - ScrolledViewWidth(content, area));
}

ScrollBarFit FitScrollBars(const ContentExtent& content, const ViewArea& window,
                           const ScrollPosition& position, std::int32_t barWidth,
                           std::int32_t barHeight) {
    ScrollBarFit fit;
    // What the bars chosen so far leave of the window.
    const auto leftOver = [&] {
        return ViewArea{std::max(0, window.width - (fit.vertical ? barWidth : 0)),
                        std::max(0, window.height - (fit.horizontal ? barHeight : 0))};
    };
    // Each bar narrows the room of the other: two rounds settle it.
    for (int round = 0; round < 2; ++round) {
        fit.client = leftOver();
        // A bar also stays while the view is scrolled away from its start, even if the content
        // would now fit.
        fit.vertical = position.topIndex > 0 || rowsOverflow(content, fit.client.height);
        fit.horizontal = position.leftOffset > 0 || columnsOverflow(content, fit.client.width);
    }
    // Computed again because the second round may add a bar after the client area was last set.
    fit.client = leftOver();
    return fit;
}

} // namespace ArborkitLib

// What the user sees of the control through its window, and how far it
// scrolls. The view is the window's client area: the control's width and
// height less the scroll bars the window shows.
//
//   * A page is the number of rows that fit wholly below the headers (at
//     least 1). The user scrolls down until the last page is full; the top
//     visible index set through the interface may go further (to the last
//     node), and the view then shows it so.
//   * The indicator and the fixed-left columns stay where they are; the
//     other columns scroll sideways, until the right edge of the last one
//     reaches the right edge of the view.
//   * A window needs a vertical scroll bar when not every row fits or the
//     view is scrolled down, and a horizontal one when the scrolled columns
//     do not fit or are scrolled; each bar takes room from the other
//     direction.
#ifndef ARBORKIT_VIEWPORT_H
#define ARBORKIT_VIEWPORT_H

#include "column_set.h"
#include "node_tree.h"
#include "view_settings.h"

#include <cstdint>

namespace ArborkitLib {

// How big the content is.
struct ContentExtent {
    std::int32_t headerHeight = 0;
    std::int32_t rowHeight = 1;
    std::int32_t rowCount = 0;
    // The indicator and the fixed-left columns, which do not scroll.
    std::int64_t fixedWidth = 0;
    // The other visible columns, which do.
    std::int64_t scrolledWidth = 0;
};

ContentExtent MeasureContent(const NodeTree& nodes, const ColumnSet& columns,
                             const ViewSettings& view);

struct ViewArea {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

std::int32_t RowsPerPage(const ContentExtent& content, const ViewArea& area);
// The top visible index that shows the last page full.
std::int32_t LastPageTop(const ContentExtent& content, const ViewArea& area);
// The width the scrolled columns are seen through.
std::int32_t ScrolledViewWidth(const ContentExtent& content, const ViewArea& area);
// The offset that brings the right edge of the last column into view.
std::int32_t LastLeftOffset(const ContentExtent& content, const ViewArea& area);

// The scroll position of a view.
struct ScrollPosition {
    std::int32_t topIndex = 0;
    std::int32_t leftOffset = 0;
};

struct ScrollBarFit {
    bool vertical = false;
    bool horizontal = false;
    ViewArea client; // what is left for the view
};

// The scroll bars a window of `window`'s size needs, each bar `barWidth`
// wide (vertical) or `barHeight` high (horizontal).
ScrollBarFit FitScrollBars(const ContentExtent& content, const ViewArea& window,
                           const ScrollPosition& position, std::int32_t barWidth,
                           std::int32_t barHeight);

} // namespace ArborkitLib

#endif // ARBORKIT_VIEWPORT_H

/*
 * Builds a Scene from a SceneSource. BuildScene copies the layout's place and the view's flags. It
 * then makes one SceneHeader per column in the layout's display order, but only when the header
 * band has height. It also makes one SceneRow per visible node, from the top index down, until a
 * row's top reaches the area's bottom. Each cell takes its rectangles from the layout and its
 * colours and fonts from the cell, then the row, then the control constants; the tree column's
 * cell also gets the row's tree lines. The focus rectangle is looked up among the rows already
 * built, and the strips right of the columns and below the rows become the empty area.
 */
#include "paint_scene.h"

#include <algorithm>
#include <array>

namespace ArborkitLib {

namespace {

// Room around a header's picture and caption, and the sort mark's width.
constexpr std::int32_t kHeaderPadding = 4;
// Both are in pixels. A header keeps kHeaderPadding clear before its caption, after it, and
// between picture and caption, and a sorted column gives the rightmost kSortMarkWidth pixels of
// its header to the mark.
constexpr std::int32_t kSortMarkWidth = 16;

// By LookStyle number.
constexpr std::array<HeaderLook, 5> kHeaderLooks{{
    {0xFFF0F0F0, 0xFFA0A0A0, HeaderEdge::Line},       // flat
    {0xFFD4D0C8, 0xFF808080, HeaderEdge::Raised},     // three-dimensional
    {0xFFF7F7F7, 0xFFC8C8C8, HeaderEdge::BottomLine}, // ultra flat
    {0xFFDDE7F5, 0xFF9EB6CE, HeaderEdge::Line},       // office
    {0xFFF0F0F0, 0xFFA0A0A0, HeaderEdge::Button},     // system
}};

// A name counts only when it is present and non-empty, so an empty cell or row font name falls
// through to the next level, as a size of 0 does in cellFont.
bool named(const ComponentString& name) { return !name.IsAbsent() && !name.Text().empty(); }

std::int32_t rightOf(const BoundsRect& r) { return r.x + r.width; }

// Gives no picture when the id finds no image or the rectangle has no area; this is how the
// layout's all-zero rectangles (no picture, hidden column) drop out of the scene.
std::optional<ScenePicture> pictureOf(const ImageList& images, std::int32_t id,
                                      const BoundsRect& rect) {
    const Image* image = images.Find(id);
    if (image == nullptr || rect.width <= 0 || rect.height <= 0) return std::nullopt;
    return ScenePicture{*image, rect};
}

// Name and size go cell, then row, then control, with a size of 0 or less deferring to the level
// above. Character set and bold come only from the row, and underline only from the cell. E.g.
// cell size 0 and row size 11 give 11, and both 0 give kControlFontSize.
SceneFont cellFont(const RowStyle& row, const CellData& cell) {
    SceneFont font;
    if (named(cell.fontName)) {
        font.name = cell.fontName.Text();
    } else if (named(row.fontName)) {
        font.name = row.fontName.Text();
    }
    font.size = cell.fontSize > 0.0F  ? cell.fontSize
                : row.fontSize > 0.0F ? row.fontSize
                                      : kControlFontSize;
    font.charSet = row.gdiCharSet;
    font.bold = row.bold;
    font.underline = cell.underline;
    return font;
}

// The colours of a cell of a row, as the row's state shows them.
struct CellColours {
    std::optional<SceneColour> back;
    SceneColour fore;
};

// A highlighted row takes the row's selected colours or the control's, and the cell's and row's
// own colours and shading are ignored. Otherwise back and fore each go cell, then row; back stays
// absent when neither sets one, and fore falls back to kControlForeColour. Shading darkens the
// resolved back, or the control's back colour when there is none, so a shaded row always gets a
// back colour of its own.
CellColours cellColours(const RowStyle& row, const CellData& cell, bool highlighted) {
    if (highlighted) {
        return {HasColour(row.selectedBackColor) ? static_cast<SceneColour>(row.selectedBackColor)
                                                 : kSelectedBackColour,
                HasColour(row.selectedForeColor) ? static_cast<SceneColour>(row.selectedForeColor)
                                                 : kSelectedForeColour};
    }
    CellColours colours{std::nullopt, kControlForeColour};
    if (HasColour(cell.backColor)) {
        colours.back = static_cast<SceneColour>(cell.backColor);
    } else if (HasColour(row.backColor)) {
        colours.back = static_cast<SceneColour>(row.backColor);
    }
    if (HasColour(cell.foreColor)) {
        colours.fore = static_cast<SceneColour>(cell.foreColor);
    } else if (HasColour(row.foreColor)) {
        colours.fore = static_cast<SceneColour>(row.foreColor);
    }
    if (row.shaded) colours.back = Shaded(colours.back.value_or(kControlBackColour));
    return colours;
}

// The lines that join a node to its parent and siblings, in its row of the
// tree column. The line of level k runs at the middle of that level's
// indent.
std::vector<SceneLine> treeLinesOf(const SceneSource& source, std::int32_t node,
                                   const BoundsRect& cell) {
    std::vector<SceneLine> lines;
    if (source.view.treeLineStyle == TreeLineStyle::None) return lines;
    // Without root lines both the node's own lines and the ancestor loop start at level 1, so
    // nodes at level 0 get no lines and no line is drawn at level 0.
    const std::int32_t firstLevel = source.view.ViewOptionEnabled(ViewOption::RootLines) ? 0 : 1;
    const std::int32_t level = source.nodes.Level(node);
    const std::int32_t top = cell.y;
    const std::int32_t middle = cell.y + cell.height / 2;
    const std::int32_t bottom = cell.y + cell.height;
    // Level k's line runs 8 pixels into its 16-pixel indent: with cell.x at 100, level 2 runs at x
    // 140.
    const auto lineX = [&](std::int32_t k) { return cell.x + k * kLevelIndent + kLevelIndent / 2; };
    // Keeps only lines that start inside the cell and shortens their right end to the cell's right
    // edge, so a narrow tree column cuts the lines instead of letting them reach into the next
    // column.
    const auto add = [&](SceneLine line) {
        if (line.x1 >= cell.x && line.x1 < rightOf(cell)) {
            line.x2 = std::min(line.x2, rightOf(cell));
            lines.push_back(line);
        }
    };

    if (level >= firstLevel) {
        const Node& self = source.nodes.Get(node);
        const std::int32_t x = lineX(level);
        // The stub runs from the node's own line to the end of its level's indent, e.g. from 140
        // to 148 for level 2 at cell.x 100.
        add({x, middle, cell.x + (level + 1) * kLevelIndent, middle});
        // The upper half goes to middle + 1 because the end point is left out, so it meets the
        // stub. It is drawn for every node except the first one at the top with no parent.
        if (self.parent != kNoNode || self.index > 0) add({x, top, x, middle + 1});
        // The lower half is drawn only when a sibling follows, so the last child's line ends at
        // its stub.
        if (source.nodes.NextSibling(node) != kNoNode) add({x, middle, x, bottom});
    }
    // Through the row: the lines of the ancestors that have siblings below.
    std::int32_t ancestor = source.nodes.Get(node).parent;
    // k and ancestor move up together, one level per step. Each ancestor that has a later sibling
    // gets a full-height line at its own level, so that sibling's branch passes through this row.
    for (std::int32_t k = level - 1; k >= firstLevel && ancestor != kNoNode; --k) {
        if (source.nodes.NextSibling(ancestor) != kNoNode) add({lineX(k), top, lineX(k), bottom});
        ancestor = source.nodes.Get(ancestor).parent;
    }
    return lines;
}

// The rectangle comes from the layout. Between the paddings, the sort mark takes the right end
// when this is the sort column, the picture then takes the left start, and the caption gets what
// is left. E.g. a sorted header at x 0, width 100, with a 16-pixel picture: mark 84–100, picture
// 4–20, caption 24–84.
SceneHeader headerOf(const SceneSource& source, std::int32_t index, const HeaderLook& look) {
    const Column& column = source.columns.Get(index);
    const HeaderStyle& style = column.header;
    SceneHeader header;
    header.column = index;
    header.rect = source.layout.HeaderRect(index);
    header.scrolled = !column.fixedLeft;
    header.back =
        HasColour(style.backColor) ? static_cast<SceneColour>(style.backColor) : look.back;

    const BoundsRect& r = header.rect;
    std::int32_t captionLeft = r.x + kHeaderPadding;
    std::int32_t captionRight = rightOf(r) - kHeaderPadding;
    if (index == source.sortColumn) {
        header.sortMark = source.sortDescending ? SortMark::Descending : SortMark::Ascending;
        header.sortMarkRect =
            BoundsRect{rightOf(r) - kSortMarkWidth, r.y, kSortMarkWidth, r.height};
        captionRight = header.sortMarkRect.x;
    }
    // The picture is cut to the width left for the caption and to the header's height, and centred
    // vertically. captionLeft moves past it plus padding even when that width is 0.
    if (const Image* image = source.images.Find(style.picture)) {
        const std::int32_t width = std::clamp(captionRight - captionLeft, 0, image->width);
        const std::int32_t height = std::min(image->height, r.height);
        header.picture =
            pictureOf(source.images, style.picture,
                      BoundsRect{captionLeft, r.y + (r.height - height) / 2, width, height});
        captionLeft += width + kHeaderPadding;
    }

    SceneText& caption = header.caption;
    caption.text = column.HeaderText();
    // The caption width is held at 0 when the picture and mark leave no room; drawing skips an
    // empty rectangle.
    caption.rect = BoundsRect{captionLeft, r.y, std::max(0, captionRight - captionLeft), r.height};
    // Name and size keep SceneFont's defaults, which mean the control font, unless the header sets
    // its own.
    if (named(style.fontName)) caption.font.name = style.fontName.Text();
    if (style.fontSize > 0.0F) caption.font.size = style.fontSize;
    caption.font.charSet = style.gdiCharSet;
    caption.colour =
        HasColour(style.foreColor) ? static_cast<SceneColour>(style.foreColor) : kHeaderForeColour;
    caption.alignment = style.alignCenter ? TextAlignment::Centre : TextAlignment::Left;
    caption.trimming = Trimming::EllipsisCharacter;
    return header;
}

// Every rectangle comes from the layout, so the cell of a node or column that is not laid out is
// all zeros. Its picture and state image drop out when the id finds no image or the layout's
// rectangle has no area.
SceneCell cellOf(const SceneSource& source, std::int32_t node, std::int32_t index,
                 bool highlighted) {
    const Node& data = source.nodes.Get(node);
    const CellData& content = data.content.CellOrEmpty(index);
    const Column& column = source.columns.Get(index);
    const Layout& layout = source.layout;

    SceneCell cell;
    cell.column = index;
    cell.rect = layout.CellRect(node, index);
    cell.scrolled = !column.fixedLeft;
    const CellColours colours = cellColours(data.content.style, content, highlighted);
    cell.back = colours.back;
    cell.text.text = content.ShownText();
    cell.text.rect = layout.TextRect(node, index);
    cell.text.font = cellFont(data.content.style, content);
    cell.text.colour = colours.fore;
    cell.text.alignment = content.alignCenter ? TextAlignment::Centre : TextAlignment::Left;
    cell.text.trimming = column.trimming;
    cell.picture = pictureOf(source.images, content.picture, layout.CellPictureRect(node, index));
    cell.stateImage =
        pictureOf(source.images, content.stateImage, layout.StateImageRect(node, index));
    return cell;
}

// Cells follow `order`, so they come in display order. Highlighting needs both the row's selection
// and the view's row-select highlighting. The tree lines are built from the tree column's cell
// rectangle right after that cell is added. The row's rectangle runs from the indicator's right
// edge to the last column's, with its width held at 0. The expand button is kept only when the
// layout gives it a width.
SceneRow rowOf(const SceneSource& source, std::int32_t node, std::int32_t top,
               const std::vector<std::int32_t>& order) {
    const Layout& layout = source.layout;
    SceneRow row;
    row.node = node;
    row.selected = source.selection.IsSelected(node);
    row.focused = source.selection.FocusedNode() == node;
    const bool highlighted = row.selected && source.view.rowSelectHighlight;
    const std::int32_t treeColumn = layout.TreeColumn();
    for (std::int32_t index : order) {
        row.cells.push_back(cellOf(source, node, index, highlighted));
        if (index == treeColumn) {
            row.treeLines = treeLinesOf(source, node, row.cells.back().rect);
        }
    }
    const std::int32_t left = layout.IndicatorWidth();
    const std::int32_t height = source.view.rowHeight;
    row.rect = BoundsRect{left, top, std::max(0, layout.ColumnsRight() - left), height};
    if (left > 0) row.indicator = BoundsRect{0, top, left, height};
    const BoundsRect button = layout.ExpandButtonRect(node);
    if (button.width > 0) {
        row.button = SceneExpandButton{button, source.nodes.Get(node).expanded};
    }
    return row;
}

// Gives nothing when the option is off or the focused node has no row in view. Otherwise it gives
// the focused column's cell when that column is among the row's cells, and the whole row when it
// is not, e.g. for kNoColumn or a hidden column.
std::optional<BoundsRect> focusRectOf(const SceneSource& source,
                                      const std::vector<SceneRow>& rows) {
    if (!source.view.ViewOptionEnabled(ViewOption::FocusRectangle)) return std::nullopt;
    const std::int32_t focused = source.selection.FocusedNode();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&](const SceneRow& r) { return r.node == focused; });
    if (row == rows.end()) return std::nullopt;
    const std::int32_t column = source.selection.FocusedColumn();
    for (const SceneCell& cell : row->cells) {
        if (cell.column == column) return cell.rect;
    }
    return row->rect;
}

} // namespace

// Indexes kHeaderLooks by the style's number, so the table's order must follow LookStyle's.
const HeaderLook& HeaderLookOf(LookStyle style) {
    return kHeaderLooks[static_cast<std::size_t>(style)];
}

// Only the alpha byte counts: 0x00FF0000 has no colour of its own, while 0x01000000 is black.
bool HasColour(std::int32_t colour) noexcept {
    return (static_cast<SceneColour>(colour) >> 24) != 0;
}

// Alpha is kept, and each of the three colour channels loses an eighth, rounded down. 0xFFFFFFFF
// becomes 0xFFE0E0E0 (255 − 31 = 224); a channel below 8 is unchanged.
SceneColour Shaded(SceneColour colour) noexcept {
    SceneColour result = colour & 0xFF000000;
    for (const int shift : {0, 8, 16}) {
        const SceneColour channel = (colour >> shift) & 0xFF;
        result |= (channel - channel / 8) << shift;
    }
    return result;
}

Scene BuildScene(const SceneSource& source) {
    const Layout& layout = source.layout;
    const LayoutPlace& place = layout.Place();
    Scene scene;
    scene.width = place.width;
    scene.height = place.height;
    scene.backgroundImage = source.images.Background();
    scene.headerHeight = layout.HeaderHeight();
    scene.headerLook = HeaderLookOf(source.view.lookStyle);
    scene.scrolledLeft = layout.ScrolledAreaLeft();
    scene.treeColumn = layout.TreeColumn();
    scene.horizontalLines = source.view.ViewOptionEnabled(ViewOption::HorizontalLines);
    scene.verticalLines = source.view.ViewOptionEnabled(ViewOption::VerticalLines);
    scene.treeLineStyle = source.view.treeLineStyle;
    scene.emptyAreaTransparent = source.view.emptySpaceTransparent;

    const std::vector<std::int32_t> order = layout.DisplayOrder();
    // Headers and the indicator's corner are made only when the header band has height.
    if (scene.headerHeight > 0) {
        for (std::int32_t index : order)
            scene.headers.push_back(headerOf(source, index, scene.headerLook));
        if (layout.IndicatorWidth() > 0) {
            scene.indicatorHeader = BoundsRect{0, 0, layout.IndicatorWidth(), scene.headerHeight};
        }
    }

    // The rows from the top one down, while they reach into the area.
    const std::vector<std::int32_t>& visible = source.nodes.Visible();
    // rowsBottom is 64-bit so adding row heights cannot overflow. A row is placed while its top is
    // above the area's bottom, so the last one may be cut. E.g. with header 20, row height 18 and
    // height 100, rows go at 20, 38, 56, 74 and 92, and rowsBottom ends at 110, leaving no strip
    // below.
    std::int64_t rowsBottom = scene.headerHeight;
    for (std::size_t index = static_cast<std::size_t>(place.topIndex);
         index < visible.size() && rowsBottom < scene.height; ++index) {
        scene.rows.push_back(
            rowOf(source, visible[index], static_cast<std::int32_t>(rowsBottom), order));
        rowsBottom += source.view.rowHeight;
    }
    // Runs after the rows so that the focused node is looked for only among the rows in view.
    scene.focusRect = focusRectOf(source, scene.rows);

    // The right strip spans from the header band's bottom to the area's bottom, and the bottom
    // strip reaches only to columnsRight, so the two never overlap. Each is skipped when the
    // columns or the rows fill the area.
    const std::int32_t columnsRight = std::min(layout.ColumnsRight(), scene.width);
    if (columnsRight < scene.width) {
        scene.emptyArea.push_back(BoundsRect{columnsRight, scene.headerHeight,
                                             scene.width - columnsRight,
                                             std::max(0, scene.height - scene.headerHeight)});
    }
    if (rowsBottom < scene.height) {
        const auto bottom = static_cast<std::int32_t>(rowsBottom);
        scene.emptyArea.push_back(
            BoundsRect{0, bottom, std::max(0, columnsRight), scene.height - bottom});
    }
    return scene;
}

} // namespace ArborkitLib

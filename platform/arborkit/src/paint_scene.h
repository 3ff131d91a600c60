// What the control's window shows, worked out from the control's state:
// every rectangle comes from the layout (the cells, pictures and headers
// where GetCellRect, GetPictureRect and the hit tests have them), and every
// colour, font and text is resolved, so that a painter only draws.
//
// How things look:
//   * Colours resolve from the cell to its row to the control: a colour
//     with alpha 0 is no colour of its own; any other alpha counts as
//     opaque. A cell without a back colour of its own (nor its row's) shows
//     the control's back colour, or the background image when there is one.
//   * A selected row, while row-select highlighting is on, shows its
//     selected back and fore colours (the control's when the row has none)
//     over the whole row, cell colours included. A shaded row that is not
//     highlighted shows its back colours one eighth darker.
//   * Fonts resolve from the cell (name, size, underline) to the row (name,
//     size, character set, bold) to the control: an absent or empty name
//     and the size 0 mean the level above; the control's font is the
//     platform's default GUI font at kControlFontSize points.
//   * Texts are the cells' shown texts (the display text when it is set,
//     otherwise the value), left-aligned or centred (SetCellAlignCenter),
//     cut as the column's trimming says.
//   * Headers show the caption (or the column's name) after the header's
//     picture, in the header's font and colours (those of the look style
//     where none are set), centred with SetColumnHeaderAlignCenter, with a
//     sort mark on the right of the column the user sorted by.
//   * Tree lines join each node of the tree column to its parent and its
//     siblings, in the tree-line style; without root lines (view option 3)
//     the top level has none. Grid lines (view options 1 and 2) run along
//     the bottom and right edges of the cells.
//   * The focus rectangle (view option 5) lies around the focused cell, or
//     around the focused row when no column has the focus.
//   * The empty area, right of the last column and below the last row,
//     shows the control's back colour and background image, or, when it is
//     transparent, the parent window's background.
#ifndef ARBORKIT_PAINT_SCENE_H
#define ARBORKIT_PAINT_SCENE_H

#include "arborkit/arborkit.h"
#include "column_set.h"
#include "image_list.h"
#include "layout.h"
#include "node_tree.h"
#include "selection.h"
#include "view_settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ArborkitLib {

// A resolved colour, 0xAARRGGBB with any alpha but 0.
using SceneColour = std::uint32_t;

constexpr SceneColour kControlBackColour = 0xFFFFFFFF;
constexpr SceneColour kControlForeColour = 0xFF000000;
constexpr SceneColour kSelectedBackColour = 0xFF3169C6;
constexpr SceneColour kSelectedForeColour = 0xFFFFFFFF;
constexpr SceneColour kGridLineColour = 0xFFD8D8D8;
constexpr SceneColour kTreeLineColour = 0xFF808080;
constexpr SceneColour kHeaderForeColour = 0xFF000000;
constexpr float kControlFontSize = 9.0F;

// How a look style draws the headers, the indicator and their edges.
enum class HeaderEdge { Line, Raised, BottomLine, Button };
struct HeaderLook {
    SceneColour back;
    SceneColour line;
    HeaderEdge edge;
};
const HeaderLook& HeaderLookOf(LookStyle style);

// A colour of the control's interface (alpha 0: none of its own).
bool HasColour(std::int32_t colour) noexcept;
// One eighth darker.
SceneColour Shaded(SceneColour colour) noexcept;

struct SceneFont {
    std::u16string name; // empty: the control's font
    float size = kControlFontSize;
    std::uint8_t charSet = kDefaultCharSet;
    bool bold = false;
    bool underline = false;
    friend bool operator==(const SceneFont&, const SceneFont&) = default;
};

enum class TextAlignment { Left, Centre };

struct SceneText {
    std::u16string text;
    BoundsRect rect;
    SceneFont font;
    SceneColour colour = kControlForeColour;
    TextAlignment alignment = TextAlignment::Left;
    Trimming trimming = Trimming::Default;
};

struct ScenePicture {
    Image image;
    BoundsRect rect;
};

enum class SortMark { None, Ascending, Descending };

struct SceneHeader {
    std::int32_t column = kNoColumn;
    BoundsRect rect;
    // Not fixed-left: cut at the left edge of the scrolled area.
    bool scrolled = true;
    SceneColour back = 0;
    SceneText caption;
    std::optional<ScenePicture> picture;
    SortMark sortMark = SortMark::None;
    BoundsRect sortMarkRect;
};

// A horizontal or vertical line from (x1, y1) to (x2, y2), the end point
// left out.
struct SceneLine {
    std::int32_t x1 = 0;
    std::int32_t y1 = 0;
    std::int32_t x2 = 0;
    std::int32_t y2 = 0;
    friend bool operator==(const SceneLine&, const SceneLine&) = default;
};

struct SceneExpandButton {
    BoundsRect rect;
    bool expanded = false;
};

struct SceneCell {
    std::int32_t column = kNoColumn;
    BoundsRect rect;
    bool scrolled = true;
    // Absent: the control's back colour or background image shows.
    std::optional<SceneColour> back;
    SceneText text;
    std::optional<ScenePicture> picture;
    std::optional<ScenePicture> stateImage;
};

struct SceneRow {
    std::int32_t node = kNoNode;
    // From the indicator's right edge to the last column's.
    BoundsRect rect;
    // All zeros without the row indicator.
    BoundsRect indicator;
    bool selected = false;
    bool focused = false;
    std::optional<SceneExpandButton> button;
    std::vector<SceneLine> treeLines;
    std::vector<SceneCell> cells; // in display order: fixed-left ones first
};

struct Scene {
    std::int32_t width = 0;
    std::int32_t height = 0;
    SceneColour back = kControlBackColour;
    // The background image's bitmap handle; 0: none.
    std::int32_t backgroundImage = 0;

    std::int32_t headerHeight = 0;
    HeaderLook headerLook{};
    std::vector<SceneHeader> headers;
    // The indicator's corner in the header band; all zeros without it.
    BoundsRect indicatorHeader;
    // Scrolled cells and headers are cut here.
    std::int32_t scrolledLeft = 0;

    // The column of the tree lines and expand buttons; kNoColumn: none.
    std::int32_t treeColumn = kNoColumn;
    std::vector<SceneRow> rows; // the rows in view, top down
    bool horizontalLines = true;
    bool verticalLines = true;
    TreeLineStyle treeLineStyle = TreeLineStyle::Solid;
    std::optional<BoundsRect> focusRect;

    std::vector<BoundsRect> emptyArea;
    bool emptyAreaTransparent = false;
};

// What a scene is made of.
struct SceneSource {
    const NodeTree& nodes;
    const ColumnSet& columns;
    const ViewSettings& view;
    const ImageList& images;
    const Selection& selection;
    // Laid out where the view is: its place is the scene's.
    const Layout& layout;
    // The column the user sorted by last (kNoColumn: none), and how.
    std::int32_t sortColumn = kNoColumn;
    bool sortDescending = false;
};

Scene BuildScene(const SceneSource& source);

} // namespace ArborkitLib

#endif // ARBORKIT_PAINT_SCENE_H

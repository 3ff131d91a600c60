// What the control's window shows (white-box: the scene is internal to the
// component): the rectangles are the layout's, as the interface reports
// them; colours, fonts and texts resolve from the cell to the row to the
// control; tree lines, the focus rectangle, the empty area, and the
// columns that stay while the others scroll sideways.
//
// The small tree: headers 24 high, rows 20 high, Name 150 wide, Size 60.
#include "small_tree.h"
#include "tree_list_control.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

using namespace ArborkitLib;
using namespace arborkit_test;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

// These are the small tree's header and row heights: row i in view starts at y = kHeader + i *
// kRow.
constexpr std::int32_t kHeader = 24;
constexpr std::int32_t kRow = 20;

std::int32_t rightOf(const BoundsRect& r) { return r.x + r.width; }

class PaintScene : public SmallTree {
protected:
    // This is a white-box downcast of the facade to the component's control; scene returns by
    // value the scene as it stands at the call, so it reflects every setting made before.
    TreeListControl& control_() { return static_cast<TreeListControl&>(tree); }
    Scene scene() { return control_().CurrentScene(); }

    // Throwing here, instead of returning a placeholder, makes a node that is not painted fail the
    // test at once.
    const SceneRow& rowOf(const Scene& s, std::int32_t node) {
        const auto it = std::find_if(s.rows.begin(), s.rows.end(),
                                     [&](const SceneRow& r) { return r.node == node; });
        if (it == s.rows.end()) throw std::runtime_error("node not in the scene");
        return *it;
    }
    // Returns the cell of a column in a node's row, and throws when the row has no cell for that
    // column.
    const SceneCell& cellOf(const Scene& s, std::int32_t node, std::int32_t column) {
        for (const SceneCell& cell : rowOf(s, node).cells) {
            if (cell.column == column) return cell;
        }
        throw std::runtime_error("column not in the row");
    }
};

// With top visible index 1, the expanded tree paints from a.txt down. A cell without a picture
// must report the empty rectangle, just as GetPictureRect does.
TEST_F(PaintScene, EveryRectangleIsTheOneTheInterfaceReports) {
    tree.ExpandTlistAll();
    tree.AddImage(1, 77, 0, 16, 16);
    tree.SetCellPicture(bPng, nameColumn, 1);
    tree.SetCellPicture(readme, nameColumn, 1);
    tree.SetTopVisibleNodeIndex(1);
    const Scene s = scene();

    std::vector<std::int32_t> nodes;
    for (const SceneRow& row : s.rows) {
        nodes.push_back(row.node);
        for (const SceneCell& cell : row.cells)
            EXPECT_EQ(cell.rect, tree.GetCellRect(row.node, cell.column));
        const BoundsRect picture = tree.GetPictureRect(row.node);
        const SceneCell& name = cellOf(s, row.node, nameColumn);
        EXPECT_EQ(name.picture ? name.picture->rect : BoundsRect{}, picture) << row.node;
    }
    EXPECT_THAT(nodes, ElementsAre(aTxt, img, bPng, src, mainCpp, readme))
        << "from the top visible node down";

    // The headers' right edges are those of the facade's header rectangles:
    // the widths of the columns up to each one.
    ASSERT_EQ(s.headers.size(), 2u);
    // Name starts at 0 and is 150 wide; Size starts where Name ends, at 150, and is 60 wide.
    EXPECT_EQ(s.headers[0].rect, (BoundsRect{0, 0, 150, kHeader}));
    EXPECT_EQ(s.headers[1].rect, (BoundsRect{150, 0, 60, kHeader}));
    EXPECT_EQ(s.headerHeight, tree.GetColumnHeaderHeight());
}

TEST_F(PaintScene, ColoursResolveFromTheCellToTheRowToTheControl) {
    constexpr std::int32_t kRed = static_cast<std::int32_t>(0xFFFF0000);
    constexpr std::int32_t kBlue = static_cast<std::int32_t>(0xFF0000FF);
    // Each case puts the same value on back and fore colour, first for the cell and then for the
    // row of docs' Size cell. A colour with alpha 0 counts as unset, so kNoAlpha on the cell lets
    // the row's blue through, and on both it leaves no back and the control's fore colour.
    constexpr std::int32_t kNoAlpha = 0x00FF0000; // alpha 0: no colour of its own
    struct Case {
        std::int32_t cell, row;
        std::optional<SceneColour> back;
        SceneColour fore;
    } const cases[] = {
        {0, 0, std::nullopt, kControlForeColour},
        {kRed, 0, 0xFFFF0000, 0xFFFF0000},
        {0, kBlue, 0xFF0000FF, 0xFF0000FF},
        {kRed, kBlue, 0xFFFF0000, 0xFFFF0000},
        {kNoAlpha, kBlue, 0xFF0000FF, 0xFF0000FF},
        {kNoAlpha, kNoAlpha, std::nullopt, kControlForeColour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.cell << " over " << c.row);
        tree.SetCellBackColor(docs, sizeColumn, c.cell);
        tree.SetCellForeColor(docs, sizeColumn, c.cell);
        tree.SetRowBackColor(docs, c.row);
        tree.SetRowForeColor(docs, c.row);
        const SceneCell cell = cellOf(scene(), docs, sizeColumn);
        EXPECT_EQ(cell.back, c.back);
        EXPECT_EQ(cell.text.colour, c.fore);
    }
}

// Focusing src selects it, and while it is highlighted the selected colours win over the cell's
// own green. Later the row's own selected colours replace the defaults; once highlighting is off,
// the Size cell shows its green and Name, having no colour, has no back.
TEST_F(PaintScene, SelectedRowsShowTheirSelectedColoursWhileHighlighted) {
    tree.SetCellBackColor(src, sizeColumn, static_cast<std::int32_t>(0xFF00FF00));
    tree.SetFocusedRow(src);
    SceneCell cell = cellOf(scene(), src, sizeColumn);
    EXPECT_TRUE(rowOf(scene(), src).selected);
    EXPECT_EQ(cell.back, kSelectedBackColour) << "over the cell's own colour";
    EXPECT_EQ(cell.text.colour, kSelectedForeColour);

    tree.SetRowSelectedBackColor(src, static_cast<std::int32_t>(0xFF102030));
    tree.SetRowSelectedForeColor(src, static_cast<std::int32_t>(0xFFFFFF00));
    cell = cellOf(scene(), src, nameColumn);
    EXPECT_EQ(cell.back, 0xFF102030u);
    EXPECT_EQ(cell.text.colour, 0xFFFFFF00u);

    tree.EnableRowSelectHighLight(false);
    EXPECT_EQ(cellOf(scene(), src, sizeColumn).back, 0xFF00FF00u) << "not highlighted";
    EXPECT_EQ(cellOf(scene(), src, nameColumn).back, std::nullopt);
}

// Shading takes an eighth off each colour channel in integer arithmetic, c - c/8: 0xFF becomes
// 0xE0 (255 - 31), 0x80 becomes 0x70 and 0x40 becomes 0x38.
TEST_F(PaintScene, AShadedRowIsOneEighthDarker) {
    tree.SetRowShadeStyle(readme, true);
    EXPECT_EQ(cellOf(scene(), readme, nameColumn).back, 0xFFE0E0E0u) << "the control's white";
    tree.SetRowBackColor(readme, static_cast<std::int32_t>(0xFF808040));
    EXPECT_EQ(cellOf(scene(), readme, nameColumn).back, 0xFF707038u);
    EXPECT_EQ(Shaded(0x80FFFFFF), 0x80E0E0E0u) << "alpha stays";
}

// An unset font takes the control's: no name, the control's size and default character set,
// neither bold nor underlined.
TEST_F(PaintScene, FontsResolveFromTheCellToTheRowToTheControl) {
    SceneFont font = cellOf(scene(), docs, nameColumn).text.font;
    EXPECT_EQ(font, (SceneFont{u"", kControlFontSize, kDefaultCharSet, false, false}));

    tree.SetRowFontName(docs, text(u"Row Font"));
    tree.SetRowFontSize(docs, 12.0F);
    tree.SetRowFontGdiCharSet(docs, 204);
    tree.SetRowFontBold(docs, true);
    EXPECT_EQ(cellOf(scene(), docs, sizeColumn).text.font,
              (SceneFont{u"Row Font", 12.0F, 204, true, false}));

    // The cell sets only name, size and underline, so character set 204 and bold still come from
    // the row.
    tree.SetCellFontName(docs, nameColumn, text(u"Cell Font"));
    tree.SetCellFontSize(docs, nameColumn, 7.5F);
    tree.SetFontUnderLine(docs, nameColumn, true);
    EXPECT_EQ(cellOf(scene(), docs, nameColumn).text.font,
              (SceneFont{u"Cell Font", 7.5F, 204, true, true}));

    tree.SetCellFontName(docs, nameColumn, text(u""));
    EXPECT_EQ(cellOf(scene(), docs, nameColumn).text.font.name, u"Row Font")
        << "an empty name is no name";
}

TEST_F(PaintScene, TextsFollowTheirCellsAndColumns) {
    tree.SetCellValue(src, sizeColumn, Value::FromInt32(-7));
    tree.SetCellDisplayText(readme, sizeColumn, text(u"forty"));
    tree.SetCellAlignCenter(readme, sizeColumn);
    tree.SetColumnTextOptionTrimming(sizeColumn, 5);
    Scene s = scene();
    EXPECT_EQ(cellOf(s, src, sizeColumn).text.text, u"-7");
    EXPECT_EQ(cellOf(s, readme, sizeColumn).text.text, u"forty") << "the display text";
    EXPECT_EQ(cellOf(s, readme, sizeColumn).text.alignment, TextAlignment::Centre);
    EXPECT_EQ(cellOf(s, src, sizeColumn).text.alignment, TextAlignment::Left);
    EXPECT_EQ(cellOf(s, src, sizeColumn).text.trimming, Trimming::EllipsisPath);

    // Text after the level's indent, the button's room, the picture, the
    // state image and the text indent.
    tree.AddImage(1, 77, 0, 16, 16);
    tree.AddImage(2, 78, 1, 10, 30);
    tree.SetCellPicture(docs, nameColumn, 1);
    tree.SetCellStateImage(docs, nameColumn, 2);
    tree.SetColumnTextIndent(nameColumn, 3);
    s = scene();
    const SceneCell& name = cellOf(s, docs, nameColumn);
    // Traced for docs at the top level: the 16-high picture sits at x 16, centred in the 20-high
    // row ((20 - 16) / 2 = 2 down). The state image follows at 16 + 16 = 32, its 30 pixels cut to
    // the row. The text starts at 32 + 10 + 3 = 45 and fills Name up to 150.
    EXPECT_EQ(name.picture->rect, (BoundsRect{16, kHeader + 2, 16, 16}));
    EXPECT_EQ(name.stateImage->rect, (BoundsRect{32, kHeader, 10, kRow})) << "cut to the row";
    EXPECT_EQ(name.text.rect, (BoundsRect{45, kHeader, 150 - 45, kRow}));
    // In another column the content starts at the cell's left edge.
    tree.SetCellPicture(readme, sizeColumn, 1);
    // Collapsed, readme is the third row, so its top is kHeader + 2 * kRow. Its picture sits at
    // Size's left edge, 150, which puts the text at 150 + 16 = 166.
    EXPECT_EQ(cellOf(scene(), readme, sizeColumn).picture->rect,
              (BoundsRect{150, kHeader + 2 * kRow + 2, 16, 16}));
    EXPECT_EQ(cellOf(scene(), readme, sizeColumn).text.rect.x, 166);
}

TEST_F(PaintScene, HeadersShowTheirCaptionsLookAndSortMark) {
    tree.SetColumnCaption(sizeColumn, ComponentString());
    tree.SetColumnHeaderBackColor(nameColumn, static_cast<std::int32_t>(0xFF404040));
    tree.SetColumnHeaderForeColor(nameColumn, static_cast<std::int32_t>(0xFFFFFFFF));
    tree.SetColumnHeaderFontName(nameColumn, text(u"Header Font"));
    tree.SetColumnHeaderFontSize(nameColumn, 11.0F);
    tree.SetColumnHeaderAlignCenter(nameColumn);
    tree.SetLookStyle(3);
    Scene s = scene();
    EXPECT_EQ(s.headers[0].caption.text, u"Name");
    EXPECT_EQ(s.headers[1].caption.text, u"size") << "no caption: the column's name";
    EXPECT_EQ(s.headers[0].back, 0xFF404040u);
    EXPECT_EQ(s.headers[0].caption.colour, 0xFFFFFFFFu);
    EXPECT_EQ(s.headers[0].caption.font.name, u"Header Font");
    EXPECT_EQ(s.headers[0].caption.font.size, 11.0F);
    EXPECT_EQ(s.headers[0].caption.alignment, TextAlignment::Centre);
    EXPECT_EQ(s.headers[1].back, HeaderLookOf(LookStyle::Office).back) << "the look's own";
    EXPECT_EQ(s.headers[1].caption.colour, kHeaderForeColour);

    // The click at x 160, y 5 lands on the Size header (150 to 210, 24 high). The first click
    // sorts ascending and the second descending, while Name shows no mark.
    StandIn::Click(windowOf(tree), 160, 5);
    s = scene();
    EXPECT_EQ(s.headers[0].sortMark, SortMark::None);
    EXPECT_EQ(s.headers[1].sortMark, SortMark::Ascending);
    // The 16-wide mark takes the header's right end, 210 - 16 = 194.
    EXPECT_EQ(s.headers[1].sortMarkRect, (BoundsRect{194, 0, 16, kHeader}));
    EXPECT_EQ(rightOf(s.headers[1].caption.rect), 194) << "the caption leaves the mark room";
    StandIn::Click(windowOf(tree), 160, 5);
    EXPECT_EQ(scene().headers[1].sortMark, SortMark::Descending);

    tree.AddImage(4, 99, 0, 12, 30);
    tree.SetColumnHeaderPicture(nameColumn, 4);
    s = scene();
    ASSERT_TRUE(s.headers[0].picture);
    // The 30-high picture is cut to the 24-high header, and the caption starts at 20, four pixels
    // past the picture's right edge at 4 + 12 = 16.
    EXPECT_EQ(s.headers[0].picture->rect, (BoundsRect{4, 0, 12, kHeader}));
    EXPECT_EQ(s.headers[0].caption.rect.x, 20) << "after the picture";

    tree.SetViewOptions(0, false);
    EXPECT_TRUE(scene().headers.empty()) << "no headers";
}

TEST_F(PaintScene, TreeLinesJoinEachNodeToItsParentAndSiblings) {
    tree.ExpandTlistAll();
    // b.png is row 3 of the expanded tree, with its top at 24 + 60 = 84 and its middle at 94.
    // Lines step 16 pixels per level, x 8 at level 0 and x 40 at level 2. b.png's vertical ends
    // just past the middle because src, a top-level node, comes next.
    const std::int32_t top = kHeader + 3 * kRow; // b.png, at level 2
    const std::int32_t middle = top + kRow / 2;
    // Its own lines at level 2, and docs' line through the row: docs has a
    // sibling below, img (level 1) has none.
    EXPECT_THAT(rowOf(scene(), bPng).treeLines,
                UnorderedElementsAre(SceneLine{40, middle, 48, middle},
                                     SceneLine{40, top, 40, middle + 1},
                                     SceneLine{8, top, 8, top + kRow}));
    // The first top-level node has nothing above it, but a sibling below.
    EXPECT_THAT(rowOf(scene(), docs).treeLines,
                UnorderedElementsAre(SceneLine{8, kHeader + 10, 16, kHeader + 10},
                                     SceneLine{8, kHeader + 10, 8, kHeader + kRow}));

    // Turning view option 3 off removes the lines of top-level nodes, both docs' line through
    // b.png's row and docs' own lines; tree line style 0 then removes the rest.
    tree.SetViewOptions(3, false); // no root lines
    EXPECT_THAT(rowOf(scene(), bPng).treeLines,
                UnorderedElementsAre(SceneLine{40, middle, 48, middle},
                                     SceneLine{40, top, 40, middle + 1}));
    EXPECT_TRUE(rowOf(scene(), docs).treeLines.empty());
    tree.SetTreeLineStyle(0);
    EXPECT_TRUE(rowOf(scene(), bPng).treeLines.empty());
}

TEST_F(PaintScene, TheFocusRectangleFollowsTheFocusedCell) {
    EXPECT_FALSE(scene().focusRect) << "no focus";
    tree.SetFocusedRow(src);
    // src is row 1, so y = 24 + 20 = 44, and the rectangle spans both columns, 150 + 60 = 210
    // wide; once a column is focused, it shrinks to that cell.
    EXPECT_EQ(scene().focusRect, (BoundsRect{0, kHeader + kRow, 210, kRow})) << "the row";
    tree.SetFocusedCol(sizeColumn);
    EXPECT_EQ(scene().focusRect, tree.GetCellRect(src, sizeColumn));
    EXPECT_TRUE(rowOf(scene(), src).focused);
    // With view option 5 off there is no focus rectangle; top index 2 scrolls src, at index 1, out
    // of the view, so none is painted either.
    tree.SetViewOptions(5, false);
    EXPECT_FALSE(scene().focusRect);
    tree.SetViewOptions(5, true);
    tree.SetTopVisibleNodeIndex(2);
    EXPECT_FALSE(scene().focusRect) << "scrolled out of view";
}

TEST_F(PaintScene, TheEmptyAreaLiesRightOfTheColumnsAndBelowTheRows) {
    const Scene s = scene(); // 400 x 300, columns to 210, rows to 84
    // Traced: the area right of the columns starts at x 210 and is 400 - 210 = 190 wide, running
    // below the headers for 300 - 24 = 276. The area below the three rows starts at 24 + 60 = 84
    // and is 300 - 84 = 216 high.
    EXPECT_THAT(s.emptyArea, ElementsAre(BoundsRect{210, kHeader, 190, 300 - kHeader},
                                         BoundsRect{0, kHeader + 3 * kRow, 210, 300 - 84}));
    EXPECT_FALSE(s.emptyAreaTransparent);
    tree.MakeEmptySpaceTransparent(true);
    tree.SetBackgroundImage(1234);
    EXPECT_TRUE(scene().emptyAreaTransparent);
    EXPECT_EQ(scene().backgroundImage, 1234);
}

TEST_F(PaintScene, FixedLeftColumnsStayWhileTheOthersScrollUnderThem) {
    // Fixed-left Size is laid out first, from 0 to 60, which pushes Name to 60 through 210, while
    // the visible indexes still put Name first.
    tree.SetColumnFixedLeft(sizeColumn, true);
    EXPECT_EQ(tree.GetCellRect(docs, sizeColumn), (BoundsRect{0, kHeader, 60, kRow}))
        << "fixed-left columns come first";
    EXPECT_EQ(tree.GetCellRect(docs, nameColumn), (BoundsRect{60, kHeader, 150, kRow}));
    EXPECT_EQ(tree.GetColumnVisibleIndex(nameColumn), 0) << "the visible order stays";

    // In a control 100 wide, Name has 100 - 60 = 40 pixels beside the fixed column. Scrolling by
    // 50 moves its left edge to 60 - 50 = 10, under the fixed column, which takes hits at x 20.
    tree.SetBounds({0, 0, 100, 300}); // 40 pixels for the scrolled Name
    control_().UserScrollLeft(50);
    EXPECT_EQ(tree.GetCellRect(docs, nameColumn), (BoundsRect{10, kHeader, 150, kRow}));
    EXPECT_EQ(tree.GetColByPoint(20, 30), sizeColumn) << "the fixed column is on top";
    EXPECT_EQ(tree.GetColByPoint(70, 30), nameColumn);
    EXPECT_EQ(tree.GetPictureRect(docs), BoundsRect{}) << "no picture";
    const Scene s = scene();
    EXPECT_EQ(s.scrolledLeft, 60);
    EXPECT_FALSE(cellOf(s, docs, sizeColumn).scrolled);
    EXPECT_TRUE(cellOf(s, docs, nameColumn).scrolled);
    EXPECT_EQ(s.treeColumn, nameColumn) << "the tree column is the first in visible order";

    // Scrolling stops once Name's right edge meets the window's, at 150 - 40 = 110. Narrowed to
    // 50, the limit becomes 50 - 40 = 10 and the offset is pulled back to it.
    control_().UserScrollLeft(1000);
    EXPECT_EQ(control_().Scrolled().leftOffset, 110) << "up to the right edge of Name";
    tree.SetColumnWidth(nameColumn, 50);
    EXPECT_EQ(control_().Scrolled().leftOffset, 10) << "narrower columns scroll back";
}

// Three full rows fit in 24 + 3 * 20, so of the 7 rows the last full page starts at index 7 - 3 =
// 4. Scrolling to 100 clamps to 4, and scrolling to -3 clamps to 0.
TEST_F(PaintScene, TheUserScrollsRowsUpToTheLastFullPage) {
    tree.ExpandTlistAll(); // 7 rows
    tree.SetBounds({0, 0, 400, kHeader + 3 * kRow});
    control_().UserScrollTop(100);
    EXPECT_EQ(tree.GetTopVisibleNodeIndex(), 4);
    control_().UserScrollTop(-3);
    EXPECT_EQ(tree.GetTopVisibleNodeIndex(), 0);
    // Index 6, set through the interface, lies past that limit, yet a user scroll to 6 leaves it
    // there, and a scroll to 5 is taken as asked.
    tree.SetTopVisibleNodeIndex(6);
    control_().UserScrollTop(6);
    EXPECT_EQ(tree.GetTopVisibleNodeIndex(), 6) << "where the interface put it, it may stay";
    control_().UserScrollTop(5);
    EXPECT_EQ(tree.GetTopVisibleNodeIndex(), 5);
}

} // namespace

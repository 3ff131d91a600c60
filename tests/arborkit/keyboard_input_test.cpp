// The keys of the control's user: the arrows, Home, End and the page keys
// move the focus (and the view with it), "+" and "-" open and close the
// focused node, Space selects it; with the events each raises.
#include "user_side.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace ArborkitLib;
using namespace arborkit_test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Keyboard : public UserInput {
protected:
    std::vector<std::string> press(TreeKey key) {
        return eventsOf([&] { StandIn::KeyDown(window, key); });
    }
};

// Event 4 carries the new focus as row and column, where -1 means no focused column. Event 6
// follows when the focused row also becomes the selection. Nothing is expanded, so the rows are
// docs, src and readme.
TEST_F(Keyboard, TheArrowsMoveTheFocusFromRowToRowAndSelectIt) {
    EXPECT_THAT(press(TreeKey::Down), ElementsAre(ev(4, {docs, -1}), ev(6)))
        << "without a focus, the top row";
    EXPECT_THAT(press(TreeKey::Down), ElementsAre(ev(4, {src, -1}), ev(6)));
    EXPECT_THAT(selected(), ElementsAre(src));
    EXPECT_THAT(press(TreeKey::Up), ElementsAre(ev(4, {docs, -1}), ev(6)));
    EXPECT_THAT(press(TreeKey::Up), IsEmpty()) << "nothing above the first row";
    EXPECT_THAT(press(TreeKey::End), ElementsAre(ev(4, {readme, -1}), ev(6)));
    EXPECT_THAT(press(TreeKey::Down), IsEmpty()) << "nothing below the last row";
    EXPECT_THAT(press(TreeKey::Home), ElementsAre(ev(4, {docs, -1}), ev(6)));
    EXPECT_EQ(tree.GetFocusedRow(), docs);
}

// The expanded rows are indexes 0 to 6. The height of 69 gives 24 to the headers, 40 to two full
// rows and 5 to a part row that does not count, so a page is two rows: PageDown from docs (0)
// lands on img (2), and top index 1 keeps img last in view.
TEST_F(Keyboard, ThePageKeysMoveAPageAndTheViewFollowsTheFocus) {
    tree.ExpandTlistAll();                        // docs a.txt img b.png src main.cpp readme
    tree.SetBounds({0, 0, 400, 24 + 2 * 20 + 5}); // a page of two rows

    press(TreeKey::Home);
    EXPECT_THAT(press(TreeKey::PageDown), ElementsAre(ev(4, {img, -1}), ev(6)));
    EXPECT_EQ(tree.GetTopVisibleNodeIndex(), 1) << "img is the last row in view";
    // End reaches readme (6), which needs top index 5 to be in view; PageUp goes two rows up from
    // there to src (4).
    press(TreeKey::End);
    EXPECT_EQ(tree.GetTopVisibleNodeIndex(), 5);
    EXPECT_THAT(press(TreeKey::PageUp), ElementsAre(ev(4, {src, -1}), ev(6)));
    EXPECT_EQ(tree.GetTopVisibleNodeIndex(), 4) << "src is the first row in view";
    press(TreeKey::PageDown);
    press(TreeKey::PageDown);
    EXPECT_EQ(tree.GetFocusedRow(), readme) << "held at the last row";
    press(TreeKey::Home);
    EXPECT_EQ(tree.GetTopVisibleNodeIndex(), 0);

    // With the view at index 4 and no focus, Down starts from the view's top row rather than the
    // tree's.
    tree.SetTopVisibleNodeIndex(4);
    tree.SetFocusedRow(-1);
    EXPECT_THAT(press(TreeKey::Down), ElementsAre(ev(4, {src, -1}), ev(6)))
        << "without a focus, the top row of the view";
}

// Only event 4 is raised: changing the column leaves the selection alone, so there is no event 6.
TEST_F(Keyboard, LeftAndRightMoveTheFocusedColumn) {
    tree.SetFocusedRow(docs);
    EXPECT_THAT(press(TreeKey::Right), ElementsAre(ev(4, {docs, nameColumn})))
        << "without a focused column, the first one; the selection stays";
    EXPECT_THAT(press(TreeKey::Right), ElementsAre(ev(4, {docs, sizeColumn})));
    EXPECT_THAT(press(TreeKey::Right), IsEmpty()) << "the last column";
    EXPECT_THAT(press(TreeKey::Left), ElementsAre(ev(4, {docs, nameColumn})));
    EXPECT_THAT(press(TreeKey::Left), IsEmpty());

    // Name moves to visible index 1, so Size now stands left of Name and Left goes from Name to
    // Size.
    tree.SetColumnVisibleIndex(nameColumn, 1); // Size first now
    EXPECT_THAT(press(TreeKey::Left), ElementsAre(ev(4, {docs, sizeColumn}))) << "in visible order";
    EXPECT_THAT(press(TreeKey::Down), ElementsAre(ev(4, {src, sizeColumn}), ev(6)))
        << "rows keep the column";
}

// Event 2 reports an opening and event 3 a closing, each carrying the node.
TEST_F(Keyboard, PlusAndMinusOpenAndCloseTheFocusedNode) {
    EXPECT_THAT(press(TreeKey::Plus), IsEmpty()) << "no focused node";
    tree.SetFocusedRow(docs);
    EXPECT_THAT(press(TreeKey::Plus), ElementsAre(ev(2, {docs})));
    EXPECT_THAT(press(TreeKey::Plus), IsEmpty()) << "open already";
    EXPECT_THAT(press(TreeKey::Minus), ElementsAre(ev(3, {docs})));
    tree.SetFocusedRow(readme);
    EXPECT_THAT(press(TreeKey::Plus), IsEmpty()) << "a leaf";
}

TEST_F(Keyboard, SpaceSelectsTheFocusedNode) {
    tree.SetFocusedRow(docs);
    tree.ClearSelection();
    EXPECT_THAT(press(TreeKey::Space), ElementsAre(ev(6)));
    EXPECT_THAT(selected(), ElementsAre(docs));
    EXPECT_THAT(press(TreeKey::Space), IsEmpty()) << "single selection: selected already";

    // Once multiple selection is allowed, Space toggles the focused node, which is still docs.
    tree.SetAllowMultiSelection(true);
    tree.SelectNode(src, true);
    EXPECT_THAT(press(TreeKey::Space), ElementsAre(ev(6)));
    EXPECT_THAT(selected(), ElementsAre(src)) << "multiple selection: Space takes it away";
    press(TreeKey::Space);
    EXPECT_THAT(selected(), ElementsAre(src, docs)) << "and gives it back";
}

// Auto expand adds the open event 2 for docs after the focus and selection events, in that order.
TEST_F(Keyboard, WithAutoExpandTheFocusedNodeOpens) {
    tree.SetAutoExpand(true);
    EXPECT_THAT(press(TreeKey::Down), ElementsAre(ev(4, {docs, -1}), ev(6), ev(2, {docs})));
}

// An empty tree raises nothing for any key; once the control is disposed, a key sent to its window
// throws ComponentError instead.
TEST_F(Keyboard, KeysWithNothingToActOnRaiseNothing) {
    tree.ClearNodes();
    for (TreeKey key : {TreeKey::Up, TreeKey::Down, TreeKey::Home, TreeKey::End, TreeKey::PageUp,
                        TreeKey::PageDown, TreeKey::Plus, TreeKey::Minus, TreeKey::Space}) {
        EXPECT_THAT(press(key), IsEmpty()) << static_cast<int>(key);
    }
    dispose(tree);
    EXPECT_THROW(StandIn::KeyDown(window, TreeKey::Down), ComponentError);
}

} // namespace

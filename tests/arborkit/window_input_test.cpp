// The real mouse and keyboard (Windows): input that reaches the control's
// window brings its parent window the same messages, in the same order, as
// the user's side of the stand-in (StandIn::Click and its siblings) on a
// twin of the control with the same tree.
#include "shown_tree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using namespace arborkit_test;
using namespace ArborkitLib;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Mouse messages carry client coordinates: x in the low word, y in the high word.
LPARAM pointParameter(POINT p) { return MAKELPARAM(p.x, p.y); }

// Posted, not sent: nothing happens until messages are pumped.
void post(HWND window, UINT message, WPARAM wParam, LPARAM lParam = 0) {
    PostMessageW(window, message, wParam, lParam);
}

// The real side and the stand-in's side of one action at one point.
struct Action {
    const char* name;
    std::function<void(HWND control, POINT p)> real;
    std::function<void(HWND control, POINT p)> standIn;
    // The pointer is there first, as it is for a real click.
    bool atPoint = true;
};

// Mouse messages at a point, one after the other, as the system posts them.
void postAt(HWND control, std::initializer_list<UINT> messages, POINT p) {
    for (const UINT message : messages)
        post(control, message, 0, pointParameter(p));
}

const Action kClick{"click",
                    [](HWND c, POINT p) {
                        // wParam 0: no buttons or keys are reported as held.
                        postAt(c, {WM_LBUTTONDOWN, WM_LBUTTONUP}, p);
                    },
                    [](HWND c, POINT p) { StandIn::Click(c, p.x, p.y); }};
const Action kDoubleClick{
    "double click",
    [](HWND c, POINT p) {
        // The system turns the second press of a double click into WM_LBUTTONDBLCLK.
        postAt(c, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}, p);
    },
    [](HWND c, POINT p) { StandIn::DoubleClick(c, p.x, p.y); }};
const Action kRightClick{"right click",
                         [](HWND c, POINT p) {
                             postAt(c, {WM_RBUTTONDOWN, WM_RBUTTONUP}, p);
                         },
                         [](HWND c, POINT p) { StandIn::RightClick(c, p.x, p.y); }};

// Two shown trees: one for real input, one for the stand-in's side.
class WindowInput : public ShownTree {
protected:
    // What the parent hears of an action on the real tree and on the twin.
    std::pair<std::vector<Delivered>, std::vector<Delivered>> both(const Action& action, POINT p) {
        // Moving the pointer first and emptying both lists keeps the arrival's move reports out of
        // the comparison.
        if (action.atPoint) pointerTo(p);
        takeDelivered();
        twin.takeDelivered();
        action.real(control, p);
        // The real messages are delivered before the twin acts, so the two parents' lists stay
        // apart.
        pumpMessages();
        action.standIn(twin.control, p);
        return {takeDelivered(), twin.takeDelivered()};
    }

    // Off the screen: the stand-in's side needs none.
    struct Twin : ShownTree {
        // false keeps the twin off the screen. TestBody is pure virtual in testing::Test, so it
        // must be overridden before a Twin can be constructed.
        Twin() : ShownTree(false) {}
        void TestBody() override {}
        using ShownTree::control;
        using ShownTree::list;
        using ShownTree::takeDelivered;
    } twin;
};

TEST_F(WindowInput, MouseButtonsOnTheWindowAreTheStandInsClicks) {
    const struct {
        const Action& action;
        const char* where;
        POINT point;
    } cases[] = {
        {kClick, "a cell", centre(list->GetCellRect(mainCpp, sizeColumn))},
        {kClick, "a header, which sorts", POINT{200, 10}},
        {kClick, "an expand button", POINT{20, 24 + 2 * 20 + 10}},
        {kClick, "the empty area", POINT{350, 250}},
        {kDoubleClick, "a node with children", centre(list->GetCellRect(src, nameColumn))},
        {kDoubleClick, "a leaf", centre(list->GetCellRect(readme, sizeColumn))},
        {kDoubleClick, "an expand button", POINT{5, 30}},
        {kRightClick, "a cell", centre(list->GetCellRect(aTxt, sizeColumn))},
    };
    // All cases run on the same two trees in turn, so each case starts from the state the earlier
    // ones left. The checks after the loop compare those end states.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.action.name) + " on " + c.where);
        const auto [real, standIn] = both(c.action, c.point);
        // A non-empty result shows the real input arrived, so the equality is not just two empty
        // lists.
        EXPECT_FALSE(real.empty());
        EXPECT_EQ(real, standIn);
    }
    EXPECT_EQ(list->GetFocusedRow(), twin.list->GetFocusedRow()) << "and they end the same";
    EXPECT_EQ(list->GetVisibleNodesCount(), twin.list->GetVisibleNodesCount());
}

TEST_F(WindowInput, AClickOnACellBringsTheParentTheClickInOrder) {
    const POINT p = centre(list->GetCellRect(readme, sizeColumn));
    // pointerTo forgets the move reports, so the list starts with the button press.
    pointerTo(p);
    kClick.real(control, p);
    pumpMessages();
    using P = std::vector<std::int32_t>;
    EXPECT_THAT(takeDelivered(),
                ElementsAre(Delivered{2029, P{p.x, p.y}}, Delivered{2028, P{readme, sizeColumn}},
                            Delivered{2030, P{}}, Delivered{2024, P{readme, sizeColumn}},
                            Delivered{2032, P{p.x, p.y}}));
    EXPECT_EQ(GetFocus(), control) << "a click takes the keyboard focus";
}

TEST_F(WindowInput, TheKeysAreTheStandInsKeys) {
    const struct {
        UINT message;
        WPARAM code;
        TreeKey key;
    } cases[] = {
        {WM_KEYDOWN, VK_DOWN, TreeKey::Down},    {WM_KEYDOWN, VK_DOWN, TreeKey::Down},
        {WM_KEYDOWN, VK_RIGHT, TreeKey::Right},  {WM_KEYDOWN, VK_END, TreeKey::End},
        {WM_KEYDOWN, VK_HOME, TreeKey::Home},    {WM_KEYDOWN, VK_NEXT, TreeKey::PageDown},
        {WM_KEYDOWN, VK_PRIOR, TreeKey::PageUp}, {WM_KEYDOWN, VK_LEFT, TreeKey::Left},
        {WM_KEYDOWN, VK_UP, TreeKey::Up},        {WM_CHAR, L'-', TreeKey::Minus},
        {WM_CHAR, L'+', TreeKey::Plus},          {WM_CHAR, L' ', TreeKey::Space},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << static_cast<int>(c.key));
        // atPoint is false: a key needs no pointer position.
        const Action press{"key", [&](HWND w, POINT) { post(w, c.message, c.code); },
                           [&](HWND w, POINT) { StandIn::KeyDown(w, c.key); }, false};
        const auto [real, standIn] = both(press, POINT{});
        EXPECT_EQ(real, standIn);
    }
    EXPECT_EQ(list->GetFocusedRow(), docs);
    EXPECT_TRUE(list->IsSelected(docs));
}

TEST_F(WindowInput, MovingTheMouseGivesItsPosition) {
    // The second point repeats the first, and the third moves one pixel right.
    for (const POINT p : {POINT{33, 44}, POINT{33, 44}, POINT{34, 44}}) {
        POINT onScreen = p;
        ClientToScreen(control, &onScreen);
        SetCursorPos(onScreen.x, onScreen.y);
        pumpMessages();
    }
    // Real cursor moves come through system input, so the pump waits until two messages have
    // arrived or time runs out.
    pumpUntil([&] { return parent.received().size() >= 2; });
    using P = std::vector<std::int32_t>;
    EXPECT_THAT(takeDelivered(),
                ElementsAre(Delivered{2032, P{33, 44}}, Delivered{2032, P{34, 44}}))
        << "once per point";
}

TEST_F(WindowInput, TheWheelAndTheScrollBarScrollTheRows) {
    // 24 + 3 * 20 = 84 shows three of the seven open rows, so the top index can reach at most 7 -
    // 3 = 4.
    component->SetBounds({0, 0, kWidth, 24 + 3 * 20}); // three rows of seven
    UINT lines = 3;
    // If the call fails, lines keeps 3.
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    // A negative WHEEL_DELTA in the high word is one notch toward the user.
    post(control, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)),
         MAKELPARAM(50, 50));
    pumpMessages();
    EXPECT_EQ(list->GetTopVisibleNodeIndex(), static_cast<int>(std::min<UINT>(lines, 4)));
    EXPECT_EQ(GetScrollPos(control, SB_VERT), list->GetTopVisibleNodeIndex());

    // Ten notches overshoot, and the top stops at 4.
    post(control, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-10 * WHEEL_DELTA)), 0);
    pumpMessages();
    EXPECT_EQ(list->GetTopVisibleNodeIndex(), 4) << "down to the last full page";
    post(control, WM_VSCROLL, SB_LINEUP);
    pumpMessages();
    EXPECT_EQ(list->GetTopVisibleNodeIndex(), 3);
    post(control, WM_VSCROLL, SB_TOP);
    pumpMessages();
    EXPECT_EQ(list->GetTopVisibleNodeIndex(), 0);
    EXPECT_EQ(GetScrollPos(control, SB_VERT), 0);
    EXPECT_THAT(takeDelivered(), IsEmpty()) << "scrolling tells the parent nothing";
}

TEST_F(WindowInput, TheHorizontalScrollBarMovesTheColumnsThatAreNotFixed) {
    // 180 pixels show all 150 of Name and 30 of Size's 80.
    component->SetBounds({0, 0, 180, kHeight}); // Name and 30 pixels of Size
    list->SetColumnFixedLeft(nameColumn, true);
    post(control, WM_HSCROLL, SB_LINEDOWN);
    pumpMessages();
    // One line moves 16 pixels: Size's left edge goes from 150 to 134.
    EXPECT_EQ(list->GetCellRect(docs, sizeColumn).left, 150 - 16);
    EXPECT_EQ(GetScrollPos(control, SB_HORZ), 16);
    EXPECT_EQ(list->GetCellRect(docs, nameColumn).left, 0) << "fixed";
    post(control, WM_HSCROLL, SB_BOTTOM);
    pumpMessages();
    // Unscrolled, Size ends at 230, so bringing its edge to 180 takes 50 pixels.
    EXPECT_EQ(list->GetCellRect(docs, sizeColumn).right, 180) << "the right edge of Size in view";
}

TEST_F(WindowInput, TheSystemsMouseInputClicksLikeTheStandIn) {
    const POINT inControl = centre(list->GetCellRect(src, sizeColumn));
    pointerTo(inControl);

    // Zero coordinates without MOUSEEVENTF_MOVE press at the current cursor position.
    INPUT inputs[2]{};
    inputs[0].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].type = INPUT_MOUSE;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    // SendInput returns how many events it inserted; anything less than 2 stops the test.
    ASSERT_EQ(SendInput(2, inputs, sizeof(INPUT)), 2u);
    // Five messages make up a full click, as in the cell-click test.
    pumpUntil([&] { return parent.received().size() >= 5; });
    StandIn::Click(twin.control, inControl.x, inControl.y);
    EXPECT_EQ(takeDelivered(), twin.takeDelivered());
}

} // namespace

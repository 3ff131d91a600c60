// The user's side of the control: what clicks, double clicks, context
// clicks, moving the pointer, expanding and collapsing do, and which events they raise, in
// which order and with which data.
//
// Points: the fixture's rows are 20 high below a 24-high header; Name spans
// x 0-149 (a top-level node's expand button is x 0-15), Size x 150-209.
#include "test_window.h"
#include "user_side.h"

#include "nodrix/nodrix.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace ArborkitLib;
using namespace arborkit_test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Header 24 high: y 30 is 6 pixels into row 0, which is docs.
constexpr int kDocsY = 30;   // a point in docs' row
// 24 + 20 + 6: row 1.
constexpr int kSrcY = 50;    // in src's row (until docs is expanded)
// 24 + 2 * 20 + 6: row 2.
constexpr int kReadmeY = 70; // in readme's row (until docs is expanded)
constexpr int kNameX = 40;   // in Name, right of the expand buttons of top-level nodes
// Size spans x 150-209.
constexpr int kSizeX = 160;  // in Size

// ---------------------------------------------------------------------------
// Clicks
// ---------------------------------------------------------------------------

TEST_F(UserInput, AClickOnACellFocusesAndSelectsItsNode) {
    // The first click changes both the focus and the selection, so the cell and selection events
    // come between the two position reports. The (5) and (8) events carry the point, (4) and (0)
    // carry the node and column, and (6) carries no data.
    EXPECT_THAT(eventsOf([&] { StandIn::Click(window, kNameX, kDocsY); }),
                ElementsAre(ev(5, {kNameX, kDocsY}), ev(4, {docs, nameColumn}), ev(6),
                            ev(0, {docs, nameColumn}), ev(8, {kNameX, kDocsY})));
    EXPECT_EQ(tree.GetFocusedRow(), docs);
    EXPECT_EQ(tree.GetFocusedCol(), nameColumn);
    EXPECT_THAT(selected(), ElementsAre(docs));

    EXPECT_THAT(
        eventsOf([&] { StandIn::Click(window, kNameX, kDocsY); }),
        ElementsAre(ev(5, {kNameX, kDocsY}), ev(0, {docs, nameColumn}), ev(8, {kNameX, kDocsY})))
        << "nothing moves, nothing to report but the click";
    EXPECT_THAT(eventsOf([&] { StandIn::Click(window, kSizeX, kDocsY); }),
                ElementsAre(ev(5, {kSizeX, kDocsY}), ev(4, {docs, sizeColumn}),
                            ev(0, {docs, sizeColumn}), ev(8, {kSizeX, kDocsY})))
        << "another column of the same node: the focus moves, the selection stays";
}

TEST_F(UserInput, AClickOffTheCellsReportsOnlyWhatItReaches) {
    // y 5 is in the 24-high header, and x 300 is right of Size's edge at 209.
    EXPECT_THAT(eventsOf([&] { StandIn::Click(window, 300, 5); }),
                ElementsAre(ev(5, {300, 5}), ev(8, {300, 5})))
        << "the header area right of the last column";
    // With docs collapsed there are three rows, ending at y 84.
    EXPECT_THAT(eventsOf([&] { StandIn::Click(window, kNameX, 200); }),
                ElementsAre(ev(5, {kNameX, 200}), ev(8, {kNameX, 200})))
        << "below the last row";
    // Column -1 in the focus event means no column; without a cell there is no (0) event.
    EXPECT_THAT(eventsOf([&] { StandIn::Click(window, 300, kSrcY); }),
                ElementsAre(ev(5, {300, kSrcY}), ev(4, {src, -1}), ev(6), ev(8, {300, kSrcY})))
        << "a row right of the last column: the row, but no cell";
    EXPECT_EQ(tree.GetFocusedRow(), src);
    // Points outside the control are still reported as positions.
    EXPECT_THAT(eventsOf([&] { StandIn::Click(window, -10, kSrcY); }),
                ElementsAre(ev(5, {-10, kSrcY}), ev(8, {-10, kSrcY})))
        << "outside the control";
}

TEST_F(UserInput, AClickOnAnExpandButtonOpensAndClosesTheNode) {
    // x 5 lies in docs' button (x 0-15), so the click only expands: no focus or selection events.
    EXPECT_THAT(eventsOf([&] { StandIn::Click(window, 5, kDocsY); }),
                ElementsAre(ev(5, {5, kDocsY}), ev(2, {docs}), ev(8, {5, kDocsY})));
    // docs, a.txt, img, src, readme.
    EXPECT_EQ(tree.GetVisibleNodesCount(), 5);
    EXPECT_EQ(tree.GetFocusedRow(), -1) << "the button does not move the focus";

    // img, at level 1, has its button one indent further in.
    const int imgY = 24 + 2 * 20 + 5;
    // imgY = 24 + 2 * 20 + 5 = 69 is row 2, which is img once docs is open; its level-1 button
    // spans x 16-31.
    EXPECT_THAT(eventsOf([&] { StandIn::Click(window, 16 + 5, imgY); }),
                ElementsAre(ev(5, {21, imgY}), ev(2, {img}), ev(8, {21, imgY})));
    EXPECT_THAT(eventsOf([&] { StandIn::Click(window, 5, kDocsY); }),
                ElementsAre(ev(5, {5, kDocsY}), ev(3, {docs}), ev(8, {5, kDocsY})));
    // Collapsing docs also hides img, so three rows remain even though img is still open.
    EXPECT_EQ(tree.GetVisibleNodesCount(), 3);

    // A leaf has no button: the same spot is an ordinary click.
    const int readmeY = kReadmeY;
    // With docs collapsed, y 70 is readme's row.
    EXPECT_THAT(eventsOf([&] { StandIn::Click(window, 5, readmeY); }),
                ElementsAre(ev(5, {5, readmeY}), ev(4, {readme, nameColumn}), ev(6),
                            ev(0, {readme, nameColumn}), ev(8, {5, readmeY})));
    // And without buttons there is nothing to open by clicking.
    tree.SetViewOptions(4, false);
    // Without buttons, x 5 is an ordinary click: it focuses docs and opens nothing.
    StandIn::Click(window, 5, kDocsY);
    EXPECT_EQ(tree.GetVisibleNodesCount(), 3);
    EXPECT_EQ(tree.GetFocusedRow(), docs);
}

TEST_F(UserInput, WithAutoExpandAClickedNodeOpens) {
    tree.SetAutoExpand(true);
    // With auto-expand, the expand event comes after the selection event and before the cell
    // event.
    EXPECT_THAT(eventsOf([&] { StandIn::Click(window, kNameX, kSrcY); }),
                ElementsAre(ev(5, {kNameX, kSrcY}), ev(4, {src, nameColumn}), ev(6), ev(2, {src}),
                            ev(0, {src, nameColumn}), ev(8, {kNameX, kSrcY})));
    // Visible order: docs 0, src 1, main.cpp 2, readme 3.
    EXPECT_EQ(tree.GetNodeVisibleIndex(mainCpp), 2);
}

// ---------------------------------------------------------------------------
// Double clicks and context clicks
// ---------------------------------------------------------------------------

TEST_F(UserInput, ADoubleClickIsAClickThenTheDoubleClickThenOpeningOrClosing) {
    // The double click replays the whole click. The (7) event then carries the point, node and
    // column, and the node opens last.
    EXPECT_THAT(eventsOf([&] { StandIn::DoubleClick(window, kNameX, kDocsY); }),
                ElementsAre(ev(5, {kNameX, kDocsY}), ev(4, {docs, nameColumn}), ev(6),
                            ev(0, {docs, nameColumn}), ev(8, {kNameX, kDocsY}),
                            ev(7, {kNameX, kDocsY, docs, nameColumn}), ev(2, {docs})));
    // docs is now focused and open, so the focus events drop out and the double click closes it.
    EXPECT_THAT(eventsOf([&] { StandIn::DoubleClick(window, kNameX, kDocsY); }),
                ElementsAre(ev(5, {kNameX, kDocsY}), ev(0, {docs, nameColumn}),
                            ev(8, {kNameX, kDocsY}), ev(7, {kNameX, kDocsY, docs, nameColumn}),
                            ev(3, {docs})));
    EXPECT_THAT(eventsOf([&] { StandIn::DoubleClick(window, kSizeX, kReadmeY); }),
                ElementsAre(ev(5, {kSizeX, kReadmeY}), ev(4, {readme, sizeColumn}), ev(6),
                            ev(0, {readme, sizeColumn}), ev(8, {kSizeX, kReadmeY}),
                            ev(7, {kSizeX, kReadmeY, readme, sizeColumn})))
        << "a leaf has nothing to open";
    // docs was closed by the second double click, so the button opens it again.
    EXPECT_THAT(eventsOf([&] { StandIn::DoubleClick(window, 5, kDocsY); }),
                ElementsAre(ev(5, {5, kDocsY}), ev(2, {docs}), ev(8, {5, kDocsY})))
        << "on an expand button only the button counts";
}

TEST_F(UserInput, AContextClickReportsTheButtonAsGiven) {
    // The default button is reported as 2. The fields are x, y, button, node and column.
    EXPECT_THAT(eventsOf([&] { StandIn::RightClick(window, kSizeX, kDocsY); }),
                ElementsAre(ev(5, {kSizeX, kDocsY}), ev(4, {docs, sizeColumn}), ev(6),
                            ev(1, {kSizeX, kDocsY, 2, docs, sizeColumn}), ev(8, {kSizeX, kDocsY})));
    // Every value is passed through the cast unchanged, including -7.
    for (const int button : {0, 1, 3, 4, -7}) {
        const auto events = eventsOf([&] {
            StandIn::RightClick(window, kSizeX, kDocsY, static_cast<TreeMouseButton>(button));
        });
        // Contains, not ElementsAre, because after the first right click the focus is already on
        // this cell and the surrounding events differ.
        EXPECT_THAT(events, testing::Contains(ev(1, {kSizeX, kDocsY, button, docs, sizeColumn})))
            << button;
    }
    EXPECT_THAT(eventsOf([&] { StandIn::RightClick(window, kNameX, 5); }),
                ElementsAre(ev(5, {kNameX, 5}), ev(8, {kNameX, 5})))
        << "on a header";
}

TEST_F(UserInput, AContextClickOnASelectedNodeKeepsTheSelection) {
    tree.SetAllowMultiSelection(true);
    tree.SelectNode(docs, true);
    tree.SelectNode(src, true);
    // src is already selected, so there is no (6) event and the selection is left as it is; only
    // the focus moves.
    EXPECT_THAT(eventsOf([&] { StandIn::RightClick(window, kNameX, kSrcY); }),
                ElementsAre(ev(5, {kNameX, kSrcY}), ev(4, {src, nameColumn}),
                            ev(1, {kNameX, kSrcY, 2, src, nameColumn}), ev(8, {kNameX, kSrcY})));
    EXPECT_THAT(selected(), ElementsAre(docs, src));
    EXPECT_EQ(tree.GetFocusedRow(), src);

    // A context click on an unselected node replaces the whole selection.
    StandIn::RightClick(window, kNameX, kReadmeY);
    EXPECT_THAT(selected(), ElementsAre(readme));
}

// ---------------------------------------------------------------------------
// Moving the pointer
// ---------------------------------------------------------------------------

TEST_F(UserInput, MovingThePointerReportsEachNewPointOnce) {
    EXPECT_THAT(eventsOf([&] { StandIn::MouseMove(window, kNameX, kDocsY); }),
                ElementsAre(ev(8, {kNameX, kDocsY})));
    EXPECT_THAT(eventsOf([&] { StandIn::MouseMove(window, kNameX, kDocsY); }), IsEmpty())
        << "the pointer has not moved";
    // Points far outside the control's bounds are reported as they come.
    EXPECT_THAT(eventsOf([&] { StandIn::MouseMove(window, -5, 900); }),
                ElementsAre(ev(8, {-5, 900})))
        << "anywhere the window hears of it";
    EXPECT_EQ(tree.GetFocusedRow(), -1) << "moving selects nothing";

    // The click's own position report becomes the last known point.
    StandIn::Click(window, kSizeX, kSrcY);
    EXPECT_THAT(eventsOf([&] { StandIn::MouseMove(window, kSizeX, kSrcY); }), IsEmpty())
        << "the click reported the point already";
    // A change of one pixel is enough for a new report.
    EXPECT_THAT(eventsOf([&] { StandIn::MouseMove(window, kSizeX + 1, kSrcY); }),
                ElementsAre(ev(8, {kSizeX + 1, kSrcY})));
}

// ---------------------------------------------------------------------------
// Sorting by a header
// ---------------------------------------------------------------------------

TEST_F(UserInput, AClickOnASortableHeaderSortsEverySiblingListByThatColumn) {
    // Number texts compare as numbers: 9 < 40 < 100, although "100" < "40" as text.
    tree.SetCellValue(docs, sizeColumn, textValue(u"9"));
    tree.SetCellValue(src, sizeColumn, textValue(u"100"));
    tree.ExpandTlistAll();
    const auto sizeHeader = [&] { StandIn::Click(window, kSizeX, 5); };

    // A header click gives (15), with no data, between the two position reports.
    EXPECT_THAT(eventsOf(sizeHeader), ElementsAre(ev(5, {kSizeX, 5}), ev(15), ev(8, {kSizeX, 5})));
    // Top level: docs 9, readme 40, src 100. Under docs, img has no value, so it comes before
    // a.txt, 10.
    EXPECT_THAT(visibleNodes(), ElementsAre(docs, img, bPng, aTxt, readme, src, mainCpp))
        << "numbers by size, and a cell without value first";
    sizeHeader();
    // Descending reverses each sibling list: src, readme, docs; under docs, a.txt comes before
    // img, so the cell without a value comes last.
    EXPECT_THAT(visibleNodes(), ElementsAre(src, mainCpp, readme, docs, aTxt, img, bPng))
        << "the same header again: the other way round";
    // The index counts among siblings: docs is the third of three top-level nodes.
    EXPECT_EQ(tree.GetNodeIndexById(docs), 2);
    EXPECT_EQ(tree.GetNextSiblingNode(readme), docs);
    EXPECT_EQ(tree.GetNextSiblingNode(docs), -1);
    EXPECT_EQ(tree.GetParentNode(bPng), img) << "sorting moves no node to another parent";

    // x 40 in the header is Name. A new column sorts ascending: docs, readme, src, and a.txt
    // before img.
    StandIn::Click(window, kNameX, 5);
    EXPECT_THAT(visibleNodes(), ElementsAre(docs, aTxt, img, bPng, readme, src, mainCpp))
        << "another header starts ascending";

    tree.EnableColumnSort(sizeColumn, false);
    // With sorting disabled, the header click reports only positions and leaves the order as it
    // was.
    EXPECT_THAT(eventsOf(sizeHeader), ElementsAre(ev(5, {kSizeX, 5}), ev(8, {kSizeX, 5})));
    EXPECT_THAT(visibleNodes(), ElementsAre(docs, aTxt, img, bPng, readme, src, mainCpp));
}

TEST(ArborkitSorting, OrdersCellsWithoutValueThenNumbersThenTexts) {
    auto control = TreeComponentFactory::CreateTreeControl();
    addColumn(*control, u"name");
    const std::vector<Value> values = {textValue(u"b"),
                                       Value(),
                                       textValue(u"10"),
                                       Value::FromInt32(-12),
                                       textValue(u"9"),
                                       textValue(u"a"),
                                       textValue(u"99999999999999999999"),
                                       Value::FromIntPtr(IntPtr(5)),
                                       textValue(u"-"),
                                       textValue(u""),
                                       textValue(u"-3")};
    for (const Value& value : values) {
        // The nodes are top-level and unnamed. The loop below takes their ids to be 0, 1, 2, ...
        // in the order they were added.
        const std::int32_t node = control->AddNode(ComponentString(), -1);
        control->SetCellValue(node, 0, value);
    }
    // A click in the header of column 0 sorts ascending.
    StandIn::Click(windowOf(*control), 10, 5);

    std::vector<Value> sorted(values.size());
    for (std::int32_t node = 0; node < static_cast<std::int32_t>(values.size()); ++node)
        sorted[static_cast<std::size_t>(control->GetNodeIndexById(node))] = values[node];
    // Number texts join the integer values: -12 < -3 < 5 < 9 < 10. "", "-" and the 20-digit text
    // are not numbers and follow in text order, "" < "-" < "9..." < "a" < "b".
    EXPECT_THAT(sorted,
                ElementsAre(Value(), Value::FromInt32(-12), textValue(u"-3"),
                            Value::FromIntPtr(IntPtr(5)), textValue(u"9"), textValue(u"10"),
                            textValue(u""), textValue(u"-"), textValue(u"99999999999999999999"),
                            textValue(u"a"), textValue(u"b")))
        << "a number too large for 64 bits sorts as a text";
}

// ---------------------------------------------------------------------------
// Expanding and collapsing
// ---------------------------------------------------------------------------

TEST_F(UserInput, ExpandAndCollapseReportOnlyChanges) {
    EXPECT_THAT(eventsOf([&] { StandIn::Expand(window, docs); }), ElementsAre(ev(2, {docs})));
    // Expanding an open node raises nothing; the same holds for the leaf and for the
    // already-closed src below.
    EXPECT_THAT(eventsOf([&] { StandIn::Expand(window, docs); }), IsEmpty());
    EXPECT_THAT(eventsOf([&] { StandIn::Expand(window, readme); }), IsEmpty()) << "a leaf";
    EXPECT_THAT(eventsOf([&] { StandIn::Collapse(window, src); }), IsEmpty());
    EXPECT_THAT(eventsOf([&] { StandIn::Expand(window, img); }), ElementsAre(ev(2, {img})));
    // docs, a.txt, img, b.png.
    EXPECT_EQ(tree.GetNodeVisibleIndex(bPng), 3);
}

TEST_F(UserInput, CollapsingOverTheFocusMovesItToTheCollapsedNode) {
    tree.ExpandTlistAll();
    tree.SetFocusedCol(sizeColumn);
    tree.SetFocusedRow(bPng);
    // b.png is hidden by the collapse, so the focus moves to docs and keeps the Size column; its
    // event comes after the collapse.
    EXPECT_THAT(eventsOf([&] { StandIn::Collapse(window, docs); }),
                ElementsAre(ev(3, {docs}), ev(4, {docs, sizeColumn})));
    EXPECT_EQ(tree.GetFocusedRow(), docs);
    EXPECT_THAT(selected(), ElementsAre(bPng)) << "the selection is the user's";

    tree.SetTopVisibleNodeIndex(3); // readme, the last of docs, src, main.cpp, readme
    // Afterwards docs, src and readme remain, so index 3 no longer exists.
    StandIn::Collapse(window, src);
    EXPECT_EQ(tree.GetTopVisibleNodeIndex(), 2) << "the top follows the shorter list";
}

TEST_F(UserInput, OnlyShownNodesCanBeExpandedByTheUser) {
    // img is under the closed docs, so it is not shown. The message starts with its id.
    EXPECT_THAT(failureOf([&] { StandIn::Expand(window, img); }),
                testing::StartsWith("Expand: node " + std::to_string(img)));
    EXPECT_THAT(failureOf([&] { StandIn::Collapse(window, 99); }),
                testing::StartsWith("Collapse: no node has the id 99"));
    // Neither failing call raised an event.
    EXPECT_THAT(recorder->events, IsEmpty());
}

// ---------------------------------------------------------------------------
// Handlers that act while the events are raised
// ---------------------------------------------------------------------------

TEST_F(UserInput, AHandlerThatDisposesTheControlEndsTheAction) {
    recorder->reaction = [&](TreeEventType type) {
        // The reaction runs inside the event, after the event has been recorded.
        if (type == TreeEventType::MouseA) dispose(tree);
    };
    // Only the first event is recorded: the action stops once the control is disposed, and its
    // window is destroyed.
    EXPECT_THAT(eventsOf([&] { StandIn::DoubleClick(window, kNameX, kDocsY); }),
                ElementsAre(ev(5, {kNameX, kDocsY})));
    EXPECT_FALSE(IsWindow(window));
    EXPECT_THROW(StandIn::Click(window, kNameX, kDocsY), ComponentError);
}

TEST_F(UserInput, AHandlerThatRemovesTheClickedNodeIsNotContradicted) {
    tree.SetAutoExpand(true); // docs opens on focus: no event for it once it is gone
    recorder->reaction = [&](TreeEventType type) {
        // The tree holds 7 nodes only before the removal, so docs is removed once, at the first
        // CellB event.
        if (type == TreeEventType::CellB && tree.GetNodeCount() == 7) tree.RemoveNode(docs);
    };
    EXPECT_THAT(eventsOf([&] { StandIn::DoubleClick(window, kNameX, kDocsY); }),
                ElementsAre(ev(5, {kNameX, kDocsY}), ev(4, {docs, nameColumn}),
                            ev(8, {kNameX, kDocsY}), ev(7, {kNameX, kDocsY, src, nameColumn}),
                            ev(2, {src})))
        << "no selection or cell click for the removed node; the double click then lands on "
           "src, which moved up under the pointer";
    // The focused node was removed, so no row has the focus.
    EXPECT_EQ(tree.GetFocusedRow(), -1);
    // The double click opened src: src 0, main.cpp 1.
    EXPECT_EQ(tree.GetNodeVisibleIndex(mainCpp), 1);
}

TEST_F(UserInput, AHandlersFailureEndsTheActionAndReachesTheCaller) {
    recorder->reaction = [&](TreeEventType type) {
        if (type == TreeEventType::CellB) throw std::runtime_error("handler failed");
    };
    // The handler's exception reaches the caller of Click.
    EXPECT_THROW(StandIn::Click(window, kNameX, kDocsY), std::runtime_error);
    // The event whose handler threw is still recorded, since recording comes before the reaction;
    // nothing after it is raised.
    EXPECT_THAT(recorder->events, ElementsAre(ev(5, {kNameX, kDocsY}), ev(4, {docs, nameColumn})));
    EXPECT_EQ(tree.GetFocusedRow(), docs) << "what happened before the event stays";
}

TEST(ArborkitUserInput, NeedsALiveControl) {
    // A null handle is rejected like a disposed control.
    EXPECT_THROW(StandIn::Click(nullptr, 0, 0), ComponentError);
    auto control = TreeComponentFactory::CreateTreeControl();
    const HWND window = windowOf(*control);
    dispose(*control);
    EXPECT_THROW(StandIn::DoubleClick(window, 0, 0), ComponentError);
    EXPECT_THROW(StandIn::RightClick(window, 0, 0), ComponentError);
    EXPECT_THROW(StandIn::Expand(window, 0), ComponentError);
}

// ---------------------------------------------------------------------------
// All the way to the parent window
// ---------------------------------------------------------------------------

TEST(ArborkitUserInput, AClickReachesTheFacadesParentWindowAsMessages) {
    testsupport::TestWindow parent;
    NDXxXtraTreeList list;
    // Reparenting lets the control's messages reach the recording test window.
    SetParent(list.Handle(), parent.handle());
    std::shared_ptr<ITreeListControl> control = StandIn::FindControl(list.Handle());
    addColumn(*control, u"name");
    const std::int32_t node = control->AddNode(text(u"only"), -1);

    // x 10 is in the name column, and y 30 is row 0, the only node.
    StandIn::Click(list.Handle(), 10, 30);

    std::vector<std::pair<UINT, std::vector<std::int32_t>>> received;
    for (const testsupport::ReceivedMessage& m : parent.received())
        received.emplace_back(m.message, m.payload);
    using Payload = std::vector<std::int32_t>;
    // The payloads follow the same shapes as the first click test's events: point, node and
    // column, empty, node and column, point. Column 0 is name.
    EXPECT_THAT(received,
                ElementsAre(std::pair{2029u, Payload{10, 30}}, std::pair{2028u, Payload{node, 0}},
                            std::pair{2030u, Payload{}}, std::pair{2024u, Payload{node, 0}},
                            std::pair{2032u, Payload{10, 30}}));
}

} // namespace

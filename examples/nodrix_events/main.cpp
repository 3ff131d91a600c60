// A program that hosts the tree-list in a parent window of its own, places
// the control in it, acts on it as its user would and prints every message
// that reaches the window. The window is made with the window API: on
// Windows the real one, elsewhere the stand-in that the Nodrix package
// brings. What each message means, and which actions raise which events,
// is the component's definition (share/doc/nodrix/arborkit.md).
#include <arborkit/arborkit.h>
#include <nodrix/nodrix.h>

#include <cstdio>
#include <string>

namespace {

namespace ev = NDXxXtraTreeListEvent;
namespace user = ArborkitLib::StandIn;

int received = 0;

// How each message's payload (lParam) is printed.
void printCell(LPARAM p) {
    const auto& cell = *reinterpret_cast<const ev::_CellPosition*>(p);
    std::printf(": row %d, col %d", cell.row, cell.col);
}
void printRightClick(LPARAM p) {
    const auto& click = *reinterpret_cast<const ev::_CellRightClickData*>(p);
    std::printf(": x %d, y %d, button %d, node %d, col %d", click.x, click.y, click.button,
                click.nodeId, click.col);
}
void printNode(LPARAM p) {
    std::printf(": node %d", reinterpret_cast<const ev::_ExpandCollapseData*>(p)->nodeId);
}
void printMouse(LPARAM p) {
    const auto& mouse = *reinterpret_cast<const ev::_MousePositionData*>(p);
    std::printf(": x %d, y %d", mouse.x, mouse.y);
}
void printDoubleClick(LPARAM p) {
    const auto& click = *reinterpret_cast<const ev::_CellLeftDoubleClickData*>(p);
    std::printf(": x %d, y %d, node %d, col %d", click.x, click.y, click.nodeId, click.col);
}
void printNothing(LPARAM) {}

struct Message {
    UINT id;
    const char* name;
    void (*print)(LPARAM payload);
};

constexpr Message kMessages[] = {
    {ev::TLM_CELL_A, "TLM_CELL_A", printCell},
    {ev::TLM_CELL_RIGHT_CLICK, "TLM_CELL_RIGHT_CLICK", printRightClick},
    {ev::TLM_EXPAND_COLLAPSE_A, "TLM_EXPAND_COLLAPSE_A", printNode},
    {ev::TLM_EXPAND_COLLAPSE_B, "TLM_EXPAND_COLLAPSE_B", printNode},
    {ev::TLM_CELL_B, "TLM_CELL_B", printCell},
    {ev::TLM_MOUSE_A, "TLM_MOUSE_A", printMouse},
    {ev::TLM_NOTIFY_A, "TLM_NOTIFY_A", printNothing},
    {ev::TLM_CELL_LEFT_DOUBLE_CLICK, "TLM_CELL_LEFT_DOUBLE_CLICK", printDoubleClick},
    {ev::TLM_MOUSE_B, "TLM_MOUSE_B", printMouse},
    {ev::TLM_NOTIFY_B, "TLM_NOTIFY_B", printNothing},
    {ev::TLM_CELL_C, "TLM_CELL_C", printCell},
    {ev::TLM_CELL_D, "TLM_CELL_D", printCell},
    {ev::TLM_CELL_E, "TLM_CELL_E", printCell},
    {ev::TLM_CELL_F, "TLM_CELL_F", printCell},
    {ev::TLM_CELL_G, "TLM_CELL_G", printCell},
    {ev::TLM_NOTIFY_C, "TLM_NOTIFY_C", printNothing},
};

// The parent window's procedure: the control's events arrive here as
// messages 2024 to 2039, wParam the control's window, lParam the payload
// (valid only during the call).
LRESULT CALLBACK parentProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    for (const Message& known : kMessages) {
        if (known.id != message) continue;
        ++received;
        std::printf("  %s (%u)", known.name, message);
        if (lParam != 0) known.print(lParam);
        std::printf("\n");
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Prints what is done; true when it brought the window at least one message.
template <typename Action> bool act(const char* what, Action action) {
    std::printf("== %s\n", what);
    const int before = received;
    action();
    return received > before;
}

struct Point {
    int x;
    int y;
};
Point centreOf(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

} // namespace

int main() {
    // The parent window: a window class of our own, then a window of it.
    WNDCLASSW parentClass{};
    parentClass.lpfnWndProc = parentProcedure;
    parentClass.lpszClassName = L"NodrixEventsExample";
    if (RegisterClassW(&parentClass) == 0) return 1;
    HWND parent = CreateWindowExW(0, L"NodrixEventsExample", L"Nodrix events", 0, 0, 0, 640, 480,
                                  nullptr, nullptr, nullptr, nullptr);
    if (parent == nullptr) return 1;

    bool allHeard = true;
    {
        // The control, placed in the parent: its events now reach it.
        NDXxXtraTreeList list;
        SetParent(list.Handle(), parent);
        list.ShowControl();

        const auto text = NDXxXtraTreeList::EditText;
        list.AddColumn(L"name", L"name", L"Name", true, true, text, false);
        list.AddColumn(L"size", L"size", L"Size", true, true, text, false);
        const int folder = list.AddNode(L"samples", -1);
        const int bracket = list.AddNode(L"bracket.igs", folder);
        const int housing = list.AddNode(L"housing.stp", folder);
        list.SetCellValue(bracket, 1, L"2.0 kB");
        list.SetCellValue(housing, 1, L"882 B");
        list.ExpandTlistAll();
        std::printf("nodes: samples %d, bracket.igs %d, housing.stp %d\n", folder, bracket,
                    housing);

        // The user's side: points are client coordinates of the control.
        const HWND control = list.Handle();
        const Point size = centreOf(list.GetCellRect(bracket, 1));
        const Point folderName = centreOf(list.GetCellRect(folder, 0));
        const Point housingName = centreOf(list.GetCellRect(housing, 0));
        allHeard &= act("Click on the size of bracket.igs",
                        [&] { user::Click(control, size.x, size.y); });
        allHeard &= act("Double click on the name of samples",
                        [&] { user::DoubleClick(control, folderName.x, folderName.y); });
        allHeard &= act("Expand samples", [&] { user::Expand(control, folder); });
        allHeard &= act("Right click on the name of housing.stp",
                        [&] { user::RightClick(control, housingName.x, housingName.y); });
        allHeard &= act("Key Up", [&] { user::KeyDown(control, ArborkitLib::TreeKey::Up); });
        allHeard &= act("Click on the header of Size",
                        [&] { user::Click(control, list.GetColumnHeaderRect(0).right + 5, 5); });
    }
    DestroyWindow(parent);

    std::printf("messages received: %d\n", received);
    if (!allHeard) {
        std::fprintf(stderr, "an action brought the parent window no message\n");
        return 1;
    }
    return 0;
}

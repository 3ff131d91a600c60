// A program built against the installed Nodrix package alone, as a client
// builds it: it hosts a tree-list in a window of its own, fills it, reads
// texts and failures back across the library's boundary, clicks a cell as
// its user would and receives the event in its window.
#include <arborkit/arborkit.h>
#include <nodrix/nodrix.h>

#include <cstdio>
#include <string>

namespace {

// The cell position from the last TLM_CELL_A message; -1, -1 means that none has arrived.
NDXxXtraTreeListEvent::_CellPosition received{-1, -1};

LRESULT CALLBACK hostProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // lParam points to a _CellPosition whose contents are copied out rather than kept. A zero
    // lParam falls through to the default procedure.
    if (message == NDXxXtraTreeListEvent::TLM_CELL_A && lParam != 0) {
        received = *reinterpret_cast<const NDXxXtraTreeListEvent::_CellPosition*>(lParam);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

int failures = 0;

// Prints one line per check and counts the failures, which decide the exit code.
void check(bool ok, const char* what) {
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", what);
    if (!ok) ++failures;
}

} // namespace

int main() {
    WNDCLASSW hostClass{};
    hostClass.lpfnWndProc = hostProcedure;
    hostClass.lpszClassName = L"NodrixConsumerHost";
    RegisterClassW(&hostClass);
    // A top-level window with style 0, so it is never shown; it only serves as the list's parent
    // and as the receiver of its events.
    HWND host = CreateWindowExW(0, L"NodrixConsumerHost", L"host", 0, 0, 0, 640, 480, nullptr,
                                nullptr, nullptr, nullptr);
    check(host != nullptr, "the host window is created");

    {
        // The block ends the list's life before its host window is destroyed.
        NDXxXtraTreeList list;
        // Reparenting makes the host the list's parent; the click check below expects the event to
        // arrive there.
        SetParent(list.Handle(), host);
        list.ShowControl();

        const auto text = NDXxXtraTreeList::DCtrlEditType{0};
        list.AddColumn(L"name", L"name", L"Name", true, true, text, false);
        list.AddColumn(L"size", L"size", L"Size", true, true, text, false);
        _Cell_Info cells[] = {{L"bracket.igs", 0, 0, 0, nullptr},
                              {L"2048", 0, 0, 0, L"2 KB"}};
        _Row_Info row{L"Sans", 9.0F, 2, cells, 42};
        const int folder = list.AddNode(L"samples", -1);
        const int file = list.AddNodeEx(&row, folder);
        // Expanding puts the file row on screen, so it has a cell rectangle to click.
        list.ExpandTlistAll();
        check(list.GetNodeCount() == 2, "the tree-list holds the two rows added");
        check(list.GetColumnCaption(1) == L"Size", "a caption comes back as a std::wstring");
        check(list.GetCellValue(file, 0) == L"bracket.igs", "a cell's value comes back");
        check(list.GetNodeTag(file) == 42, "the row's 64-bit tag comes back");

        bool refused = false;
        try {
            // An index that no row has; the call must throw instead of returning a value.
            list.GetCellValue(file + 1000, 0);
        } catch (const ArborkitLib::ComponentError&) {
            refused = true;
        }
        check(refused, "the component's refusal arrives as its exception");

        const RECT cell = list.GetCellRect(file, 1);
        // Clicks the middle of the Size cell: for a cell {100,20,180,38} that is the point (140,
        // 29).
        ArborkitLib::StandIn::Click(list.Handle(), (cell.left + cell.right) / 2,
                                    (cell.top + cell.bottom) / 2);
        check(received.row == file && received.col == 1,
              "a click on a cell reaches the host window as TLM_CELL_A");
    }
    DestroyWindow(host);

    // Any failed check makes the exit status 1.
    if (failures != 0) {
        std::fprintf(stderr, "%d checks failed\n", failures);
        return 1;
    }
    std::printf("installed Nodrix package works: cell event (%d, %d) received\n", received.row,
                received.col);
    return 0;
}

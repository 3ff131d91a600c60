/*
 * Writes one line to a stream for each tree-list notification that reaches a top-level window. A
 * process-wide map from window handle to object lets the static window procedure find the object.
 * The constructor adds the map entry only after the window exists, and the destructor removes it
 * before destroying the window. Each known message code maps to its name and to a printer that
 * reads the payload behind lParam as that message's struct.
 */
#include "parent_window.h"

#include "nodrix/nodrix.h"
#include "winapi/window_class.h"

#include <map>
#include <ostream>
#include <stdexcept>

namespace demo {

namespace {

namespace ev = NDXxXtraTreeListEvent;

// A function-local static, so the map exists before the first window procedure call, whatever
// order static objects are initialised in.
std::map<HWND, ParentWindow*>& windows() {
    static std::map<HWND, ParentWindow*> all;
    return all;
}

// One small printer per payload. `node` describes a node id.
using NodeDescriber = std::function<std::string(int)>;
using PayloadPrinter = void (*)(std::ostream& out, LPARAM lParam, const NodeDescriber& node);

// With a describer, id 7 becomes "7 (" plus the describer's text for 7 plus ")"; with an empty
// describer it is just "7".
std::string described(const NodeDescriber& node, int nodeId) {
    return node ? std::to_string(nodeId) + " (" + node(nodeId) + ")" : std::to_string(nodeId);
}

void printNothing(std::ostream& out, LPARAM lParam, const NodeDescriber&) {
    out << (lParam == 0 ? "no payload" : "unexpected payload");
}

void printCellPosition(std::ostream& out, LPARAM lParam, const NodeDescriber& node) {
    // lParam is read as a pointer to this message's struct; kMessages picks the printer, so the
    // message code decides which struct is read.
    const auto& p = *reinterpret_cast<const ev::_CellPosition*>(lParam);
    out << "row " << described(node, p.row) << ", col " << p.col;
}

void printCellRightClick(std::ostream& out, LPARAM lParam, const NodeDescriber& node) {
    const auto& p = *reinterpret_cast<const ev::_CellRightClickData*>(lParam);
    out << "x " << p.x << ", y " << p.y << ", button " << p.button << ", node "
        << described(node, p.nodeId) << ", col " << p.col;
}

void printExpandCollapse(std::ostream& out, LPARAM lParam, const NodeDescriber& node) {
    const auto& p = *reinterpret_cast<const ev::_ExpandCollapseData*>(lParam);
    out << "node " << described(node, p.nodeId);
}

void printMousePosition(std::ostream& out, LPARAM lParam, const NodeDescriber&) {
    const auto& p = *reinterpret_cast<const ev::_MousePositionData*>(lParam);
    out << "x " << p.x << ", y " << p.y;
}

void printCellLeftDoubleClick(std::ostream& out, LPARAM lParam, const NodeDescriber& node) {
    const auto& p = *reinterpret_cast<const ev::_CellLeftDoubleClickData*>(lParam);
    out << "x " << p.x << ", y " << p.y << ", node " << described(node, p.nodeId) << ", col "
        << p.col;
}

struct MessageKind {
    const char* name;
    PayloadPrinter print;
};

// Codes missing from this table are not printed and go to DefWindowProcW; codes that carry the
// same struct share one printer.
const std::map<UINT, MessageKind> kMessages{
    {ev::TLM_CELL_A, {"TLM_CELL_A", printCellPosition}},
    {ev::TLM_CELL_RIGHT_CLICK, {"TLM_CELL_RIGHT_CLICK", printCellRightClick}},
    {ev::TLM_EXPAND_COLLAPSE_A, {"TLM_EXPAND_COLLAPSE_A", printExpandCollapse}},
    {ev::TLM_EXPAND_COLLAPSE_B, {"TLM_EXPAND_COLLAPSE_B", printExpandCollapse}},
    {ev::TLM_CELL_B, {"TLM_CELL_B", printCellPosition}},
    {ev::TLM_MOUSE_A, {"TLM_MOUSE_A", printMousePosition}},
    {ev::TLM_NOTIFY_A, {"TLM_NOTIFY_A", printNothing}},
    {ev::TLM_CELL_LEFT_DOUBLE_CLICK, {"TLM_CELL_LEFT_DOUBLE_CLICK", printCellLeftDoubleClick}},
    {ev::TLM_MOUSE_B, {"TLM_MOUSE_B", printMousePosition}},
    {ev::TLM_NOTIFY_B, {"TLM_NOTIFY_B", printNothing}},
    {ev::TLM_CELL_C, {"TLM_CELL_C", printCellPosition}},
    {ev::TLM_CELL_D, {"TLM_CELL_D", printCellPosition}},
    {ev::TLM_CELL_E, {"TLM_CELL_E", printCellPosition}},
    {ev::TLM_CELL_F, {"TLM_CELL_F", printCellPosition}},
    {ev::TLM_CELL_G, {"TLM_CELL_G", printCellPosition}},
    {ev::TLM_NOTIFY_C, {"TLM_NOTIFY_C", printNothing}},
};

} // namespace

ParentWindow::ParentWindow(std::ostream& out) : out_(out) {
    static const winapi::WindowClass windowClass{L"NodrixDemoParent", &ParentWindow::Procedure};
    if (!windowClass.Register())
        throw std::runtime_error("cannot register the parent window's class");
    handle_ = windowClass.Create({.title = L"nodrix-demo", .width = 640, .height = 480});
    if (handle_ == nullptr) throw std::runtime_error("cannot create the parent window");
    // Registered only now, so messages sent during Create find no entry and take the default
    // procedure.
    windows()[handle_] = this;
}

ParentWindow::~ParentWindow() {
    // Erased first, so the messages DestroyWindow sends are no longer routed to this object while
    // it is being destroyed.
    windows().erase(handle_);
    DestroyWindow(handle_);
}

LRESULT CALLBACK ParentWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto it = windows().find(window);
    // An unregistered handle or an unknown code falls through to DefWindowProcW; known codes
    // return 0 as handled.
    if (it != windows().end() && kMessages.count(message) != 0) {
        it->second->Print(message, wParam, lParam);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void ParentWindow::Print(UINT message, WPARAM wParam, LPARAM lParam) {
    ++received_;
    // at cannot throw on this path, because Procedure calls Print only for codes present in
    // kMessages.
    const MessageKind& kind = kMessages.at(message);
    out_ << "    " << kind.name << " (" << message << "): ";
    kind.print(out_, lParam, describeNode);
    // wParam is taken as the sender's handle; a sender other than control is flagged, not dropped.
    if (reinterpret_cast<HWND>(wParam) != control) out_ << "  [from another window]";
    out_ << '\n';
}

} // namespace demo

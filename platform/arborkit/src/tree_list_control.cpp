#include "tree_list_control.h"

#include "control_registry.h"

#include "winapi/window_class.h"

#include <algorithm>

#include <mutex>

namespace ArborkitLib {

namespace {

// A control's window leaves its messages to the window view (which paints
// and takes input where there is a screen); the parking window handles none.
LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (const std::shared_ptr<TreeListControl> control = ControlRegistry::Find(window)) {
        LRESULT result = 0;
        if (WindowView::HandleMessage(*control, message, wParam, lParam, result)) return result;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// A failure to register either class shows when a window cannot be created.
const winapi::WindowClass kControlClass{L"ArborkitTreeList", windowProcedure,
                                        WindowView::ClassStyle()};
const winapi::WindowClass kParkingClass{L"ArborkitParking", windowProcedure};

// A control's window is a child window, and a child window needs a parent
// from its creation on. Until the caller places it in a window of its own,
// it sits below this hidden top-level window, which lives as long as the
// process (and is made anew should someone destroy it). Events of a control
// that is still parked reach this window and go no further.
HWND parkingWindow() {
    static std::mutex mutex;
    static HWND window = nullptr;
    std::lock_guard lock(mutex);
    if (!IsWindow(window)) {
        window = kParkingClass.Create({});
    }
    return window;
}

} // namespace

std::shared_ptr<TreeListControl> TreeListControl::Create() {
    // The object first, so that its destructor releases the window should
    // anything after the window's creation fail.
    std::shared_ptr<TreeListControl> control(new TreeListControl());
    const BoundsRect& b = kDefaultBounds;
    control->window_ = kControlClass.Create({.style = WS_CHILD,
                                             .x = b.x,
                                             .y = b.y,
                                             .width = b.width,
                                             .height = b.height,
                                             .parent = parkingWindow()});
    if (control->window_ == nullptr) throw ComponentError("cannot create the control's window");
    ControlRegistry::Add(control->window_, control);
    return control;
}

TreeListControl::~TreeListControl() {
    if (!disposed_) ReleaseWindow();
}

void TreeListControl::ReleaseWindow() {
    // Should our window be gone already (its parent destroyed it) and its
    // handle be in use by another control, the handle and its window are
    // that control's: leave them alone.
    if (window_ != nullptr && ControlRegistry::Release(window_, weak_from_this())) {
        DestroyWindow(window_);
    }
}

void TreeListControl::Dispose() {
    if (!disposed_) {
        disposed_ = true;
        ReleaseWindow();
        // A disposed control raises nothing, and handlers keep their targets
        // alive: let go of them.
        events_.Clear();
    }
    Journal::Line("Dispose").Write();
}

void TreeListControl::RequireLive() const {
    if (disposed_) throw ComponentError("the control has been disposed");
}

void TreeListControl::RaiseTreeEvent(TreeEventType type, const std::shared_ptr<EventArgs>& data) {
    RequireLive();
    // A handler may release every other reference to this control.
    const std::shared_ptr<TreeListControl> keepAlive = shared_from_this();
    events_.Raise(WindowHandle(), type, data);
}

TreeEvent& TreeListControl::Events() { return events_; }

// ---------------------------------------------------------------------------
// The control as a whole
// ---------------------------------------------------------------------------

IntPtr TreeListControl::Handle() {
    return Run<IntPtr>("Handle", [&] { return WindowHandle(); });
}

void TreeListControl::ShowControl() {
    Run<void>("ShowControl", [&] {
        shown_ = true;
        WindowView::Show(*this, true);
    });
}

bool TreeListControl::IsShown() {
    return Run<bool>("IsShown", [&] { return shown_; });
}

void TreeListControl::Redraw(bool bValue) {
    Run<void>(
        "Redraw", [&] { redrawEnabled_ = bValue; }, bValue);
}

bool TreeListControl::IsRedrawEnabled() {
    return Run<bool>("IsRedrawEnabled", [&] { return redrawEnabled_; });
}

BoundsRect TreeListControl::GetControlRect() {
    return Run<BoundsRect>("GetControlRect", [&] { return bounds_; });
}

void TreeListControl::SetBounds(const BoundsRect& bounds) {
    Run<void>(
        "SetBounds",
        [&] {
            if (bounds.width < 0 || bounds.height < 0) {
                throw ComponentError("a control's width and height cannot be negative");
            }
            bounds_ = bounds;
            WindowView::Place(*this, bounds);
        },
        bounds);
}

// ---------------------------------------------------------------------------
// Shared by the operation families
// ---------------------------------------------------------------------------

void TreeListControl::ViewChanged() {
    if (!disposed_ && redrawEnabled_) WindowView::Refresh(*this);
}

Layout TreeListControl::CurrentLayout() const {
    return Layout(nodes_, columns_, view_, images_,
                  LayoutPlace{TopIndex(), LeftOffset(), bounds_.width, bounds_.height});
}

std::int32_t TreeListControl::TopIndex() const {
    const auto count = static_cast<std::int32_t>(nodes_.Visible().size());
    return count == 0 ? 0 : std::min(topIndex_, count - 1);
}

std::int32_t TreeListControl::LeftOffset() const {
    // Columns may have become narrower since the user scrolled.
    if (leftOffset_ == 0) return 0;
    return std::min(leftOffset_, LastLeftOffset(Content(), WindowView::VisibleArea(*this)));
}

ContentExtent TreeListControl::Content() const { return MeasureContent(nodes_, columns_, view_); }

ScrollPosition TreeListControl::Scrolled() const {
    return ScrollPosition{TopIndex(), LeftOffset()};
}

Scene TreeListControl::CurrentScene() const {
    const Layout layout = CurrentLayout();
    return BuildScene(SceneSource{nodes_, columns_, view_, images_, selection_, layout, sortColumn_,
                                  sortDescending_});
}

CellData& TreeListControl::CellAt(std::int32_t row, std::int32_t col) {
    Node& node = nodes_.Get(row);
    columns_.Get(col);
    return node.content.Cell(col);
}

bool TreeListControl::FocusNode(std::int32_t node, bool keepSelection) {
    selection_.FocusNode(node);
    if (node == kNoNode) return false;
    if (!keepSelection || !selection_.IsSelected(node)) selection_.SelectOnly(node);
    return view_.autoExpand && nodes_.SetExpanded(node, true);
}

} // namespace ArborkitLib

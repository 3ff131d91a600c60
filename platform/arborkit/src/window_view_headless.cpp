// The window of a control where there is no screen: it shows nothing and
// receives no input, and the view is the control's own width and height.
#include "tree_list_control.h"
#include "window_view.h"

namespace ArborkitLib::WindowView {

UINT ClassStyle() { return 0; }

bool HandleMessage(TreeListControl&, UINT, WPARAM, LPARAM, LRESULT&) { return false; }

void Refresh(TreeListControl&) {}

void Show(TreeListControl&, bool) {}

void Place(TreeListControl&, const BoundsRect&) {}

ViewArea VisibleArea(const TreeListControl& control) {
    const BoundsRect bounds = control.Bounds();
    return ViewArea{bounds.width, bounds.height};
}

} // namespace ArborkitLib::WindowView

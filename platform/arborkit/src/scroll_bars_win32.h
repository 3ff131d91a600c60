// The scroll bars of a control's window: shown when the control needs them
// (see viewport.h), with their ranges and positions kept in step with the
// control's top visible index and column offset, and moved by the user.
#ifndef ARBORKIT_SCROLL_BARS_WIN32_H
#define ARBORKIT_SCROLL_BARS_WIN32_H

#include "arborkit/arborkit.h"

namespace ArborkitLib {

class TreeListControl;

namespace ScrollBars {

// Shows the bars the control needs and sets them from its scroll position.
void Update(TreeListControl& control);
// WM_VSCROLL (vertical) or WM_HSCROLL: the user moved a bar.
void Scroll(TreeListControl& control, bool vertical, WPARAM request);

} // namespace ScrollBars
} // namespace ArborkitLib

#endif // ARBORKIT_SCROLL_BARS_WIN32_H

// The user's mouse and keyboard, as window messages, turned into the
// control's user actions: the same actions StandIn::Click and its siblings
// drive, so a parent window hears of a real click exactly as of one made
// by StandIn::Click at the same point.
//
//   left button down, up          a click: press, release
//   left button double click      the second press of a double click
//   right button down, up         a context click with the right button
//   moving the pointer            MouseMove
//   the wheel                     scrolls: the system's lines per notch, or
//                                 a page
//   arrows, Home, End, Page Up,   the keys of KeyDown
//   Page Down, "+", "-", Space
//
// A press takes the keyboard focus and the mouse capture for the control's
// window, so that the release reaches it wherever it happens.
#ifndef ARBORKIT_INPUT_TRANSLATOR_WIN32_H
#define ARBORKIT_INPUT_TRANSLATOR_WIN32_H

#include "arborkit/arborkit.h"

namespace ArborkitLib {

class TreeListControl;

namespace InputTranslator {

// True when the message is input the control takes, with the window
// procedure's result in `result`.
bool Handle(TreeListControl& control, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

} // namespace InputTranslator
} // namespace ArborkitLib

#endif // ARBORKIT_INPUT_TRANSLATOR_WIN32_H

// Draws a scene with GDI. The scene is drawn into a memory bitmap of the
// window's client area first and copied onto the target in one go, so the
// window never shows a half-drawn control.
#ifndef ARBORKIT_PAINTER_WIN32_H
#define ARBORKIT_PAINTER_WIN32_H

#include "paint_scene.h"

namespace ArborkitLib::Painter {

// Draws `scene` on `target`, a device context of `window`'s client area.
void Paint(const Scene& scene, HDC target, HWND window);

} // namespace ArborkitLib::Painter

#endif // ARBORKIT_PAINTER_WIN32_H

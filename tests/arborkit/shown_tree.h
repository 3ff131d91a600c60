// A known tree in a tree-list shown on the screen (Windows only): a visible
// parent window of the tests' own with an NDXxXtraTreeList in it, the
// messages the parent receives, what the control's window shows, and a
// message loop to deliver input.
//
//   Name (150 wide)         Size (80 wide)
//   docs
//     a.txt                 10
//     img
//       b.png               20
//   src
//     main.cpp              30
//   readme                  40
//
// Every node is expanded; headers are 24 high, rows 20.
#ifndef ARBORKIT_TESTS_SHOWN_TREE_H
#define ARBORKIT_TESTS_SHOWN_TREE_H

#include "test_window.h"

#include "arborkit/arborkit.h"
#include "nodrix/nodrix.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace arborkit_test {

// Delivers every message waiting for this thread's windows.
void pumpMessages();
// Delivers messages, waiting for more, until `done` says so (or a good
// while has passed: the system's input comes through the display server).
void pumpUntil(const std::function<bool()>& done);

// The pixels of a window's client area as its device context has them,
// 0xRRGGBB each.
class Screenshot {
public:
    explicit Screenshot(HWND window);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t at(int x, int y) const;
    // How many pixels inside `r` (edges as RECT) have the colour, and how
    // many do not.
    int count(const RECT& r, std::uint32_t colour) const;
    int countOther(const RECT& r, std::uint32_t colour) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

// 0xRRGGBB of a control colour 0xAARRGGBB.
constexpr std::uint32_t rgbOf(std::uint32_t colour) { return colour & 0xFFFFFF; }

// A message of the parent as the test compares it: its id and payload.
using Delivered = std::pair<UINT, std::vector<std::int32_t>>;

class ShownTree : public testing::Test {
protected:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 300;

    // Shown on the screen at its top-left corner, or kept off it.
    explicit ShownTree(bool onScreen = true);
    ~ShownTree() override;

    // Paints what is due and takes the control's picture.
    Screenshot shot();
    // The parent's messages since the last call, and forgets them.
    std::vector<Delivered> takeDelivered();
    // Puts the system's pointer on a point of the control, and forgets
    // what its arrival brought the parent.
    void pointerTo(POINT p);
    // The centre of a rectangle.
    static POINT centre(const RECT& r) {
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    testsupport::TestWindow parent;
    std::unique_ptr<NDXxXtraTreeList> list;
    HWND control = nullptr;
    std::shared_ptr<ArborkitLib::ITreeListControl> component;
    const LONG nameColumn = 0;
    const LONG sizeColumn = 1;
    int docs = -1, aTxt = -1, img = -1, bPng = -1, src = -1, mainCpp = -1, readme = -1;
};

} // namespace arborkit_test

#endif // ARBORKIT_TESTS_SHOWN_TREE_H

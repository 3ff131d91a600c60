// The user's keys and scrolling: what the arrows, Home, End, Page Up, Page
// Down, "+", "-" and Space do to the focus, the selection and the
// expansion, with the events they raise, and how far the user may scroll.
#include "tree_list_control.h"

#include <algorithm>
#include <array>

namespace ArborkitLib {

namespace {

// What a key does: move the focus by rows (a number of rows, or a page
// each), to the first or last row, by columns, open or close the focused
// node, or select it.
enum class KeyAction { Rows, Pages, First, Last, Columns, Open, Close, Select };

struct KeyBinding {
    TreeKey key;
    KeyAction action;
    std::int32_t step;
};

constexpr std::array<KeyBinding, 11> kKeys{{
    {TreeKey::Up, KeyAction::Rows, -1},
    {TreeKey::Down, KeyAction::Rows, 1},
    {TreeKey::PageUp, KeyAction::Pages, -1},
    {TreeKey::PageDown, KeyAction::Pages, 1},
    {TreeKey::Home, KeyAction::First, 0},
    {TreeKey::End, KeyAction::Last, 0},
    {TreeKey::Left, KeyAction::Columns, -1},
    {TreeKey::Right, KeyAction::Columns, 1},
    {TreeKey::Plus, KeyAction::Open, 0},
    {TreeKey::Minus, KeyAction::Close, 0},
    {TreeKey::Space, KeyAction::Select, 0},
}};

// The visible index a row key moves the focus to, from the focused node's
// (kNoNode: none in view), among `count` visible nodes, `page` a page.
std::int32_t rowTarget(const KeyBinding& binding, std::int32_t focused, std::int32_t top,
                       std::int32_t count, std::int32_t page) {
    if (binding.action == KeyAction::First) return 0;
    if (binding.action == KeyAction::Last) return count - 1;
    // Without a focused node in view, the arrows and page keys start at the
    // top row.
    if (focused == kNoNode) return top;
    const std::int64_t rows = binding.action == KeyAction::Pages ? std::int64_t{binding.step} * page
                                                                 : std::int64_t{binding.step};
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(focused + rows, 0, count - 1));
}

} // namespace

void TreeListControl::UserKey(TreeKey key) {
    RequireLive();
    const auto binding =
        std::find_if(kKeys.begin(), kKeys.end(), [&](const KeyBinding& b) { return b.key == key; });
    if (binding == kKeys.end()) return;

    switch (binding->action) {
    case KeyAction::Rows:
    case KeyAction::Pages:
    case KeyAction::First:
    case KeyAction::Last: {
        const auto count = static_cast<std::int32_t>(nodes_.Visible().size());
        if (count == 0) break;
        const std::int32_t focusedNode = selection_.FocusedNode();
        const std::int32_t focused =
            focusedNode == kNoNode ? kNoNode : nodes_.VisibleIndex(focusedNode);
        const std::int32_t page = RowsPerPage(Content(), WindowView::VisibleArea(*this));
        KeyFocusRow(rowTarget(*binding, focused, TopIndex(), count, page));
        break;
    }
    case KeyAction::Columns: {
        const std::int32_t column = selection_.FocusedColumn();
        const bool shown = column != kNoColumn && columns_.VisibleIndex(column) != kNoColumn;
        if (!shown) {
            if (columns_.VisibleCount() > 0) KeyFocusColumn(columns_.VisibleOrder().front());
        } else {
            const std::int32_t next =
                binding->step < 0 ? columns_.PreviousVisible(column) : columns_.NextVisible(column);
            if (next != kNoColumn) KeyFocusColumn(next);
        }
        break;
    }
    case KeyAction::Open:
        KeyToggle(true);
        break;
    case KeyAction::Close:
        KeyToggle(false);
        break;
    case KeyAction::Select:
        KeySelect();
        break;
    }
}

void TreeListControl::KeyFocusRow(std::int32_t index) {
    const std::int32_t node = nodes_.Visible()[static_cast<std::size_t>(index)];
    ScrollIntoView(index);
    ViewChanged();
    UserFocus(node, kNoColumn, false);
}

void TreeListControl::KeyFocusColumn(std::int32_t column) {
    UserFocus(selection_.FocusedNode(), column, true);
}

void TreeListControl::KeyToggle(bool expand) {
    const std::int32_t node = selection_.FocusedNode();
    if (node != kNoNode && nodes_.IsShown(node)) UserToggle(node, expand);
}

void TreeListControl::KeySelect() {
    const std::int32_t node = selection_.FocusedNode();
    if (node == kNoNode) return;
    const bool changed = selection_.MultipleAllowed()
                             ? selection_.Select(node, !selection_.IsSelected(node))
                             : selection_.SelectOnly(node);
    if (changed) RaiseUserEvent(TreeEventType::NotifyA, nullptr);
}

void TreeListControl::ScrollIntoView(std::int32_t index) {
    const std::int32_t page = RowsPerPage(Content(), WindowView::VisibleArea(*this));
    const std::int32_t top = TopIndex();
    if (index < top) {
        topIndex_ = index;
    } else if (index >= top + page) {
        topIndex_ = index - page + 1;
    }
}

void TreeListControl::UserScrollTop(std::int32_t index) {
    RequireLive();
    const std::int32_t top = TopIndex();
    // Not past the last full page, unless the interface put the top there.
    const std::int32_t last = std::max(LastPageTop(Content(), WindowView::VisibleArea(*this)), top);
    topIndex_ = std::clamp(index, 0, last);
    if (topIndex_ != top) ViewChanged();
}

void TreeListControl::UserScrollLeft(std::int32_t offset) {
    RequireLive();
    const std::int32_t left = LeftOffset();
    const std::int32_t last = LastLeftOffset(Content(), WindowView::VisibleArea(*this));
    leftOffset_ = std::clamp(offset, 0, last);
    if (leftOffset_ != left) ViewChanged();
}

} // namespace ArborkitLib

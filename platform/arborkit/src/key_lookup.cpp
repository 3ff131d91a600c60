/*
 * Finds the node whose cell in the key column has the given text. The column is the one whose
 * field name KeySettings holds, and either setting being absent or unknown raises ComponentError.
 * Without a delimiter, every node is tried in tree order and the first match wins. With one, the
 * key is a path of keys, one level at a time, starting at the top-level nodes.
 */
#include "key_lookup.h"

#include "os/text.h"

#include <string_view>

namespace ArborkitLib {

namespace {

bool hasKey(const NodeTree& nodes, std::int32_t node, std::int32_t column,
            std::u16string_view key) {
    const CellData& cell = nodes.Get(node).content.CellOrEmpty(column);
    // A cell with no value never matches, not even an empty key; other cells compare by ValueText.
    return !cell.value.IsNothing() && ValueText(cell.value) == key;
}

std::int32_t findAnywhere(const NodeTree& nodes, std::int32_t column, std::u16string_view key) {
    for (std::int32_t node : nodes.InTreeOrder()) {
        if (hasKey(nodes, node, column, key)) return node;
    }
    return kNoNode;
}

std::int32_t findByPath(const NodeTree& nodes, std::int32_t column, std::u16string_view path,
                        std::u16string_view delimiter) {
    // found starts at kNoNode, whose children are taken as the first level.
    std::int32_t found = kNoNode;
    std::size_t start = 0;
    while (true) {
        // With delimiter "/", the key "a/b" looks for "a" among the top-level nodes, then for "b"
        // among the children of that "a". "a//b" or "a/" has an empty part, which matches only a
        // cell whose text is empty.
        const std::size_t end = path.find(delimiter, start);
        const std::u16string_view part =
            path.substr(start, end == std::u16string_view::npos ? path.npos : end - start);
        std::int32_t next = kNoNode;
        for (std::int32_t child : nodes.ChildrenOf(found)) {
            // The first child in ChildrenOf order wins, even if a later sibling with the same key
            // would lead to the rest of the path.
            if (hasKey(nodes, child, column, part)) {
                next = child;
                break;
            }
        }
        // Any part without a match ends the search with kNoNode.
        if (next == kNoNode) return kNoNode;
        found = next;
        if (end == std::u16string_view::npos) return found;
        start = end + delimiter.size();
    }
}

} // namespace

std::int32_t FindNodeByKey(const NodeTree& nodes, const ColumnSet& columns,
                           const KeySettings& settings, const std::u16string& key) {
    if (settings.fieldName.IsAbsent()) {
        throw ComponentError("no key field is set (SetKeyFieldName)");
    }
    const std::int32_t column = columns.FindByFieldName(settings.fieldName.Text());
    if (column == kNoColumn) {
        throw ComponentError("no column has the key field name \"" +
                             os::utf16ToUtf8(settings.fieldName.Text()) + "\"");
    }
    // An absent or empty delimiter means the key is one plain value, searched for anywhere in the
    // tree.
    if (settings.delimiter.IsAbsent() || settings.delimiter.Text().empty()) {
        return findAnywhere(nodes, column, key);
    }
    return findByPath(nodes, column, key, settings.delimiter.Text());
}

} // namespace ArborkitLib

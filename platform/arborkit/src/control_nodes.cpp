// Nodes, tags and keys.
#include "argument_checks.h"
#include "tree_list_control.h"

namespace ArborkitLib {

// Builds the new row's content before nodes_.Add, so the tree only gains the node once its first
// cell holds ItemText; the id returned is the one Add gives, placed under parentNodeId.
std::int32_t TreeListControl::AddNode(const ComponentString& ItemText, std::int32_t parentNodeId) {
    return Run<std::int32_t>(
        "AddNode",
        [&] {
            // The node's text is the value of its first cell.
            RowContent content;
            content.Cell(0).value = Value::FromString(ItemText);
            const std::int32_t id = nodes_.Add(parentNodeId);
            // The content is moved in only after Add, because the node it belongs to has no id
            // until then.
            nodes_.Get(id).content = std::move(content);
            // ViewChanged comes after the text is set, so the view is told of the node with its
            // content in place.
            ViewChanged();
            return id;
        },
        ItemText, parentNodeId);
}

std::int32_t TreeListControl::AddNodeEx(const RowInfoRecord& rowInfo, std::int32_t ParentId) {
    return Run<std::int32_t>(
        "AddNodeEx",
        [&] {
            RowContent content;
            content.style.fontName = rowInfo.fontName;
            // The font size goes through Check::FontSize, and every cell is copied, before
            // nodes_.Add runs, so the record is fully converted before the tree changes.
            content.style.fontSize = Check::FontSize(rowInfo.fontSize);
            // Record cell i fills row cell i, so a record with three cells sets cells 0, 1 and 2
            // and leaves any later column's cell untouched.
            for (std::size_t i = 0; i < rowInfo.cells.size(); ++i) {
                const CellInfoRecord& given = rowInfo.cells[i];
                CellData& cell = content.Cell(static_cast<std::int32_t>(i));
                cell.value = Value::FromString(given.value);
                cell.foreColor = given.foreColor;
                cell.backColor = given.backColor;
                cell.picture = given.picture;
                cell.displayText = given.displayText;
            }
            const std::int32_t id = nodes_.Add(ParentId);
            Node& node = nodes_.Get(id);
            // The record's tag is stored as given, without the Check::IntPtrValue step that
            // SetNodeTag applies.
            node.tag = rowInfo.nodeTag;
            node.content = std::move(content);
            ViewChanged();
            return id;
        },
        rowInfo, ParentId);
}

void TreeListControl::RemoveNode(std::int32_t row) {
    Run<void>(
        "RemoveNode",
        [&] {
            // Remove's result goes straight to the selection, so the selection is updated in the
            // same step as the tree.
            selection_.NodesRemoved(nodes_.Remove(row));
            // The stored top is re-read from TopIndex() after the removal, so it follows the
            // tree's new shape.
            topIndex_ = TopIndex();
        },
        row);
}

void TreeListControl::ClearNodes() {
    Run<void>("ClearNodes", [&] {
        nodes_.Clear();
        // With no nodes left, the selection is emptied and the top row goes back to 0.
        selection_.AllNodesRemoved();
        topIndex_ = 0;
    });
}

std::int32_t TreeListControl::GetNodeCount() {
    return Run<std::int32_t>("GetNodeCount", [&] { return nodes_.Count(); });
}

std::int32_t TreeListControl::GetNodeLevel(std::int32_t row) {
    return Run<std::int32_t>(
        "GetNodeLevel", [&] { return nodes_.Level(row); }, row);
}

std::int32_t TreeListControl::GetParentNode(std::int32_t row) {
    // Reads the parent field of the node directly.
    return Run<std::int32_t>(
        "GetParentNode", [&] { return nodes_.Get(row).parent; }, row);
}

std::int32_t TreeListControl::GetNextSiblingNode(std::int32_t row) {
    return Run<std::int32_t>(
        "GetNextSiblingNode", [&] { return nodes_.NextSibling(row); }, row);
}

std::int32_t TreeListControl::GetNodeIndexById(std::int32_t row) {
    // Returns the node's position among its siblings, as IndexAmongSiblings gives it.
    return Run<std::int32_t>(
        "GetNodeIndexById", [&] { return nodes_.IndexAmongSiblings(row); }, row);
}

void TreeListControl::SetNodeTag(std::int32_t index, const Value& newValue) {
    Run<void>(
        "SetNodeTag",
        [&] {
            Node& node = nodes_.Get(index);
            // The Value must pass Check::IntPtrValue, and "a node tag" names it in the check;
            // GetNodeTag gives the stored tag back as an intptr Value.
            node.tag = Check::IntPtrValue("a node tag", newValue);
        },
        index, newValue);
}

Value TreeListControl::GetNodeTag(std::int32_t row) {
    return Run<Value>(
        "GetNodeTag", [&] { return Value::FromIntPtr(nodes_.Get(row).tag); }, row);
}

void TreeListControl::SetDelimiter(const ComponentString& delimeter) {
    // An absent or empty delimiter makes FindNodeByKey search the whole tree instead of following
    // a path.
    Run<void>(
        "SetDelimiter", [&] { keys_.delimiter = delimeter; }, delimeter);
}

void TreeListControl::SetKeyFieldName(const ComponentString& keyFieldName) {
    Run<void>(
        "SetKeyFieldName", [&] { keys_.fieldName = keyFieldName; }, keyFieldName);
}

std::int32_t TreeListControl::GetNodeIdByKeyValue(const Value& keyValue) {
    return Run<std::int32_t>(
        "GetNodeIdByKeyValue",
        [&] {
            // The key must pass Check::StringValue; the node search and its errors come from
            // FindNodeByKey.
            return FindNodeByKey(nodes_, columns_, keys_,
                                 Check::StringValue("the key value", keyValue));
        },
        keyValue);
}

void TreeListControl::ExpandTlistAll() {
    Run<void>("ExpandTlistAll", [&] { nodes_.ExpandAll(); });
}

void TreeListControl::FullExpandNode(std::int32_t row) {
    Run<void>(
        "FullExpandNode", [&] { nodes_.ExpandSubtree(row); }, row);
}

void TreeListControl::SetAutoExpand(bool bAutoExpand) {
    Run<void>(
        "SetAutoExpand", [&] { view_.autoExpand = bAutoExpand; }, bAutoExpand);
}

} // namespace ArborkitLib

// Columns and headers.
#include "argument_checks.h"
#include "tree_list_control.h"

namespace ArborkitLib {

std::int32_t TreeListControl::AddColumn(const ComponentString& name,
                                        const ComponentString& fieldname,
                                        const ComponentString& caption, bool visible, bool readonly,
                                        const Value& lEditType, bool bCanMoved) {
    return Run<std::int32_t>(
        "AddColumn",
        [&] {
            Column column;
            column.name = name;
            column.fieldName = fieldname;
            column.caption = caption;
            column.readOnly = readonly;
            // The edit type must pass Check::Int32Value and then Check::InRange with
            // EditType::Memo as its bound. This happens before columns_.Add, so a refused edit
            // type leaves the column list unchanged.
            column.editType = static_cast<EditType>(
                Check::InRange("the edit type", Check::Int32Value("the edit type", lEditType),
                               static_cast<std::int32_t>(EditType::Memo)));
            column.canMove = bCanMoved;
            // The visibility goes to columns_.Add rather than into a Column field, so the
            // collection decides where the new column appears in visible order. The returned index
            // is the new column's id for every later column call. ViewChanged runs after the
            // column is in place.
            const std::int32_t index = columns_.Add(std::move(column), visible);
            ViewChanged();
            return index;
        },
        name, fieldname, caption, visible, readonly, lEditType, bCanMoved);
}

void TreeListControl::RemoveColumn(std::int32_t col) {
    Run<void>(
        "RemoveColumn",
        [&] {
            // Removal comes first: if columns_.Remove refuses the index, the steps below never run
            // and nodes, selection and sort column stay as they were.
            columns_.Remove(col);
            // Every node in tree order drops its cell for the removed column, so the remaining
            // cells stay aligned with the column indexes.
            for (std::int32_t node : nodes_.InTreeOrder())
                nodes_.Get(node).content.ColumnRemoved(col);
            selection_.ColumnRemoved(col);
            // IndexAfterRemoval recomputes the sort column against the shortened list, so it keeps
            // naming the same column, or none.
            sortColumn_ = IndexAfterRemoval(sortColumn_, col);
        },
        col);
}

void TreeListControl::ClearColumns() {
    Run<void>("ClearColumns", [&] {
        // Besides emptying the columns, this empties every node's cells, drops the focused column
        // and forgets the sort column. Nothing is left to point at a column that no longer exists.
        columns_.Clear();
        for (std::int32_t node : nodes_.InTreeOrder())
            nodes_.Get(node).content.ClearCells();
        selection_.FocusColumn(kNoColumn);
        sortColumn_ = kNoColumn;
    });
}

std::int32_t TreeListControl::GetColumnCount() {
    return Run<std::int32_t>("GetColumnCount", [&] { return columns_.Count(); });
}

void TreeListControl::SetColumnCaption(std::int32_t col, const ComponentString& value) {
    Run<void>(
        "SetColumnCaption", [&] { columns_.Get(col).caption = value; }, col, value);
}

Value TreeListControl::GetColumnCaption(std::int32_t col) {
    // An absent caption comes back as a Value holding nothing, not as an empty string, because
    // Value::FromString turns an absent string into nothing.
    return Run<Value>(
        "GetColumnCaption", [&] { return Value::FromString(columns_.Get(col).caption); }, col);
}

void TreeListControl::SetColumnWidth(std::int32_t index, std::int32_t width) {
    Run<void>(
        "SetColumnWidth",
        [&] {
            // The column is looked up before the width is checked, so an unknown column and a
            // negative width are both refused with no change. For example, a width of -5 fails,
            // while 0 is stored.
            Column& column = columns_.Get(index);
            column.width = Check::NotNegative("the width", width);
        },
        index, width);
}

std::int32_t TreeListControl::GetColumnWidth(std::int32_t col) {
    return Run<std::int32_t>(
        "GetColumnWidth", [&] { return columns_.Get(col).width; }, col);
}

void TreeListControl::DisableColumnAutoWidth(bool bDisableAutoWidth) {
    // The flag is stored inverted: passing true turns view_.columnAutoWidth off.
    Run<void>(
        "DisableColumnAutoWidth", [&] { view_.columnAutoWidth = !bDisableAutoWidth; },
        bDisableAutoWidth);
}

void TreeListControl::SetColumnFixedLeft(std::int32_t col, bool bFixedLeft) {
    Run<void>(
        "SetColumnFixedLeft", [&] { columns_.Get(col).fixedLeft = bFixedLeft; }, col, bFixedLeft);
}

void TreeListControl::SetColumnTextIndent(std::int32_t col, std::int32_t textIndent) {
    Run<void>(
        "SetColumnTextIndent",
        [&] {
            Column& column = columns_.Get(col);
            column.textIndent = Check::NotNegative("the text indent", textIndent);
        },
        col, textIndent);
}

void TreeListControl::SetColumnImageIndent(std::int32_t col, std::int32_t imageIndent) {
    Run<void>(
        "SetColumnImageIndent",
        [&] {
            Column& column = columns_.Get(col);
            column.imageIndent = Check::NotNegative("the image indent", imageIndent);
        },
        col, imageIndent);
}

void TreeListControl::SetColumnTextOptionTrimming(std::int32_t col, std::int32_t trimType) {
    Run<void>(
        "SetColumnTextOptionTrimming",
        [&] {
            Column& column = columns_.Get(col);
            // Check::InRange bounds the trimming number by Trimming::Default before the cast, so
            // the stored value is always a checked Trimming.
            column.trimming = static_cast<Trimming>(Check::InRange(
                "the trimming", trimType, static_cast<std::int32_t>(Trimming::Default)));
        },
        col, trimType);
}

void TreeListControl::SetColPicHCenter(std::int32_t col, bool bCenter) {
    Run<void>(
        "SetColPicHCenter", [&] { columns_.Get(col).pictureCentred = bCenter; }, col, bCenter);
}

void TreeListControl::SetColumnVisibleIndex(std::int32_t col, std::int32_t visibleIndex) {
    Run<void>(
        "SetColumnVisibleIndex",
        [&] {
            // Only -1 (hidden) is accepted below zero. A call with -2, for example, fails with
            // "the visible index -2 is neither -1 (hidden) nor a position" before columns_ is
            // touched.
            if (visibleIndex < -1) {
                throw ComponentError("the visible index " + std::to_string(visibleIndex) +
                                     " is neither -1 (hidden) nor a position");
            }
            columns_.SetVisibleIndex(col, visibleIndex);
            // The focus stays on shown columns.
            if (visibleIndex == -1 && selection_.FocusedColumn() == col) {
                selection_.FocusColumn(kNoColumn);
            }
        },
        col, visibleIndex);
}

std::int32_t TreeListControl::GetColumnVisibleIndex(std::int32_t col) {
    return Run<std::int32_t>(
        "GetColumnVisibleIndex", [&] { return columns_.VisibleIndex(col); }, col);
}

std::int32_t TreeListControl::GetVisibleColumnCount() {
    return Run<std::int32_t>("GetVisibleColumnCount", [&] { return columns_.VisibleCount(); });
}

std::int32_t TreeListControl::GetNextVisibleColumnIndex(std::int32_t col) {
    return Run<std::int32_t>(
        "GetNextVisibleColumnIndex", [&] { return columns_.NextVisible(col); }, col);
}

std::int32_t TreeListControl::GetPreVisibleColumnIndex(std::int32_t col) {
    return Run<std::int32_t>(
        "GetPreVisibleColumnIndex", [&] { return columns_.PreviousVisible(col); }, col);
}

void TreeListControl::SetColumnTag(std::int32_t col, std::int32_t tag) {
    Run<void>(
        "SetColumnTag", [&] { columns_.Get(col).tag = tag; }, col, tag);
}

std::int32_t TreeListControl::GetColumnTag(std::int32_t col) {
    return Run<std::int32_t>(
        "GetColumnTag", [&] { return columns_.Get(col).tag; }, col);
}

void TreeListControl::EnableColumnSort(std::int32_t col, bool bEnable) {
    Run<void>(
        "EnableColumnSort",
        [&] {
            // Disabling forgets the sort column only when it is this one. Enabling changes nothing
            // but the flag.
            columns_.Get(col).sortEnabled = bEnable;
            // The order stays as it is; the next sort starts afresh.
            if (!bEnable && sortColumn_ == col) sortColumn_ = kNoColumn;
        },
        col, bEnable);
}

void TreeListControl::SetColumnHeaderFontName(std::int32_t col, const ComponentString& name) {
    Run<void>(
        "SetColumnHeaderFontName", [&] { columns_.Get(col).header.fontName = name; }, col, name);
}

void TreeListControl::SetColumnHeaderFontSize(std::int32_t col, float size) {
    Run<void>(
        "SetColumnHeaderFontSize",
        [&] {
            Column& column = columns_.Get(col);
            // Check::FontSize validates the size before it is stored, so a refused size leaves the
            // header font unchanged.
            column.header.fontSize = Check::FontSize(size);
        },
        col, size);
}

void TreeListControl::SetColumnHeaderFontGdiCharSet(std::int32_t col, std::uint8_t gdiCharSet) {
    Run<void>(
        "SetColumnHeaderFontGdiCharSet", [&] { columns_.Get(col).header.gdiCharSet = gdiCharSet; },
        col, gdiCharSet);
}

void TreeListControl::SetColumnHeaderPicture(std::int32_t col, std::int32_t id) {
    Run<void>(
        "SetColumnHeaderPicture", [&] { columns_.Get(col).header.picture = id; }, col, id);
}

void TreeListControl::SetColumnHeaderBackColor(std::int32_t col, std::int32_t uvalue) {
    Run<void>(
        "SetColumnHeaderBackColor", [&] { columns_.Get(col).header.backColor = uvalue; }, col,
        uvalue);
}

void TreeListControl::SetColumnHeaderForeColor(std::int32_t col, std::int32_t uvalue) {
    Run<void>(
        "SetColumnHeaderForeColor", [&] { columns_.Get(col).header.foreColor = uvalue; }, col,
        uvalue);
}

void TreeListControl::SetColumnHeaderAlignCenter(std::int32_t col) {
    // This only ever sets centring. No operation shown here turns it back off.
    Run<void>(
        "SetColumnHeaderAlignCenter", [&] { columns_.Get(col).header.alignCenter = true; }, col);
}

void TreeListControl::SetColumnHeaderHeight(std::int32_t height) {
    // view_.SetHeaderHeight takes the new height, while GetColumnHeaderHeight reads
    // view_.headerHeight directly.
    Run<void>(
        "SetColumnHeaderHeight", [&] { view_.SetHeaderHeight(height); }, height);
}

std::int32_t TreeListControl::GetColumnHeaderHeight() {
    return Run<std::int32_t>("GetColumnHeaderHeight", [&] { return view_.headerHeight; });
}

} // namespace ArborkitLib

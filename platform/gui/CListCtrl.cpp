/*
 * Runs a report list on the tree widget behind the window: each row is a top-level item, and its
 * item data sits in column 0 under kDataRole. Inserting, deleting and selecting rows block the
 * view's signals, so its signal handlers do not hear of changes the program makes. Removal goes
 * through DeleteItem, which tells the parent first, while the row and its data still exist. Calls
 * made without a widget, or with a row out of range, fail with 0, -1 or empty text.
 */
#include "platform/gui/CListCtrl.h"

#include "platform/gui/CImageList.h"
#include "platform/gui/ControlSupport.h"
#include "platform/gui/ControlWidgets.h"
#include "platform/gui/QtText.h"

#include <QHeaderView>
#include <QIcon>
#include <QStyle>
#include <algorithm>

namespace {
// The list's inner width, less a vertical scroll bar when its rows need
// one, less the columns before `last`.
int RemainingListWidth(QTreeView& view, int last) {
    int inner = view.contentsRect().width();
    const int rows = view.model()->rowCount();
    // The first row's height stands for all rows; an empty list counts as needing no scroll bar.
    const int rowHeight = rows > 0 ? view.sizeHintForRow(0) : 0;
    const int headerHeight = view.isHeaderHidden() ? 0 : view.header()->sizeHint().height();
    // With 10 rows of 20 pixels, a contents height of 200 and a header of 25, 200 is more than
    // 175, so the scroll bar's width comes off.
    if (view.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
        rows * rowHeight > view.contentsRect().height() - headerHeight)
        inner -= view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
    for (int column = 0; column < last; ++column)
        inner -= view.columnWidth(column);
    return inner;
}
} // namespace

int CListCtrl::InsertColumn(int column, const CString& heading, int, int width) {
    auto* view = As<ListViewWidget>(this);
    if (!view)
        return -1;
    const int count = view->columnCount();
    // An index beyond the end is pulled back to it: column 9 in a list of 2 becomes column 2.
    const int at = std::clamp(column, 0, count);
    QStringList headings;
    // The headings are collected and set again as a whole, because the new one shifts those after
    // it. Only the headings move: the texts of rows already present stay in their old columns.
    for (int i = 0; i < count; ++i)
        headings << view->headerItem()->text(i);
    headings.insert(at, ToQString(heading));
    view->setColumnCount(count + 1);
    view->setHeaderLabels(headings);
    // The default width of -1 leaves the width Qt gave the column.
    if (width >= 0)
        view->setColumnWidth(at, width);
    return at;
}

int CListCtrl::GetItemCount() const {
    auto* view = As<ListViewWidget>(this);
    return view ? view->topLevelItemCount() : 0;
}

int CListCtrl::InsertItem(int index, const CString& text) {
    auto* view = As<ListViewWidget>(this);
    if (!view)
        return -1;
    const QSignalBlocker blocker(view);
    const int at = std::clamp(index, 0, view->topLevelItemCount());
    auto* item = new QTreeWidgetItem;
    item->setText(0, ToQString(text));
    // The view owns the item from here on.
    view->insertTopLevelItem(at, item);
    return at;
}

BOOL CListCtrl::SetItemText(int row, int column, const CString& text) {
    auto* view = As<ListViewWidget>(this);
    if (!view || row < 0 || row >= view->topLevelItemCount() || column < 0)
        return 0;
    view->topLevelItem(row)->setText(column, ToQString(text));
    return 1;
}

CString CListCtrl::GetItemText(int row, int column) const {
    auto* view = As<ListViewWidget>(this);
    if (!view || row < 0 || row >= view->topLevelItemCount() || column < 0)
        return {};
    return FromQString(view->topLevelItem(row)->text(column));
}

BOOL CListCtrl::SetItemData(int row, DWORD_PTR data) {
    auto* view = As<ListViewWidget>(this);
    if (!view || row < 0 || row >= view->topLevelItemCount())
        return 0;
    view->topLevelItem(row)->setData(0, kDataRole, QVariant::fromValue<qulonglong>(data));
    return 1;
}

DWORD_PTR CListCtrl::GetItemData(int row) const {
    auto* view = As<ListViewWidget>(this);
    if (!view || row < 0 || row >= view->topLevelItemCount())
        return 0;
    return static_cast<DWORD_PTR>(view->topLevelItem(row)->data(0, kDataRole).toULongLong());
}

BOOL CListCtrl::DeleteItem(int row) {
    auto* view = As<ListViewWidget>(this);
    if (!view || row < 0 || row >= view->topLevelItemCount())
        return 0;
    // The parent is told before the row goes, so it can still use the index and free what the item
    // data refers to.
    NMLISTVIEW header;
    header.hdr.code = LVN_DELETEITEM;
    header.iItem = row;
    header.lParam = static_cast<LPARAM>(GetItemData(row));
    NotifyParent(view, header.hdr);
    // Blocking starts only after the notification, so it covers just the removal and the selection
    // change that follows from it.
    const QSignalBlocker blocker(view);
    const bool wasSelected = view->topLevelItem(row)->isSelected();
    delete view->takeTopLevelItem(row);
    // The platform selects no other row in place of a deleted selected one;
    // Qt would select the row that takes its place.
    if (wasSelected)
        view->clearSelection();
    return 1;
}

BOOL CListCtrl::DeleteAllItems() {
    if (!As<ListViewWidget>(this))
        return 0;
    // Going from the last row up keeps the index in each notification true for the rows that
    // remain. Each round looks up the count again.
    while (GetItemCount() > 0)
        DeleteItem(GetItemCount() - 1);
    return 1;
}

void CListCtrl::AllowDragToReorder() {
    LetRowsBeDragged(As<ListViewWidget>(this));
}

void CListCtrl::NotifyDeleteAll() {
    // The rows are really removed, not just announced, so a second call finds none and sends
    // nothing twice.
    DeleteAllItems();
}

int CListCtrl::GetNextItem(int start, int flags) const {
    auto* view = As<ListViewWidget>(this);
    if (!view)
        return -1;
    // Starting at -1 makes row 0 the first candidate. Passing the last result back as `start`
    // walks through all matches; with LVNI_ALL every row matches.
    for (int row = start + 1; row < view->topLevelItemCount(); ++row)
        if (!(flags & LVNI_SELECTED) || view->topLevelItem(row)->isSelected())
            return row;
    return -1;
}

BOOL CListCtrl::SetItemState(int row, UINT state, UINT mask) {
    auto* view = As<ListViewWidget>(this);
    if (!view || row < 0 || row >= view->topLevelItemCount())
        return 0;
    const QSignalBlocker blocker(view);
    QTreeWidgetItem* item = view->topLevelItem(row);
    // Only states named in `mask` are touched. In single selection the old row is deselected
    // first, so that no more than one stays selected.
    if (mask & LVIS_SELECTED) {
        if ((state & LVIS_SELECTED) && view->selectionMode() == QAbstractItemView::SingleSelection)
            view->clearSelection();
        item->setSelected((state & LVIS_SELECTED) != 0);
    }
    // NoUpdate moves the focus without changing the selection. A state without LVIS_FOCUSED leaves
    // the current item where it is.
    if ((mask & LVIS_FOCUSED) && (state & LVIS_FOCUSED))
        view->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    return 1;
}

UINT CListCtrl::GetItemState(int row, UINT mask) const {
    auto* view = As<ListViewWidget>(this);
    if (!view || row < 0 || row >= view->topLevelItemCount())
        return 0;
    UINT state = 0;
    if (view->topLevelItem(row)->isSelected())
        state |= LVIS_SELECTED;
    if (view->currentItem() == view->topLevelItem(row))
        state |= LVIS_FOCUSED;
    // Both states are worked out, then cut down to those asked for: a selected and focused row
    // gives 3, but 2 when the mask is LVIS_SELECTED.
    return state & mask;
}

BOOL CListCtrl::EnsureVisible(int row, BOOL) {
    auto* view = As<ListViewWidget>(this);
    if (!view || row < 0 || row >= view->topLevelItemCount())
        return 0;
    view->scrollToItem(view->topLevelItem(row));
    return 1;
}

BOOL CListCtrl::SetColumnWidth(int column, int width) {
    auto* view = As<ListViewWidget>(this);
    if (!view || column < 0 || column >= view->columnCount())
        return 0;
    const int margin = 12;
    if (width == LVSCW_AUTOSIZE) {
        // Only the cells are measured, not the heading, so a column without any text shrinks to 0.
        int widest = 0;
        for (int row = 0; row < view->topLevelItemCount(); ++row)
            widest = std::max(widest, view->fontMetrics().horizontalAdvance(
                                          view->topLevelItem(row)->text(column)));
        width = widest > 0 ? widest + margin : 0;
    } else if (width == LVSCW_AUTOSIZE_USEHEADER) {
        const QString heading = view->headerItem()->text(column);
        width = heading.isEmpty() ? 0 : view->fontMetrics().horizontalAdvance(heading) + margin;
        // The last column also takes what the others leave of the list's width.
        if (column == view->columnCount() - 1)
            width = std::max(width, RemainingListWidth(*view, column));
    }
    // Other negative widths, and a remainder below zero, end up as 0.
    view->setColumnWidth(column, std::max(0, width));
    return 1;
}

int CListCtrl::GetColumnWidth(int column) const {
    auto* view = As<ListViewWidget>(this);
    return view ? view->columnWidth(column) : 0;
}

DWORD CListCtrl::GetExtendedStyle() const {
    auto* view = As<ListViewWidget>(this);
    return view ? view->extendedStyle : 0;
}

DWORD CListCtrl::SetExtendedStyle(DWORD style) {
    auto* view = As<ListViewWidget>(this);
    if (!view)
        return 0;
    // The old style is returned so that a caller can add a bit to it or restore it later.
    const DWORD before = view->extendedStyle;
    view->extendedStyle = style;
    view->setSelectionBehavior((style & LVS_EX_FULLROWSELECT) ? QAbstractItemView::SelectRows
                                                              : QAbstractItemView::SelectItems);
    view->setAllColumnsShowFocus((style & LVS_EX_FULLROWSELECT) != 0);
    return before;
}

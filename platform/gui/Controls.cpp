// The standard controls' operations over their Qt widgets.
#include "platform/gui/CButton.h"
#include "platform/gui/CComboBox.h"
#include "platform/gui/CEdit.h"
#include "platform/gui/CImageList.h"
#include "platform/gui/CListBox.h"
#include "platform/gui/CListCtrl.h"
#include "platform/gui/CSpinButtonCtrl.h"
#include "platform/gui/CTreeCtrl.h"
#include "platform/gui/ControlWidgets.h"
#include "platform/gui/QtText.h"
#include "platform/gui/RowDragger.h"

#include <QHeaderView>
#include <QIcon>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>

namespace {
// The cast gives null when the window has no widget or one of another class. The code below tests
// for that and falls back to a default or error value, so an operation on a control without its
// widget does nothing.
template <class Widget> Widget* As(const CWnd* wnd) {
    return wnd ? dynamic_cast<Widget*>(wnd->Widget()) : nullptr;
}

void LetRowsBeDragged(QAbstractItemView* view) {
    if (!view || view->property("lumivexRowsDragged").toBool())
        return;
    // The mark is set before the dragger is made, so a second call returns early. A second dragger
    // would report the same move again.
    view->setProperty("lumivexRowsDragged", true);
    new RowDragger(view, [view](int from, int to) {
        NMROWDROP drop;
        drop.hdr.code = NM_ROWDROPPED;
        drop.iFrom = from;
        drop.iTo = to;
        // NotifyParent calls the handler directly, so `drop` may live on the stack; a handler must
        // not keep the address it is given.
        NotifyParent(view, drop.hdr);
    });
}

bool StartsWithNoCase(const QString& text, const QString& prefix) {
    return text.startsWith(prefix, Qt::CaseInsensitive);
}

// The first entry after `start`, continued from the top, that `matches`.
template <class Matches> int FindFrom(int count, int start, Matches matches) {
    if (count <= 0)
        return -1;
    // A start outside the list, such as -1, begins at entry 0. With 5 entries and start 2 the
    // order is 3, 4, 0, 1, 2, so the start entry is tried last and can still match.
    const int first = (start < 0 || start >= count) ? 0 : start + 1;
    for (int step = 0; step < count; ++step) {
        const int index = (first + step) % count;
        if (matches(index))
            return index;
    }
    return -1;
}

// A tree handle is the item's own address and becomes invalid when the item is deleted. TVI_ROOT,
// TVI_FIRST and TVI_LAST are markers and not items, so they have to be sorted out before this
// cast, as InsertItem does.
QTreeWidgetItem* ItemOf(HTREEITEM item) {
    return reinterpret_cast<QTreeWidgetItem*>(item);
}

// A null item becomes a null handle, so callers can pass on what Qt returned.
HTREEITEM HandleOf(QTreeWidgetItem* item) {
    return reinterpret_cast<HTREEITEM>(item);
}

// The list's inner width, less a vertical scroll bar when its rows need
// one, less the columns before `last`.
int RemainingListWidth(QTreeView& view, int last) {
    // With an inner width of 300, 20 rows of 18 need 360; if 200 is left below the header, a
    // scroll bar 16 wide comes off and leaves 284. Earlier columns of 120 in total then leave 164.
    // The result is negative when those columns are wider than the list.
    int inner = view.contentsRect().width();
    const int rows = view.model()->rowCount();
    // The first row's height stands for the others, so the total is an estimate when rows differ
    // in height.
    const int rowHeight = rows > 0 ? view.sizeHintForRow(0) : 0;
    const int headerHeight = view.isHeaderHidden() ? 0 : view.header()->sizeHint().height();
    if (view.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
        rows * rowHeight > view.contentsRect().height() - headerHeight)
        inner -= view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
    for (int column = 0; column < last; ++column)
        inner -= view.columnWidth(column);
    return inner;
}

// kDataRole has the same value as the one in ControlSupport.h; the two must stay equal for code on
// both sides to find the same item data. Pictures have a role of their own, so setting one does
// not disturb the other.
constexpr int kDataRole = Qt::UserRole + 1;
constexpr int kImageRole = Qt::UserRole + 2;
} // namespace

// ---- CButton ----

int CButton::GetCheck() const {
    auto* button = As<QAbstractButton>(this);
    return button && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

// Two states are kept: a value other than BST_CHECKED clears the button, and GetCheck then reports
// BST_UNCHECKED.
void CButton::SetCheck(int check) {
    if (auto* button = As<QAbstractButton>(this))
        button->setChecked(check == BST_CHECKED);
}

bool CButton::IsPushed() const {
    auto* button = As<QAbstractButton>(this);
    return button && button->isDown();
}

void CButton::Click() {
    // Qt's click emits the same signals as a user's press and does nothing on a disabled button.
    if (auto* button = As<QAbstractButton>(this))
        button->click();
}

// ---- CEdit ----

void CEdit::SetSel(int start, int end) {
    auto* edit = As<QLineEdit>(this);
    if (!edit)
        return;
    const int length = static_cast<int>(edit->text().size());
    if (start < 0) {
        edit->deselect();
        return;
    }
    // A negative end stands for the end of the text, so (0, -1) selects everything. In a text of
    // 10 characters (2, 5) becomes start 2 with length 3, and (5, 2) gives length -3, which Qt
    // selects backwards from the start.
    const int last = end < 0 ? length : std::min(end, length);
    edit->setSelection(std::min(start, length), last - std::min(start, length));
}

void CEdit::GetSel(int& start, int& end) const {
    // Both stay 0 without a widget. With no selection both become the caret's position, so equal
    // values mean that nothing is selected.
    start = end = 0;
    if (auto* edit = As<QLineEdit>(this)) {
        if (edit->hasSelectedText()) {
            start = static_cast<int>(edit->selectionStart());
            end = start + static_cast<int>(edit->selectedText().size());
        } else {
            start = end = static_cast<int>(edit->cursorPosition());
        }
    }
}

BOOL CEdit::SetReadOnly(BOOL readOnly) {
    auto* edit = As<QLineEdit>(this);
    if (!edit)
        return 0;
    edit->setReadOnly(readOnly != 0);
    return 1;
}

// Zero or less goes back to 32767, the line edit's own default. Qt cuts a text that is already
// longer than the new limit.
void CEdit::LimitText(int maximum) {
    if (auto* edit = As<QLineEdit>(this))
        edit->setMaxLength(maximum > 0 ? maximum : 32767);
}

BOOL CEdit::SetCueBanner(const CString& hint) {
    auto* edit = As<QLineEdit>(this);
    if (!edit)
        return 0;
    edit->setPlaceholderText(ToQString(hint));
    return 1;
}

CString CEdit::GetCueBanner() const {
    auto* edit = As<QLineEdit>(this);
    return edit ? FromQString(edit->placeholderText()) : CString();
}

// ---- CComboBox ----

int CComboBox::GetCount() const {
    auto* combo = As<QComboBox>(this);
    return combo ? combo->count() : 0;
}

int CComboBox::AddString(const CString& text) {
    auto* combo = As<QComboBox>(this);
    if (!combo)
        return CB_ERR;
    int index = combo->count();
    if (GetStyle() & CBS_SORT) {
        // After every entry that does not sort after it, found by halving:
        // a list of thousands of faces fills in n log n comparisons.
        const QString value = ToQString(text);
        // Adding "courier" to Arial, Courier, Verdana looks at entry 1, finds it equal and moves
        // low to 2; Verdana sorts after it, so 2 is the place, behind its equal. The search relies
        // on the entries being in order, so a sorted box should not be filled through InsertString
        // with other positions.
        int low = 0;
        int high = combo->count();
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (QString::compare(combo->itemText(middle), value, Qt::CaseInsensitive) <= 0)
                low = middle + 1;
            else
                high = middle;
        }
        index = low;
    }
    return InsertString(index, text);
}

int CComboBox::InsertString(int index, const CString& text) {
    auto* combo = As<QComboBox>(this);
    if (!combo || index > combo->count())
        return CB_ERR;
    // Changes made by the program are kept from being signalled as changes of the current entry.
    const QSignalBlocker blocker(combo);
    const int at = index < 0 ? combo->count() : index;
    // Qt makes the first entry put into an empty box current, so the old index is kept and put
    // back. With entry 2 current, an insert at 1 gives 3 and an insert at 3 leaves 2; a box with
    // no choice stays at -1.
    const int current = combo->currentIndex();
    combo->insertItem(at, ToQString(text));
    // Inserting never selects an entry, as on the platform.
    combo->setCurrentIndex(current < 0 ? -1 : (current >= at ? current + 1 : current));
    return at;
}

int CComboBox::DeleteString(int index) {
    auto* combo = As<QComboBox>(this);
    if (!combo || index < 0 || index >= combo->count())
        return CB_ERR;
    const QSignalBlocker blocker(combo);
    combo->removeItem(index);
    // The result is the number of entries left, so 0 after the last one is a success.
    return combo->count();
}

void CComboBox::ResetContent() {
    if (auto* combo = As<QComboBox>(this)) {
        const QSignalBlocker blocker(combo);
        combo->clear();
    }
}

int CComboBox::GetCurSel() const {
    auto* combo = As<QComboBox>(this);
    return combo ? combo->currentIndex() : CB_ERR;
}

int CComboBox::SetCurSel(int index) {
    auto* combo = As<QComboBox>(this);
    if (!combo)
        return CB_ERR;
    const QSignalBlocker blocker(combo);
    // An index outside the list clears the choice and, in an editable box, the text as well. The
    // result is CB_ERR even when -1 was passed on purpose, so a caller that clears the box cannot
    // read it as a failure.
    if (index < 0 || index >= combo->count()) {
        combo->setCurrentIndex(-1);
        if (combo->isEditable())
            combo->setEditText(QString());
        return CB_ERR;
    }
    combo->setCurrentIndex(index);
    return index;
}

void CComboBox::GetLBText(int index, CString& text) const {
    text = GetLBText(index);
}

CString CComboBox::GetLBText(int index) const {
    auto* combo = As<QComboBox>(this);
    if (!combo || index < 0 || index >= combo->count())
        return {};
    return FromQString(combo->itemText(index));
}

int CComboBox::GetLBTextLen(int index) const {
    auto* combo = As<QComboBox>(this);
    if (!combo || index < 0 || index >= combo->count())
        return CB_ERR;
    return static_cast<int>(combo->itemText(index).size());
}

int CComboBox::FindString(int start, const CString& text) const {
    auto* combo = As<QComboBox>(this);
    if (!combo)
        return CB_ERR;
    // Case is ignored and the beginning is enough: "cou" finds "Courier". An empty text matches
    // the first entry tried.
    const QString prefix = ToQString(text);
    return FindFrom(combo->count(), start,
                    [&](int index) { return StartsWithNoCase(combo->itemText(index), prefix); });
}

int CComboBox::FindStringExact(int start, const CString& text) const {
    auto* combo = As<QComboBox>(this);
    if (!combo)
        return CB_ERR;
    const QString value = ToQString(text);
    // The whole entry has to be equal, apart from case, where FindString is content with its
    // beginning.
    return FindFrom(combo->count(), start, [&](int index) {
        return QString::compare(combo->itemText(index), value, Qt::CaseInsensitive) == 0;
    });
}

// A miss leaves the current choice as it was.
int CComboBox::SelectString(int start, const CString& text) {
    const int found = FindString(start, text);
    if (found >= 0)
        SetCurSel(found);
    return found;
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
    auto* combo = As<QComboBox>(this);
    if (!combo || index < 0 || index >= combo->count())
        return CB_ERR;
    // The value is stored as 64 bits wide, so a pointer kept as item data survives the way through
    // QVariant.
    combo->setItemData(index, QVariant::fromValue<qulonglong>(data), kDataRole);
    return 0;
}

// 0 is the answer for a bad index and also for an entry that was given no data, so a caller who
// must tell them apart checks the index first.
DWORD_PTR CComboBox::GetItemData(int index) const {
    auto* combo = As<QComboBox>(this);
    if (!combo || index < 0 || index >= combo->count())
        return 0;
    return static_cast<DWORD_PTR>(combo->itemData(index, kDataRole).toULongLong());
}

int CComboBox::SetItemHeight(int index, UINT height) {
    auto* combo = As<ComboWidget>(this);
    if (!combo)
        return CB_ERR;
    // A negative index sets the selection field's height, and the box is resized to fit: 20 gives
    // a box 26 high. Another index sets one height for the entries in common, because it is kept
    // on the box and not with the entry; OwnerDrawDelegate::sizeHint reads it there.
    if (index < 0) {
        combo->fieldHeight = static_cast<int>(height);
        combo->resize(combo->width(), combo->sizeHint().height());
    } else {
        combo->setProperty("lumivexItemHeight", static_cast<int>(height));
    }
    combo->update();
    return 0;
}

int CComboBox::GetItemHeight(int index) const {
    auto* combo = As<ComboWidget>(this);
    if (!combo)
        return CB_ERR;
    // With no field height set, the 6 that sizeHint would add come off the box's real height, so a
    // box 26 high reports 20.
    if (index < 0)
        return combo->fieldHeight > 0 ? combo->fieldHeight : combo->height() - 6;
    // A property that was not set reads as 0, and the font's height plus 2 takes its place.
    const int height = combo->property("lumivexItemHeight").toInt();
    return height > 0 ? height : combo->fontMetrics().height() + 2;
}

BOOL CComboBox::SetEditSel(int start, int end) {
    auto* combo = As<QComboBox>(this);
    // A box that is not editable has no line edit, and the call fails with 0.
    QLineEdit* edit = combo ? combo->lineEdit() : nullptr;
    if (!edit)
        return 0;
    const int length = static_cast<int>(edit->text().size());
    if (start < 0) {
        edit->deselect();
        return 1;
    }
    const int last = end < 0 ? length : std::min(end, length);
    // Unlike in CEdit::SetSel, an end before the start selects nothing: (5, 2) gives length 0
    // where (2, 5) gives 3.
    edit->setSelection(std::min(start, length), std::max(0, last - start));
    return 1;
}

BOOL CComboBox::GetDroppedState() const {
    auto* combo = As<QComboBox>(this);
    return combo && combo->view()->isVisible() ? 1 : 0;
}

void CComboBox::ShowDropDown(BOOL show) {
    if (auto* combo = As<QComboBox>(this)) {
        // showPopup is virtual, so a ComboWidget opened by the program also records where the
        // choice began and limits the list's height.
        if (show)
            combo->showPopup();
        else
            combo->hidePopup();
    }
}

void CComboBox::FilterByTyping() {
    if (auto* combo = As<ComboWidget>(this))
        combo->FilterByTyping();
}

// ---- CListBox ----

void CListBox::AllowDragToReorder() {
    LetRowsBeDragged(As<QListWidget>(this));
}

int CListBox::GetCount() const {
    auto* list = As<QListWidget>(this);
    return list ? list->count() : 0;
}

int CListBox::AddString(const CString& text) {
    return InsertString(-1, text);
}

int CListBox::InsertString(int index, const CString& text) {
    auto* list = As<QListWidget>(this);
    if (!list || index > list->count())
        return LB_ERR;
    // Qt may change the current row when rows are inserted; blocked signals keep that from looking
    // like a user's choice.
    const QSignalBlocker blocker(list);
    // A negative index appends, which is how AddString gets its row.
    const int at = index < 0 ? list->count() : index;
    list->insertItem(at, ToQString(text));
    return at;
}

int CListBox::DeleteString(int index) {
    auto* list = As<QListWidget>(this);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    const QSignalBlocker blocker(list);
    // takeItem removes the row from the list and hands the item over, so it has to be deleted
    // here.
    delete list->takeItem(index);
    return list->count();
}

void CListBox::ResetContent() {
    if (auto* list = As<QListWidget>(this)) {
        const QSignalBlocker blocker(list);
        list->clear();
    }
}

int CListBox::GetCurSel() const {
    auto* list = As<QListWidget>(this);
    if (!list)
        return LB_ERR;
    // The selection is asked and not the current row, because SetCurSel(-1) clears the selection
    // and leaves the current row standing.
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? LB_ERR : list->row(selected.first());
}

int CListBox::SetCurSel(int index) {
    auto* list = As<QListWidget>(this);
    if (!list)
        return LB_ERR;
    const QSignalBlocker blocker(list);
    // Both cases clear the selection, but -1 is a request to do so and returns 0, while an index
    // past the end returns LB_ERR.
    if (index < 0 || index >= list->count()) {
        list->clearSelection();
        return index < 0 ? 0 : LB_ERR;
    }
    list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    list->scrollToItem(list->item(index));
    return index;
}

void CListBox::GetText(int index, CString& text) const {
    auto* list = As<QListWidget>(this);
    text = (list && index >= 0 && index < list->count()) ? FromQString(list->item(index)->text())
                                                         : CString();
}

int CListBox::GetTextLen(int index) const {
    auto* list = As<QListWidget>(this);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    return static_cast<int>(list->item(index)->text().size());
}

int CListBox::SetItemData(int index, DWORD_PTR data) {
    auto* list = As<QListWidget>(this);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    list->item(index)->setData(kDataRole, QVariant::fromValue<qulonglong>(data));
    return 0;
}

DWORD_PTR CListBox::GetItemData(int index) const {
    auto* list = As<QListWidget>(this);
    if (!list || index < 0 || index >= list->count())
        return 0;
    // An item without data gives 0, the same as a bad index.
    return static_cast<DWORD_PTR>(list->item(index)->data(kDataRole).toULongLong());
}

// ---- CListCtrl ----

int CListCtrl::InsertColumn(int column, const CString& heading, int, int width) {
    auto* view = As<ListViewWidget>(this);
    if (!view)
        return -1;
    const int count = view->columnCount();
    // The position is clamped into the columns: with two of them, 5 becomes 2 and -1 becomes 0.
    // The result tells the caller the place that was used.
    const int at = std::clamp(column, 0, count);
    QStringList headings;
    // Qt takes the headings as one list, so the present ones are read before the column count
    // grows and the new one is put in among them.
    for (int i = 0; i < count; ++i)
        headings << view->headerItem()->text(i);
    headings.insert(at, ToQString(heading));
    view->setColumnCount(count + 1);
    view->setHeaderLabels(headings);
    // A negative width leaves the column at the width Qt gave it.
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
    // A row number is clamped too: -1 goes to the top and a number past the end appends, so the
    // returned row may differ from the one asked for. Later calls have to use the returned one.
    const int at = std::clamp(index, 0, view->topLevelItemCount());
    auto* item = new QTreeWidgetItem;
    item->setText(0, ToQString(text));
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
    // The data sits on column 0 but stands for the row; being part of the item, it stays with it
    // when other rows come or go.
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
    // The parent is told before the row is taken out, so its handler can still read the row.
    // lParam carries the item data, the last chance to release what it may point to.
    NMLISTVIEW header;
    header.hdr.code = LVN_DELETEITEM;
    header.iItem = row;
    header.lParam = static_cast<LPARAM>(GetItemData(row));
    NotifyParent(view, header.hdr);
    const QSignalBlocker blocker(view);
    // The selection has to be read before the row is gone.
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
    // Rows go from the bottom through DeleteItem, so the parent hears of each one: three rows are
    // reported as 2, 1, 0. Clearing the view in one call would send no notifications.
    while (GetItemCount() > 0)
        DeleteItem(GetItemCount() - 1);
    return 1;
}

void CListCtrl::AllowDragToReorder() {
    LetRowsBeDragged(As<ListViewWidget>(this));
}

// The rows are really removed, since the notifications come from deleting them.
void CListCtrl::NotifyDeleteAll() {
    DeleteAllItems();
}

int CListCtrl::GetNextItem(int start, int flags) const {
    auto* view = As<ListViewWidget>(this);
    if (!view)
        return -1;
    // The search begins after `start` and does not wrap. Starting with -1 and passing each result
    // back walks through the selected rows until -1 comes out; without LVNI_SELECTED it walks
    // through the rows whatever their state.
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
    // A bit outside `mask` is left as it is. In a single-selection view the old selection is
    // cleared first, so that two rows are not selected at once.
    if (mask & LVIS_SELECTED) {
        if ((state & LVIS_SELECTED) && view->selectionMode() == QAbstractItemView::SingleSelection)
            view->clearSelection();
        item->setSelected((state & LVIS_SELECTED) != 0);
    }
    // NoUpdate moves the focus to the row and leaves the selection alone, so a caller can set one
    // without the other.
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
    // Bits the caller did not ask for are cut away, so the result can be tested against zero.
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
        // The widest cell text gets the margin added: 80 gives 92. A column without text gets
        // width 0.
        int widest = 0;
        for (int row = 0; row < view->topLevelItemCount(); ++row)
            widest = std::max(widest, view->fontMetrics().horizontalAdvance(
                                          view->topLevelItem(row)->text(column)));
        width = widest > 0 ? widest + margin : 0;
    } else if (width == LVSCW_AUTOSIZE_USEHEADER) {
        // A heading 60 wide gives 72, an empty one 0. In the last column, when the others leave
        // 164, the result is 164; the earlier columns therefore need their widths before the last
        // one is sized.
        const QString heading = view->headerItem()->text(column);
        width = heading.isEmpty() ? 0 : view->fontMetrics().horizontalAdvance(heading) + margin;
        // The last column also takes what the others leave of the list's width.
        if (column == view->columnCount() - 1)
            width = std::max(width, RemainingListWidth(*view, column));
    }
    // A negative width that is neither of the two markers, or a negative remainder, ends as 0.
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
    // The new style replaces the old one whole, so adding one bit means combining it with
    // GetExtendedStyle first. LVS_EX_FULLROWSELECT is also turned into Qt's own settings for row
    // selection and a focus frame across the columns.
    const DWORD before = view->extendedStyle;
    view->extendedStyle = style;
    view->setSelectionBehavior((style & LVS_EX_FULLROWSELECT) ? QAbstractItemView::SelectRows
                                                              : QAbstractItemView::SelectItems);
    view->setAllColumnsShowFocus((style & LVS_EX_FULLROWSELECT) != 0);
    return before;
}

// ---- CTreeCtrl ----

HTREEITEM CTreeCtrl::InsertItem(const CString& text, HTREEITEM parent, HTREEITEM after) {
    auto* tree = As<ListViewWidget>(this);
    if (!tree)
        return nullptr;
    const QSignalBlocker blocker(tree);
    auto* item = new QTreeWidgetItem;
    item->setText(0, ToQString(text));
    // TVI_ROOT and null both mean the top level. Qt keeps those items on the tree and not under a
    // parent item, hence the two ways to count, search and insert below.
    QTreeWidgetItem* parentItem = (parent == TVI_ROOT || !parent) ? nullptr : ItemOf(parent);
    const int count = parentItem ? parentItem->childCount() : tree->topLevelItemCount();
    int at = count;
    // Behind a sibling at index 1 the new item goes to 2. An `after` that is not a child of this
    // parent is found at -1, and the item goes to the end.
    if (after == TVI_FIRST)
        at = 0;
    else if (after != TVI_LAST && after) {
        const int index = parentItem ? parentItem->indexOfChild(ItemOf(after))
                                     : tree->indexOfTopLevelItem(ItemOf(after));
        at = index < 0 ? count : index + 1;
    }
    if (parentItem)
        parentItem->insertChild(at, item);
    else
        tree->insertTopLevelItem(at, item);
    return HandleOf(item);
}

HTREEITEM CTreeCtrl::InsertItem(const CString& text, int image, int, HTREEITEM parent,
                                HTREEITEM after) {
    const HTREEITEM inserted = InsertItem(text, parent, after);
    auto* tree = As<ListViewWidget>(this);
    if (!inserted || !tree)
        return inserted;
    QTreeWidgetItem* item = ItemOf(inserted);
    // The number is stored even when the tree has no image list, so GetItemImage can return it.
    // The icon is fetched at this moment, so SetImageList has to come before the items.
    item->setData(0, kImageRole, image);
    if (tree->imageList)
        item->setIcon(0, tree->imageList->Icon(image));
    return inserted;
}

CImageList* CTreeCtrl::SetImageList(CImageList* images, int) {
    auto* tree = As<ListViewWidget>(this);
    if (!tree)
        return nullptr;
    auto* before = const_cast<CImageList*>(tree->imageList);
    // The tree keeps a plain pointer, so the list must outlive its use here and remains the
    // caller's to delete, as does the previous one that is returned. Items already inserted keep
    // the icons they have.
    tree->imageList = images;
    if (images)
        tree->setIconSize(QSize(images->GetImageSize().cx, images->GetImageSize().cy));
    return before;
}

int CTreeCtrl::GetItemImage(HTREEITEM item) const {
    if (!item)
        return -1;
    // An item inserted without a picture has no value under this role and gives -1, which keeps it
    // apart from picture 0.
    const QVariant image = ItemOf(item)->data(0, kImageRole);
    return image.isValid() ? image.toInt() : -1;
}

BOOL CTreeCtrl::DeleteAllItems() {
    auto* tree = As<ListViewWidget>(this);
    if (!tree)
        return 0;
    // Unlike CListCtrl::DeleteAllItems, this sends no notification for the items, so data they
    // point to has to be released by the caller beforehand. Handles kept from before are invalid
    // afterwards.
    const QSignalBlocker blocker(tree);
    tree->clear();
    return 1;
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const {
    return item ? FromQString(ItemOf(item)->text(0)) : CString();
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
    if (!item)
        return 0;
    ItemOf(item)->setData(0, kDataRole, QVariant::fromValue<qulonglong>(data));
    return 1;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
    return item ? static_cast<DWORD_PTR>(ItemOf(item)->data(0, kDataRole).toULongLong()) : 0;
}

HTREEITEM CTreeCtrl::GetRootItem() const {
    auto* tree = As<ListViewWidget>(this);
    return tree && tree->topLevelItemCount() > 0 ? HandleOf(tree->topLevelItem(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
    // A null handle stands for the top level, so a walk over the tree can begin with it.
    if (!item)
        return GetRootItem();
    QTreeWidgetItem* node = ItemOf(item);
    return node->childCount() > 0 ? HandleOf(node->child(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
    auto* tree = As<ListViewWidget>(this);
    if (!tree || !item)
        return nullptr;
    // Qt gives a top-level item a null parent, so its siblings are looked up on the tree itself.
    // The last sibling gives null, which ends a loop.
    QTreeWidgetItem* node = ItemOf(item);
    if (QTreeWidgetItem* parent = node->parent()) {
        const int index = parent->indexOfChild(node) + 1;
        return index < parent->childCount() ? HandleOf(parent->child(index)) : nullptr;
    }
    const int index = tree->indexOfTopLevelItem(node) + 1;
    return index < tree->topLevelItemCount() ? HandleOf(tree->topLevelItem(index)) : nullptr;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const {
    return item ? HandleOf(ItemOf(item)->parent()) : nullptr;
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const {
    return item && ItemOf(item)->childCount() > 0 ? 1 : 0;
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
    auto* tree = As<ListViewWidget>(this);
    if (!tree || !item)
        return 0;
    // Expanding by program sends no notification, as on the platform.
    const QSignalBlocker blocker(tree);
    ItemOf(item)->setExpanded(code == TVE_EXPAND);
    return 1;
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const {
    if (!item)
        return 0;
    return (ItemOf(item)->isExpanded() ? TVIS_EXPANDED : 0) & mask;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM item) {
    auto* tree = As<ListViewWidget>(this);
    if (!tree)
        return 0;
    // Signals are not blocked here, unlike in Expand, so a selection made by the program is
    // signalled by the view. Null clears the current item, which GetSelectedItem reads, and then
    // the visible selection too.
    tree->setCurrentItem(item ? ItemOf(item) : nullptr);
    if (!item)
        tree->clearSelection();
    return 1;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const {
    auto* tree = As<ListViewWidget>(this);
    return tree ? HandleOf(tree->currentItem()) : nullptr;
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) {
    auto* tree = As<ListViewWidget>(this);
    if (!tree || !item)
        return 0;
    tree->scrollToItem(ItemOf(item));
    return 1;
}

// ---- CSpinButtonCtrl ----

void CSpinButtonCtrl::SetRange(int lower, int upper) {
    // The bounds are kept in the order given: with 100 and 0 the upper arrow counts down, as Step
    // works out. The position is not moved into the new range until SetPos or Step sets it.
    if (auto* updown = As<UpDownWidget>(this)) {
        updown->lower = lower;
        updown->upper = upper;
    }
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
    lower = upper = 0;
    if (auto* updown = As<UpDownWidget>(this)) {
        lower = updown->lower;
        upper = updown->upper;
    }
}

int CSpinButtonCtrl::SetPos(int position) {
    auto* updown = As<UpDownWidget>(this);
    if (!updown)
        return 0;
    const int before = updown->position;
    // std::clamp needs the lower bound first, so a range given as 100 and 0 is put in order and
    // 120 becomes 100. The result is the stored position from before the call, not a number typed
    // into the buddy.
    updown->position = std::clamp(position, std::min(updown->lower, updown->upper),
                                  std::max(updown->lower, updown->upper));
    updown->WriteBuddy();
    return before;
}

int CSpinButtonCtrl::GetPos() const {
    auto* updown = As<UpDownWidget>(this);
    // The buddy is read first, so a number the user typed counts although no arrow was pressed.
    return updown ? updown->ReadBuddy() : 0;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
    auto* updown = As<UpDownWidget>(this);
    if (!updown)
        return nullptr;
    // The old buddy has to be looked up before SetBuddy replaces it, as it is the return value.
    CWnd* before = BoundWindow(updown->buddy);
    updown->SetBuddy(buddy ? buddy->Widget() : nullptr);
    return before;
}

CWnd* CSpinButtonCtrl::GetBuddy() const {
    auto* updown = As<UpDownWidget>(this);
    return updown ? BoundWindow(updown->buddy) : nullptr;
}

void CSpinButtonCtrl::Step(int delta) {
    // This is the path an arrow press takes, so the range and the writing into the buddy work the
    // same way.
    if (auto* updown = As<UpDownWidget>(this))
        updown->Step(delta);
}

/*
 * Runs a list box on the QListWidget behind the window, and each call looks that widget up afresh
 * through As. Without one, calls do nothing or return LB_ERR, 0 or empty text. Methods that add,
 * remove or select lines block the widget's signals while they work, so its signal handlers do not
 * take a program's change for the user's.
 */
#include "platform/gui/CListBox.h"

#include "platform/gui/ControlSupport.h"
#include "platform/gui/ControlWidgets.h"
#include "platform/gui/QtText.h"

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
    const QSignalBlocker blocker(list);
    // Any negative index appends: in a list of 3 lines, -1 becomes 3. An index equal to the count
    // appends too; a greater one was refused above.
    const int at = index < 0 ? list->count() : index;
    list->insertItem(at, ToQString(text));
    return at;
}

int CListBox::DeleteString(int index) {
    auto* list = As<QListWidget>(this);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    const QSignalBlocker blocker(list);
    // takeItem hands the item over to the caller, so it has to be deleted here or it leaks.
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
    // Asks for the selection, not Qt's current row, which can remain after the selection has been
    // cleared.
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? LB_ERR : list->row(selected.first());
}

int CListBox::SetCurSel(int index) {
    auto* list = As<QListWidget>(this);
    if (!list)
        return LB_ERR;
    const QSignalBlocker blocker(list);
    if (index < 0 || index >= list->count()) {
        list->clearSelection();
        // Clearing with a negative index counts as success; an index past the end clears as well
        // but reports LB_ERR.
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
    return static_cast<DWORD_PTR>(list->item(index)->data(kDataRole).toULongLong());
}

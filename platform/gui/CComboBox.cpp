/*
 * Carries the list box half of a combo box over to a QComboBox, which holds the entries, the
 * selection and the item data; the object keeps no copy. Each method looks the widget up again and
 * returns its failure value when there is none. Methods that change the entries or the selection
 * block the widget's signals meanwhile, so changes made by the program are not reported like a
 * user's choice.
 */
#include "platform/gui/CComboBox.h"

#include "platform/gui/ControlSupport.h"
#include "platform/gui/ControlWidgets.h"
#include "platform/gui/QtText.h"

#include <QSignalBlocker>
#include <algorithm>

namespace {
bool StartsWithNoCase(const QString& text, const QString& prefix) {
    return text.startsWith(prefix, Qt::CaseInsensitive);
}

// The first entry after `start`, continued from the top, that `matches`.
template <class Matches> int FindFrom(int count, int start, Matches matches) {
    // The start entry itself is tried last. With 5 entries and start 3 the order is 4, 0, 1, 2, 3;
    // a start out of range begins at 0.
    if (count <= 0)
        return -1;
    const int first = (start < 0 || start >= count) ? 0 : start + 1;
    for (int step = 0; step < count; ++step) {
        const int index = (first + step) % count;
        if (matches(index))
            return index;
    }
    return -1;
}
} // namespace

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
        // The halving relies on the entries being in order already, so an InsertString at a free
        // position in a sorted list can misplace later additions. Adding "courier" to Arial,
        // Courier, Times goes from low 0, high 3 to low 2, then high 2: index 2, after its equal.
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
    // Blocked for both steps, since insertItem may select an entry by itself and the selection is
    // put back just after. Selected entry 2 becomes 3 when the new one goes in at 1, and stays 2
    // when it goes in at 3.
    const QSignalBlocker blocker(combo);
    const int at = index < 0 ? combo->count() : index;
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
    // The result is the number of entries left, not the index removed.
    const QSignalBlocker blocker(combo);
    combo->removeItem(index);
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
    if (index < 0 || index >= combo->count()) {
        combo->setCurrentIndex(-1);
        // An editable box has its field emptied as well, so that no text stays behind without a
        // selected entry.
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

int CComboBox::FindString(int start, const CString& text) const {
    auto* combo = As<QComboBox>(this);
    if (!combo)
        return CB_ERR;
    const QString prefix = ToQString(text);
    return FindFrom(combo->count(), start,
                    [&](int index) { return StartsWithNoCase(combo->itemText(index), prefix); });
}

int CComboBox::FindStringExact(int start, const CString& text) const {
    auto* combo = As<QComboBox>(this);
    if (!combo)
        return CB_ERR;
    const QString value = ToQString(text);
    return FindFrom(combo->count(), start, [&](int index) {
        return QString::compare(combo->itemText(index), value, Qt::CaseInsensitive) == 0;
    });
}

int CComboBox::SelectString(int start, const CString& text) {
    const int found = FindString(start, text);
    if (found >= 0)
        SetCurSel(found);
    return found;
}

// The value is stored under a role of its own, apart from the entry's text, and widened to
// qulonglong so that GetItemData gets the same type back.
int CComboBox::SetItemData(int index, DWORD_PTR data) {
    auto* combo = As<QComboBox>(this);
    if (!combo || index < 0 || index >= combo->count())
        return CB_ERR;
    combo->setItemData(index, QVariant::fromValue<qulonglong>(data), kDataRole);
    return 0;
}

// 0 stands both for an index out of range and for an entry without data, so callers can't tell
// these from a stored 0.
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
    // The field's height is a member of the widget, which is then resized to its new size hint.
    // The entries share one height, kept as a property of the widget, so which index from 0 up is
    // passed makes no difference.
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
    // Without a height set, the field counts as the widget's height less 6, so a widget 26 high
    // gives 20. Entries fall back to the font's height plus 2, as an unset property reads as 0.
    if (index < 0)
        return combo->fieldHeight > 0 ? combo->fieldHeight : combo->height() - 6;
    const int height = combo->property("lumivexItemHeight").toInt();
    return height > 0 ? height : combo->fontMetrics().height() + 2;
}

BOOL CComboBox::SetEditSel(int start, int end) {
    auto* combo = As<QComboBox>(this);
    QLineEdit* edit = combo ? combo->lineEdit() : nullptr;
    if (!edit)
        return 0;
    const int length = static_cast<int>(edit->text().size());
    if (start < 0) {
        edit->deselect();
        return 1;
    }
    // Qt takes a start and a length, both kept within the text here. With 5 characters, 1 to 3
    // selects 2 characters from 1, and 1 to -1 selects 4; an end before the start gives length 0.
    const int last = end < 0 ? length : std::min(end, length);
    edit->setSelection(std::min(start, length), std::max(0, last - start));
    return 1;
}

void CComboBox::FilterByTyping() {
    if (auto* combo = As<ComboWidget>(this))
        combo->FilterByTyping();
}

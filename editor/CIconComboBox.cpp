/*
 * Fills the icon list and hands each entry's index, place, selected state and text to
 * DrawIconItem.
 */
#include "editor/CIconComboBox.h"

#include "core/IconTable.h"
#include "editor/IconItemPainter.h"

void CIconComboBox::PreSubclassWindow() {
    FilterByTyping();
}

void CIconComboBox::MeasureItem(MEASUREITEMSTRUCT* item) {
    item->itemHeight = kIconItemHeight;
}

void CIconComboBox::DrawItem(DRAWITEMSTRUCT* item) {
    const int entry = static_cast<int>(item->itemID);
    // An itemID outside the list, such as -1 for no entry, gets an empty text instead of a lookup.
    const CString text = entry >= 0 && entry < GetCount() ? GetLBText(entry) : CString();
    DrawIconItem(*item->hDC, entry, item->rcItem, (item->itemState & ODS_SELECTED) != 0, text);
}

void FillIconEntries(CComboBox& combo) {
    combo.AddString(u"(None)");
    for (const IconRow& row : GetIconTable())
        combo.AddString(row.name);
}

// The icon picker: an owner-drawn drop-down list of the Font Awesome icons,
// each entry's glyph drawn before its name. The dialog that uses it fills it
// with FillIconEntries, so that entry k (k >= 1) shows the icon table's row
// k - 1 and entry 0 is "(None)". Typing into the opened list narrows it to
// the icons whose names hold the typed text, so one is found among hundreds.
#pragma once

#include "platform/gui/CComboBox.h"

class CIconComboBox : public CComboBox {
public:
    void PreSubclassWindow() override;
    void MeasureItem(MEASUREITEMSTRUCT* item) override;
    void DrawItem(DRAWITEMSTRUCT* item) override;
};

// Fills `combo` with "(None)" and then every icon name in table order.
void FillIconEntries(CComboBox& combo);

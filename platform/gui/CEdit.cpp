/*
 * Works on the QLineEdit bound to the control; without one, setters do nothing and the cue banner
 * reads as empty.
 */
#include "platform/gui/CEdit.h"

#include "platform/gui/ControlSupport.h"
#include "platform/gui/ControlWidgets.h"
#include "platform/gui/QtText.h"

#include <algorithm>

// Positions past the end are cut to the text length: in "hello", 2 to 99 becomes start 2 and 3
// characters. A negative start removes the selection.
void CEdit::SetSel(int start, int end) {
    auto* edit = As<QLineEdit>(this);
    if (!edit)
        return;
    const int length = static_cast<int>(edit->text().size());
    if (start < 0) {
        edit->deselect();
        return;
    }
    const int last = end < 0 ? length : std::min(end, length);
    edit->setSelection(std::min(start, length), last - std::min(start, length));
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

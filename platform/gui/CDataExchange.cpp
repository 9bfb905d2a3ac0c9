/*
 * Carries values between a dialog's members and its controls, in the direction m_bSaveAndValidate
 * gives. The helpers that move a value first fetch their control through PrepareCtrl or
 * PrepareEditCtrl, which also record the id that Fail later focuses, so preparing has to come
 * before failing. A control that is not found is skipped and the member keeps its value. Fail
 * leaves by an exception, so the helpers after the failing one do not run, while members already
 * saved keep their new values.
 */
#include "platform/gui/CDataExchange.h"

#include "platform/gui/CButton.h"
#include "platform/gui/CComboBox.h"
#include "platform/gui/CEdit.h"
#include "platform/gui/CListBox.h"
#include "platform/gui/CWnd.h"
#include "platform/gui/MessageBox.h"

#include <charconv>
#include <limits>
#include <string>

CWnd* CDataExchange::PrepareCtrl(int id) {
    m_idLastControl = id;
    // Cleared here and set again by PrepareEditCtrl after this call, so the flag always describes
    // the control prepared last.
    m_bEditLastControl = false;
    return m_pDlgWnd ? m_pDlgWnd->GetDlgItem(id) : nullptr;
}

CWnd* CDataExchange::PrepareEditCtrl(int id) {
    CWnd* control = PrepareCtrl(id);
    m_bEditLastControl = true;
    return control;
}

// Focus moves only while saving, but the exception is thrown in either direction and even when the
// control is missing.
void CDataExchange::Fail() {
    if (m_bSaveAndValidate && m_pDlgWnd) {
        if (CWnd* control = m_pDlgWnd->GetDlgItem(m_idLastControl)) {
            control->SetFocus();
            if (m_bEditLastControl)
                static_cast<CEdit*>(control)->SetSel(0, -1);
        }
    }
    throw DataExchangeFailure{};
}

// Trims blanks, takes off one leading plus and leaves the rest to from_chars, which must use up
// every character. " +12 " gives 12, while "12a", "1 2" and a blank text are refused. `value` is
// written only on success.
bool ParseDialogInteger(const CString& text, int& value) {
    std::string digits;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char16_t ch = text[i];
        if (ch > 0x7F)
            return false;
        digits += static_cast<char>(ch);
    }
    const size_t first = digits.find_first_not_of(" \t");
    if (first == std::string::npos)
        return false;
    const size_t last = digits.find_last_not_of(" \t");
    std::string number = digits.substr(first, last - first + 1);
    // from_chars accepts a minus but no plus, so the plus is removed by hand.
    if (!number.empty() && number[0] == '+')
        number.erase(0, 1);
    // Refuses a second sign after the removed plus: "++5" still starts with a plus, and "+-5" has
    // become "-5" although the typed text began with a plus. A plus alone leaves nothing.
    if (number.empty() || number[0] == '+' || (number[0] == '-' && digits[first] == '+'))
        return false;
    // Parsed wider than an int so that 3000000000 is read correctly and then refused by the range
    // test; a number too long even for this type comes back as an error.
    long long parsed = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    if (error != std::errc() || end != number.data() + number.size() ||
        parsed < std::numeric_limits<int>::min() || parsed > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(parsed);
    return true;
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
    CWnd* control = dx->PrepareEditCtrl(id);
    if (!control)
        return;
    if (dx->m_bSaveAndValidate)
        control->GetWindowText(value);
    else
        control->SetWindowText(value);
}

CString WholeNumberRequest(const CString& fieldName) {
    if (fieldName.IsEmpty())
        return u"Please enter a whole number.";
    CString request = fieldName;
    // A label without a colon gets one, so "Line" gives "Line: please enter a whole number."
    if (request.GetAt(request.GetLength() - 1) != u':')
        request += u':';
    return request + u" please enter a whole number.";
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
    CWnd* control = dx->PrepareEditCtrl(id);
    if (!control)
        return;
    if (dx->m_bSaveAndValidate) {
        int parsed = 0;
        if (!ParseDialogInteger(control->GetWindowText(), parsed)) {
            AfxMessageBox(WholeNumberRequest(control->GetAccessibleName()), MB_OK | MB_ICONWARNING);
            // Does not return, so `value` below is assigned only from text that parsed. The
            // message comes first, and the focus goes to the box once it is closed.
            dx->Fail();
        }
        value = parsed;
    } else {
        const std::string text = std::to_string(value);
        control->SetWindowText(CString(std::u16string(text.begin(), text.end())));
    }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
    // The cast is unchecked, here and in the helpers below: the id must belong to a control of the
    // expected kind.
    auto* combo = static_cast<CComboBox*>(dx->PrepareCtrl(id));
    if (!combo)
        return;
    if (dx->m_bSaveAndValidate)
        index = combo->GetCurSel();
    else
        combo->SetCurSel(index);
}

void DDX_CBString(CDataExchange* dx, int id, CString& value) {
    auto* combo = static_cast<CComboBox*>(dx->PrepareCtrl(id));
    if (!combo)
        return;
    // Only the CBS_DROPDOWN type has its text exchanged through the edit field; other types go
    // through the selected entry.
    const bool editable = (combo->GetStyle() & CBS_TYPEMASK) == CBS_DROPDOWN;
    if (dx->m_bSaveAndValidate) {
        if (editable) {
            combo->GetWindowText(value);
        } else {
            const int selected = combo->GetCurSel();
            // With nothing selected the member becomes empty instead of keeping its old text.
            value = selected >= 0 ? combo->GetLBText(selected) : CString();
        }
    } else if (editable) {
        combo->SetWindowText(value);
    } else if (combo->SelectString(-1, value) < 0) {
        // No entry matches, so the selection is cleared; otherwise the previous entry would stay
        // and be saved back as if chosen.
        combo->SetCurSel(-1);
    }
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index) {
    auto* list = static_cast<CListBox*>(dx->PrepareCtrl(id));
    if (!list)
        return;
    if (dx->m_bSaveAndValidate)
        index = list->GetCurSel();
    else
        list->SetCurSel(index);
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
    auto* button = static_cast<CButton*>(dx->PrepareCtrl(id));
    if (!button)
        return;
    if (dx->m_bSaveAndValidate)
        value = button->GetCheck();
    else
        button->SetCheck(value);
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    // Runs in both directions of the exchange; the test makes later exchanges leave an already
    // bound control alone.
    if (!control.HasWindow())
        control.SubclassDlgItem(id, dx->m_pDlgWnd);
}

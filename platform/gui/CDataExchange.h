// Moving values between a dialog's members and its controls. Loading
// (m_bSaveAndValidate false) writes the members into the controls; saving
// reads them back and may fail: the helper tells the user why, focuses the
// control and Fail() ends the exchange, so UpdateData returns FALSE and the
// dialog stays open.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/WindowDefs.h"

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

    // The control with this id, remembered as the one to focus on failure.
    CWnd* PrepareCtrl(int id);
    CWnd* PrepareEditCtrl(int id);
    // Focuses the last prepared control (selecting an edit box's text) and
    // ends the exchange.
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

private:
    int m_idLastControl = 0;
    bool m_bEditLastControl = false;
};

// Thrown by Fail and caught by UpdateData.
struct DataExchangeFailure {};

void DDX_Text(CDataExchange* dx, int id, CString& value);
// An integer as decimal text: blanks around it and a sign are allowed;
// anything else (or a number an int cannot hold) fails with a message that
// names the box by its label (WholeNumberRequest).
void DDX_Text(CDataExchange* dx, int id, int& value);
// "Breakpoint: please enter a whole number." for the box named "Breakpoint:";
// "Please enter a whole number." for a box without a name.
CString WholeNumberRequest(const CString& fieldName);
// The selected entry of a combo box, -1 for none.
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
// The text of a combo box: its edit field, or the selected entry of a
// drop-down list (loading selects the first entry that begins with it).
void DDX_CBString(CDataExchange* dx, int id, CString& value);
// The selected line of a list box, -1 for none.
void DDX_LBIndex(CDataExchange* dx, int id, int& index);
// BST_CHECKED or BST_UNCHECKED.
void DDX_Check(CDataExchange* dx, int id, int& value);
// Binds `control` to the dialog's control `id` on first use.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);

// Parses a whole integer as DDX_Text does; false when the text is not one.
bool ParseDialogInteger(const CString& text, int& value);

// A push button, check box or owner-drawn button of a dialog.
#pragma once

#include "platform/gui/CWnd.h"

class CButton : public CWnd {
public:
    // BST_CHECKED or BST_UNCHECKED.
    int GetCheck() const;
    void SetCheck(int check);
    // Whether the button is drawn pushed (the mouse or Space holds it down).
    bool IsPushed() const;
    // Presses the button as a click does: its parent gets BN_CLICKED.
    void Click();
};

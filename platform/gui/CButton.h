// A push button, check box or owner-drawn button of a dialog.
#pragma once

#include "platform/gui/CWnd.h"

class CButton : public CWnd {
public:
    // BST_CHECKED or BST_UNCHECKED.
    int GetCheck() const;
    void SetCheck(int check);
};

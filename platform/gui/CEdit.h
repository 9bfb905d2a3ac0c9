// A one-line edit box of a dialog.
#pragma once

#include "platform/gui/CWnd.h"

class CEdit : public CWnd {
public:
    // Selects from `start` to `end` (end -1: to the end of the text).
    void SetSel(int start, int end);
    // A hint shown in grey while the box is empty; it is never the box's text.
    BOOL SetCueBanner(const CString& hint);
    CString GetCueBanner() const;
};

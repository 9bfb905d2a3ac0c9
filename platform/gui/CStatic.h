// A label or group box of a dialog; its text is set with SetWindowText.
#pragma once

#include "platform/gui/CWnd.h"

class CStatic : public CWnd {
public:
    // A label made after the dialog's own controls, at `rect` (the parent's
    // client pixels) in the parent's font, bound to this object; the parent
    // window owns it. SS_RIGHT aligns its text to the right, as SS_CENTER
    // centres it; otherwise it is aligned left.
    BOOL Create(const CString& text, DWORD style, const RECT& rect, CWnd* parent, int id = -1);
    // The size its text needs in its font, in pixels.
    SIZE GetIdealSize() const;
};

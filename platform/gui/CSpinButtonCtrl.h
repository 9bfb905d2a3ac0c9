// An up-down control: two arrows that step an integer within a range. Its
// buddy is the control before it in the template (UDS_AUTOBUDDY); with
// UDS_ALIGNRIGHT it stands inside the buddy's right edge, which gives up its
// width; with UDS_SETBUDDYINT it writes the position into the buddy as
// decimal text (no thousands separators) and reads it back before stepping;
// with UDS_ARROWKEYS the Up and Down keys in the buddy step it. It is never a
// tab stop.
#pragma once

#include "platform/gui/CWnd.h"

class CSpinButtonCtrl : public CWnd {
public:
    void SetRange(int lower, int upper);
    int SetPos(int position);
};

/*
 * Sets the range and position of an up-down widget and passes the position on to its buddy.
 */
#include "platform/gui/CSpinButtonCtrl.h"

#include "platform/gui/ControlSupport.h"
#include "platform/gui/ControlWidgets.h"
#include "platform/gui/QtText.h"

#include <algorithm>

void CSpinButtonCtrl::SetRange(int lower, int upper) {
    if (auto* updown = As<UpDownWidget>(this)) {
        updown->lower = lower;
        updown->upper = upper;
    }
}

int CSpinButtonCtrl::SetPos(int position) {
    auto* updown = As<UpDownWidget>(this);
    if (!updown)
        return 0;
    const int before = updown->position;
    // std::clamp needs its bounds in order, so a reversed range such as 100 to 0 is sorted first:
    // 120 becomes 100.
    updown->position = std::clamp(position, std::min(updown->lower, updown->upper),
                                  std::max(updown->lower, updown->upper));
    updown->WriteBuddy();
    return before;
}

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

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
    lower = upper = 0;
    if (auto* updown = As<UpDownWidget>(this)) {
        lower = updown->lower;
        upper = updown->upper;
    }
}

int CSpinButtonCtrl::SetPos(int position) {
    auto* updown = As<UpDownWidget>(this);
    if (!updown)
        return 0;
    const int before = updown->position;
    updown->position = std::clamp(position, std::min(updown->lower, updown->upper),
                                  std::max(updown->lower, updown->upper));
    updown->WriteBuddy();
    return before;
}

int CSpinButtonCtrl::GetPos() const {
    auto* updown = As<UpDownWidget>(this);
    return updown ? updown->ReadBuddy() : 0;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
    auto* updown = As<UpDownWidget>(this);
    if (!updown)
        return nullptr;
    CWnd* before = BoundWindow(updown->buddy);
    updown->SetBuddy(buddy ? buddy->Widget() : nullptr);
    return before;
}

CWnd* CSpinButtonCtrl::GetBuddy() const {
    auto* updown = As<UpDownWidget>(this);
    return updown ? BoundWindow(updown->buddy) : nullptr;
}

void CSpinButtonCtrl::Step(int delta) {
    if (auto* updown = As<UpDownWidget>(this))
        updown->Step(delta);
}

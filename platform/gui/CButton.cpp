/*
 * Reads and sets the check mark through the Qt button behind the object; without one, GetCheck
 * answers BST_UNCHECKED and SetCheck does nothing.
 */
#include "platform/gui/CButton.h"

#include "platform/gui/ControlSupport.h"
#include "platform/gui/ControlWidgets.h"
#include "platform/gui/QtText.h"

int CButton::GetCheck() const {
    auto* button = As<QAbstractButton>(this);
    return button && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int check) {
    if (auto* button = As<QAbstractButton>(this))
        button->setChecked(check == BST_CHECKED);
}

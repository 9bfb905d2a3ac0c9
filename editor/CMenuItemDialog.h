// The menu item link dialog: the text, icon, link and target of one drop-down
// item. Its rules live in CMenuItemLinkModel, whose members are the dialog's
// fields; the dialog moves them to and from its controls.
#pragma once

#include "editor/CHistoryComboBox.h"
#include "editor/CIconComboBox.h"
#include "editor/MenuItemLinkModel.h"
#include "platform/gui/CComboBox.h"
#include "platform/gui/CDialog.h"

#include <span>

class CMenuItemDialog : public CDialog, public CMenuItemLinkModel {
public:
    explicit CMenuItemDialog(CWnd* parent = nullptr);

    // 1: "Add Menu Item"; 0: "Edit Menu Item".
    int m_bAddMode = 1;
    CString m_strIcon;

    CIconComboBox m_comboIcon;
    CHistoryComboBox m_comboURL;
    CComboBox m_comboBookmark;
    CComboBox m_comboTarget;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;

    // The handlers, by control id and notification code.
    static std::span<const NotificationEntry<CMenuItemDialog>> Notifications();

protected:
    bool OnNotification(int id, UINT code, NMHDR* header, LRESULT* result) override;

private:
    void OnChangeText();
    void OnChangeKind();
    void OnKindChosen();
    void OnUrlFocus();
    void OnEditUrl();
    void OnChangeTarget();
    void OnChangeBookmark();
    void OnChangeSpecialPage();
    void OnChangeIcon();
    void OnSelect();
    void OnBrowse();

    void UpdateOkButton();
    // Shows, hides, enables and labels the controls as the model says.
    void ShowControls();
    void MoveFocus();
    void ShowBookmarks();

    // Set while the members are written into the controls, whose change
    // notifications must not read them back half written.
    bool m_bLoading = false;
};

// The button editor: the caption, icon and active flag of one button and the
// list of its drop-down items, each edited in the menu item link dialog. The
// rows and their actions live in CButtonItemRows; the list control shows them.
#pragma once

#include "core/MenuItem.h"
#include "editor/ButtonItemRows.h"
#include "editor/CIconComboBox.h"
#include "platform/gui/CDialog.h"
#include "platform/gui/CListCtrl.h"

#include <span>

class CSiteTree;

class CButtonDialog : public CDialog {
public:
    explicit CButtonDialog(CWnd* parent = nullptr);

    // 1: "Add Button"; 0: "Edit Button".
    int m_bAddMode = 1;
    CSiteTree* m_pSiteTree = nullptr;
    CString m_strIcon;
    CString m_strText;
    int m_bActive = 0;
    CMenuItemArray m_aItems;

    CIconComboBox m_comboIcon;
    CListCtrl m_listItems;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;

    const CButtonItemRows& Rows() const { return m_rows; }

    // The handlers, by control id and notification code.
    static std::span<const NotificationEntry<CButtonDialog>> Notifications();

protected:
    bool OnNotification(int id, UINT code, NMHDR* header, LRESULT* result) override;

private:
    void OnAdd();
    void OnEdit();
    void OnDblClkItems(NMHDR* header, LRESULT* result);
    // The user selected another row, or none.
    void OnItemChanged(NMHDR* header, LRESULT* result);
    // Enables Edit and Remove while a row is selected, Move Up unless it is
    // the first row and Move Down unless it is the last.
    void UpdateSelectionButtons();
    void OnRemove();
    void OnRemoveAll();
    void OnMoveUp();
    void OnMoveDown();
    // An item dragged to another row moves as Move Up or Move Down would.
    void OnDropItem(NMHDR* header, LRESULT* result);
    void OnChangeIcon();

    // Each column as wide as its widest text or its heading, the last one
    // also filling what is left of the list's width; again after every Add
    // and Edit, so that new texts read whole.
    void AutoSizeColumns();
    void ShowRow(int row);
    // Takes the list's selected row into the rows' selection.
    void ReadSelection();
    void SelectRow(int row);

    CButtonItemRows m_rows;
};

// The General page: the bar's buttons, one list line per button, with Add,
// Edit, Remove, Copy, Paste, Move Up and Move Down. It works on its own copy
// of the buttons; the sheet's OK writes them back.
#pragma once

#include "core/MenuItem.h"
#include "core/SiteTree.h"
#include "platform/gui/CListBox.h"
#include "platform/gui/CPropertyPage.h"

#include <span>

class CGeneralPage : public CPropertyPage {
public:
    CGeneralPage();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // Enables Paste while the clipboard offers the menu data format.
    void UpdatePasteButton();
    // Enables Edit and Remove while a line is selected, Move Up unless it is
    // the first line and Move Down unless it is the last.
    void UpdateSelectionButtons();

    CListBox m_listButtons;
    CMenuItemArray m_aButtons;
    CSiteTree* m_pSiteTree = nullptr;

    // The handlers, by control id and notification code.
    static std::span<const NotificationEntry<CGeneralPage>> Notifications();

protected:
    bool OnNotification(int id, UINT code, NMHDR* header, LRESULT* result) override;

private:
    void OnAdd();
    void OnEdit();
    void OnRemove();
    void OnCopy();
    void OnPaste();
    void OnMoveUp();
    void OnMoveDown();
    // A button dragged to another line moves as Move Up or Move Down, pressed
    // until it is there, would move it.
    void OnDropButton(NMHDR* header, LRESULT* result);
};

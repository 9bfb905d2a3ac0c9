/*
 * Edits an array of buttons through a list box that shows their captions. Line i of the list
 * stands for m_aButtons[i], so each handler changes both in the same way, and the list must keep
 * the order in which lines are inserted. A handler that changes the lines or the selection ends by
 * refreshing the buttons that depend on them. Adding and editing go through CButtonDialog, which
 * works on copies, so a cancelled dialog changes nothing.
 */
#include "editor/CGeneralPage.h"

#include "core/MenuBarItem.h"
#include "editor/CButtonDialog.h"
#include "editor/HelpFile.h"
#include "editor/ListButtons.h"
#include "editor/MenuDataClipboard.h"
#include "platform/base/CArchive.h"
#include "platform/gui/CDataExchange.h"
#include "platform/gui/MessageBox.h"
#include "resources/ControlIds.h"
#include "resources/DialogTemplates.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Id = GeneralPageControl;

CGeneralPage::CGeneralPage() : CPropertyPage(ModuleDialogTemplate(kGeneralPageTemplateId)) {
    m_psp.dwFlags |= PSP_HASHELP;
}

void CGeneralPage::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, Id::kButtonList, m_listButtons);
}

BOOL CGeneralPage::OnInitDialog() {
    // The base call comes first because it runs the data exchange that binds m_listButtons.
    // m_aButtons must be filled before the page opens, as the lines are made from it here.
    CPropertyPage::OnInitDialog();
    // No label stands before the list; screen readers read it by what it holds.
    m_listButtons.SetAccessibleName(u"Buttons");
    for (int i = 0; i < m_aButtons.GetSize(); ++i)
        m_listButtons.AddString(m_aButtons[i].m_strText);
    m_listButtons.SetCurSel(0);
    m_listButtons.AllowDragToReorder();
    UpdatePasteButton();
    UpdateSelectionButtons();
    return 1;
}

std::span<const NotificationEntry<CGeneralPage>> CGeneralPage::Notifications() {
    static constexpr NotificationEntry<CGeneralPage> kNotifications[] = {
        OnCommandEntry(Id::kAdd, BN_CLICKED, &CGeneralPage::OnAdd),
        OnCommandEntry(Id::kEdit, BN_CLICKED, &CGeneralPage::OnEdit),
        OnCommandEntry(Id::kRemove, BN_CLICKED, &CGeneralPage::OnRemove),
        OnCommandEntry(Id::kCopy, BN_CLICKED, &CGeneralPage::OnCopy),
        OnCommandEntry(Id::kPaste, BN_CLICKED, &CGeneralPage::OnPaste),
        OnCommandEntry(Id::kMoveUp, BN_CLICKED, &CGeneralPage::OnMoveUp),
        OnCommandEntry(Id::kMoveDown, BN_CLICKED, &CGeneralPage::OnMoveDown),
        OnCommandEntry(Id::kButtonList, LBN_DBLCLK, &CGeneralPage::OnEdit),
        OnCommandEntry(Id::kButtonList, LBN_SELCHANGE, &CGeneralPage::UpdateSelectionButtons),
        OnNotifyEntry(Id::kButtonList, NM_ROWDROPPED, &CGeneralPage::OnDropButton),
    };
    return kNotifications;
}

bool CGeneralPage::OnNotification(int id, UINT code, NMHDR* header, LRESULT* result) {
    return DispatchNotification(*this, Notifications(), id, code, header, result);
}

BOOL CGeneralPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    OpenHelpFileOnHelpNotification(lParam);
    return CPropertyPage::OnNotify(wParam, lParam, result);
}

void CGeneralPage::UpdatePasteButton() {
    if (CWnd* paste = GetDlgItem(Id::kPaste))
        paste->EnableWindow(IsMenuDataAvailable());
}

void CGeneralPage::UpdateSelectionButtons() {
    const int selected = m_listButtons.GetCurSel();
    const int count = m_listButtons.GetCount();
    const bool any = selected >= 0 && selected < count;
    const std::pair<int, bool> states[] = {
        {Id::kEdit, any},
        {Id::kRemove, any},
        {Id::kMoveUp, any && selected > 0},
        {Id::kMoveDown, any && selected < count - 1},
    };
    EnableListButtons(*this, states, m_listButtons);
}

void CGeneralPage::OnAdd() {
    CButtonDialog dialog(this);
    dialog.m_pSiteTree = m_pSiteTree;
    dialog.m_strText = u"Button";
    if (dialog.DoModal() != IDOK)
        return;
    // A new button links through its items only; its own link and target stay empty.
    CMenuItem button;
    button.m_strText = dialog.m_strText;
    button.m_strIcon = dialog.m_strIcon;
    button.m_bActive = dialog.m_bActive;
    button.m_aItems = dialog.m_aItems;
    m_aButtons.Add(std::move(button));
    // AddString returns the new line's index, so the added button becomes the selected one.
    m_listButtons.SetCurSel(m_listButtons.AddString(dialog.m_strText));
    UpdateSelectionButtons();
}

void CGeneralPage::OnEdit() {
    const int selected = m_listButtons.GetCurSel();
    if (selected < 0 || selected >= m_aButtons.GetSize())
        return;
    CMenuItem& button = m_aButtons[selected];
    CButtonDialog dialog(this);
    dialog.m_bAddMode = 0;
    dialog.m_pSiteTree = m_pSiteTree;
    dialog.m_strText = button.m_strText;
    dialog.m_strIcon = button.m_strIcon;
    dialog.m_bActive = button.m_bActive;
    dialog.m_aItems = button.m_aItems;
    if (dialog.DoModal() != IDOK)
        return;
    // The caption is changed by replacing the line: the deletion moves later lines up and the
    // insertion at the same index moves them back.
    m_listButtons.DeleteString(selected);
    m_listButtons.InsertString(selected, dialog.m_strText);
    // The button's own link and target are not the editor's to change.
    button.m_strText = dialog.m_strText;
    button.m_strIcon = dialog.m_strIcon;
    button.m_bActive = dialog.m_bActive;
    button.m_aItems = dialog.m_aItems;
    // Nothing is selected after an edit, so Edit, Remove and the move buttons stay disabled until
    // a line is chosen again.
    m_listButtons.SetCurSel(-1);
    UpdateSelectionButtons();
}

void CGeneralPage::OnRemove() {
    const int selected = m_listButtons.GetCurSel();
    if (selected < 0 || selected >= m_aButtons.GetSize())
        return;
    m_listButtons.DeleteString(selected);
    m_aButtons.RemoveAt(selected);
    // The line that moved into the removed one's place, or the new last line,
    // so that Remove pressed again removes the next.
    m_listButtons.SetCurSel(std::min(selected, m_listButtons.GetCount() - 1));
    UpdateSelectionButtons();
}

void CGeneralPage::OnMoveUp() {
    const int selected = m_listButtons.GetCurSel();
    if (selected <= 0 || selected >= m_aButtons.GetSize())
        return;
    std::swap(m_aButtons[selected - 1], m_aButtons[selected]);
    m_listButtons.DeleteString(selected - 1);
    m_listButtons.InsertString(selected, m_aButtons[selected].m_strText);
    m_listButtons.SetCurSel(selected - 1);
    UpdateSelectionButtons();
}

void CGeneralPage::OnMoveDown() {
    const int selected = m_listButtons.GetCurSel();
    if (selected < 0 || selected >= m_listButtons.GetCount() - 1 ||
        selected + 1 >= m_aButtons.GetSize())
        return;
    std::swap(m_aButtons[selected], m_aButtons[selected + 1]);
    m_listButtons.DeleteString(selected + 1);
    m_listButtons.InsertString(selected, m_aButtons[selected].m_strText);
    m_listButtons.SetCurSel(selected + 1);
    UpdateSelectionButtons();
}

void CGeneralPage::OnDropButton(NMHDR* header, LRESULT*) {
    const auto* drop = reinterpret_cast<const NMROWDROP*>(header);
    // The move handlers act on the selected line, so the dragged one must be selected first. Each
    // step takes the selection along, which lets the loops repeat them.
    m_listButtons.SetCurSel(drop->iFrom);
    UpdateSelectionButtons();
    // From 3 to 1 this runs for 3 and 2, two moves up, and the second loop does not run. A drop on
    // its own line runs neither.
    for (int at = drop->iFrom; at > drop->iTo; --at)
        OnMoveUp();
    for (int at = drop->iFrom; at < drop->iTo; ++at)
        OnMoveDown();
}

void CGeneralPage::OnCopy() {
    // The whole list is copied, whatever is selected.
    CMenuBarItemArray data;
    for (int i = 0; i < m_aButtons.GetSize(); ++i)
        data.Add(CMenuBarItem::FromMenuItem(m_aButtons[i]));
    CopyMenuData(data);
    // The clipboard has just changed, so Paste may now be available.
    UpdatePasteButton();
}

void CGeneralPage::OnPaste() {
    // The data is read into a local array first, so that the page's buttons are replaced only
    // after the read has succeeded.
    CMenuBarItemArray data;
    try {
        if (!PasteMenuData(data))
            return;
    } catch (const CArchiveException&) {
        // The platform's standard report of damaged data; the list was not touched.
        AfxMessageBox(u"Unexpected file format.", MB_OK | MB_ICONERROR);
        return;
    }
    // Pasting replaces the present buttons; it does not add to them.
    m_listButtons.ResetContent();
    m_aButtons.RemoveAll();
    for (int i = 0; i < data.GetSize(); ++i) {
        m_aButtons.Add(data[i].ToMenuItem());
        m_listButtons.AddString(data[i].m_strText);
    }
    // If the data held no buttons, the count is 0 and the update below disables the selection
    // buttons.
    m_listButtons.SetCurSel(0);
    UpdateSelectionButtons();
}

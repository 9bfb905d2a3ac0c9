/*
 * Runs the dialog that edits one button: its text, icon, active flag and list of drop-down items.
 * The items are edited in m_rows, and the list control mirrors it row for row, so an index means
 * the same item in both. Handlers first take the selection from the list with ReadSelection, then
 * change m_rows, then bring the list and the buttons into line. m_aItems is read when the dialog
 * opens and written back in OnOK, so leaving by Cancel keeps the old items.
 */
#include "editor/CButtonDialog.h"

#include "editor/CMenuItemDialog.h"
#include "editor/ListButtons.h"
#include "platform/gui/CComboBox.h"
#include "platform/gui/CDataExchange.h"
#include "resources/ControlIds.h"
#include "resources/DialogTemplates.h"

#include <utility>

namespace Id = ButtonDialogControl;

// The table is static because the returned span only points at it and outlives this call.
std::span<const NotificationEntry<CButtonDialog>> CButtonDialog::Notifications() {
    static constexpr NotificationEntry<CButtonDialog> kNotifications[] = {
        OnCommandEntry(Id::kAdd, BN_CLICKED, &CButtonDialog::OnAdd),
        OnCommandEntry(Id::kEdit, BN_CLICKED, &CButtonDialog::OnEdit),
        OnNotifyEntry(Id::kItems, NM_DBLCLK, &CButtonDialog::OnDblClkItems),
        OnNotifyEntry(Id::kItems, LVN_ITEMCHANGED, &CButtonDialog::OnItemChanged),
        OnCommandEntry(Id::kRemove, BN_CLICKED, &CButtonDialog::OnRemove),
        OnCommandEntry(Id::kRemoveAll, BN_CLICKED, &CButtonDialog::OnRemoveAll),
        OnCommandEntry(Id::kMoveUp, BN_CLICKED, &CButtonDialog::OnMoveUp),
        OnCommandEntry(Id::kMoveDown, BN_CLICKED, &CButtonDialog::OnMoveDown),
        OnNotifyEntry(Id::kItems, NM_ROWDROPPED, &CButtonDialog::OnDropItem),
        OnCommandEntry(Id::kIcon, CBN_SELCHANGE, &CButtonDialog::OnChangeIcon),
    };
    return kNotifications;
}

CButtonDialog::CButtonDialog(CWnd* parent)
    : CDialog(ModuleDialogTemplate(kButtonDialogTemplateId), parent) {}

bool CButtonDialog::OnNotification(int id, UINT code, NMHDR* header, LRESULT* result) {
    return DispatchNotification<CButtonDialog>(*this, Notifications(), id, code, header, result);
}

void CButtonDialog::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, Id::kIcon, m_comboIcon);
    DDX_Control(dx, Id::kItems, m_listItems);
    DDX_Text(dx, Id::kButtonText, m_strText);
    DDX_Check(dx, Id::kActive, m_bActive);
}

BOOL CButtonDialog::OnInitDialog() {
    // The base class goes first, since the code below needs the list and the combo box that
    // DoDataExchange binds.
    CDialog::OnInitDialog();
    if (!m_bAddMode)
        SetWindowText(u"Edit Button");
    // No label stands before the list; screen readers read it by what it holds.
    m_listItems.SetAccessibleName(u"Items");
    m_listItems.InsertColumn(0, u"Text", LVCFMT_LEFT);
    m_listItems.InsertColumn(1, u"URL", LVCFMT_LEFT);
    m_rows.Load(m_aItems);
    for (int row = 0; row < m_rows.GetCount(); ++row) {
        m_listItems.InsertItem(row, m_rows.GetItem(row).m_strText);
        ShowRow(row);
    }
    m_listItems.SetExtendedStyle(m_listItems.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    m_listItems.AllowDragToReorder();
    AutoSizeColumns();
    UpdateSelectionButtons();

    // Index -1 addresses the combo box's closed selection field, not an entry; its height is taken
    // from the reference combo box so that both match.
    const auto& reference = *static_cast<CComboBox*>(GetDlgItem(Id::kIconHeightReference));
    m_comboIcon.SetItemHeight(-1, static_cast<UINT>(reference.GetItemHeight(-1)));
    m_comboIcon.SetRedraw(0);
    FillIconEntries(m_comboIcon);
    m_comboIcon.SetRedraw(1);
    // An empty icon name, or one the combo box does not find, shows entry 0, the entry
    // OnChangeIcon treats as no icon.
    if (m_strIcon.IsEmpty() || m_comboIcon.SelectString(0, m_strIcon) == CB_ERR)
        m_comboIcon.SetCurSel(0);
    return 1;
}

// A fitting width can be read only after it is applied, so each column is sized to its content,
// then to its header, and then to the final width. With content 40 and header 25 the column ends
// at 40. Redraw is off so that the trial widths do not flicker.
void CButtonDialog::AutoSizeColumns() {
    m_listItems.SetRedraw(0);
    for (int column = 0; column < 2; ++column) {
        m_listItems.SetColumnWidth(column, LVSCW_AUTOSIZE);
        const int content = m_listItems.GetColumnWidth(column);
        m_listItems.SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
        const int header = m_listItems.GetColumnWidth(column);
        m_listItems.SetColumnWidth(column, AutoSizedColumnWidth(content, header));
    }
    m_listItems.SetRedraw(1);
}

void CButtonDialog::ShowRow(int row) {
    const CMenuItem& item = m_rows.GetItem(row);
    m_listItems.SetItemText(row, 0, item.m_strText);
    m_listItems.SetItemText(row, 1, item.m_strURL);
    // The list holds the address of the item m_rows owns, so a row whose item changes places must
    // be shown again to refresh this pointer as well as the texts.
    m_listItems.SetItemData(row, reinterpret_cast<DWORD_PTR>(&item));
}

// GetNextItem gives -1 when nothing is selected, and Select keeps that as no selection.
void CButtonDialog::ReadSelection() {
    m_rows.Select(m_listItems.GetNextItem(-1, LVNI_SELECTED));
}

void CButtonDialog::SelectRow(int row) {
    m_listItems.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_listItems.EnsureVisible(row, 0);
}

void CButtonDialog::UpdateSelectionButtons() {
    // The list may tell of its selection while the dialog's windows go.
    if (!m_listItems.HasWindow())
        return;
    ReadSelection();
    const bool any = m_rows.GetSelected() >= 0;
    // With three rows and row 0 selected, Move Up is off and Move Down is on; with a single row
    // both are off.
    const std::pair<int, bool> states[] = {
        {Id::kEdit, any},
        {Id::kRemove, any},
        {Id::kMoveUp, m_rows.CanMoveUp()},
        {Id::kMoveDown, m_rows.CanMoveDown()},
    };
    EnableListButtons(*this, states, m_listItems);
}

void CButtonDialog::OnItemChanged(NMHDR*, LRESULT*) {
    UpdateSelectionButtons();
}

void CButtonDialog::OnAdd() {
    CMenuItemDialog dialog(this);
    dialog.m_pSiteTree = m_pSiteTree;
    dialog.m_strText = u"Link";
    if (dialog.DoModal() != IDOK)
        return;
    // Append adds at the end and returns that index, so inserting the list row at the same place
    // keeps both sides parallel.
    const int row =
        m_rows.Append(dialog.m_strText, dialog.m_strURL, dialog.m_strTarget, dialog.m_strIcon);
    m_listItems.InsertItem(row, dialog.m_strText);
    ShowRow(row);
    AutoSizeColumns();
}

void CButtonDialog::OnEdit() {
    ReadSelection();
    const int row = m_rows.GetSelected();
    // A double-click also leads here, possibly with no row selected.
    if (row < 0)
        return;
    const CMenuItem& item = m_rows.GetItem(row);
    CMenuItemDialog dialog(this);
    dialog.m_bAddMode = 0;
    dialog.m_pSiteTree = m_pSiteTree;
    dialog.m_strText = item.m_strText;
    dialog.m_strURL = item.m_strURL;
    dialog.m_strTarget = item.m_strTarget;
    dialog.m_strIcon = item.m_strIcon;
    if (dialog.DoModal() != IDOK)
        return;
    // The row keeps its item object and only the fields change, so the address stored in the list
    // stays valid.
    m_rows.EditSelected(dialog.m_strText, dialog.m_strURL, dialog.m_strTarget, dialog.m_strIcon);
    ShowRow(row);
    AutoSizeColumns();
}

void CButtonDialog::OnDblClkItems(NMHDR*, LRESULT*) {
    OnEdit();
}

void CButtonDialog::OnRemove() {
    ReadSelection();
    // Taken before RemoveSelected, which may change the selected index: the list must delete the
    // old row. Removing row 2 of three deletes list row 2 and then selects row 1.
    const int row = m_rows.GetSelected();
    if (!m_rows.RemoveSelected())
        return;
    m_listItems.DeleteItem(row);
    if (m_rows.GetSelected() >= 0)
        SelectRow(m_rows.GetSelected());
    UpdateSelectionButtons();
}

void CButtonDialog::OnRemoveAll() {
    m_rows.RemoveAll();
    m_listItems.DeleteAllItems();
    UpdateSelectionButtons();
}

void CButtonDialog::OnMoveUp() {
    ReadSelection();
    const int row = m_rows.GetSelected();
    if (!m_rows.MoveSelectedUp())
        return;
    // The list rows stay where they are; the two swapped items are written into them anew. Moving
    // row 2 up rewrites rows 1 and 2 and selects row 1, so the selection follows the item.
    ShowRow(row - 1);
    ShowRow(row);
    SelectRow(row - 1);
    UpdateSelectionButtons();
}

void CButtonDialog::OnMoveDown() {
    ReadSelection();
    const int row = m_rows.GetSelected();
    if (!m_rows.MoveSelectedDown())
        return;
    ShowRow(row);
    ShowRow(row + 1);
    SelectRow(row + 1);
    UpdateSelectionButtons();
}

void CButtonDialog::OnDropItem(NMHDR* header, LRESULT*) {
    const auto* drop = reinterpret_cast<const NMROWDROP*>(header);
    SelectRow(drop->iFrom);
    UpdateSelectionButtons();
    // The drop is replayed as single steps, each relying on the one before to leave the moved row
    // selected. From 4 to 1 this is three moves up, through 3 and 2; from 1 to 3 it is two moves
    // down. Equal positions run neither loop.
    for (int at = drop->iFrom; at > drop->iTo; --at)
        OnMoveUp();
    for (int at = drop->iFrom; at < drop->iTo; ++at)
        OnMoveDown();
}

void CButtonDialog::OnChangeIcon() {
    const int selected = m_comboIcon.GetCurSel();
    // Entry 0 and the -1 for no selection both give an empty icon name.
    m_strIcon = selected > 0 ? m_comboIcon.GetLBText(selected) : CString();
}

void CButtonDialog::OnOK() {
    // The rows replace the button's items before the base class ends the dialog, so the caller
    // finds the new list once DoModal returns.
    m_aItems = m_rows.BuildItems();
    CDialog::OnOK();
}

/*
 * Carries the link model's fields to and from the dialog's controls. A typical handler reads the
 * controls into the members with UpdateData(1), lets a model method apply the change, and writes
 * the result back with UpdateData(0); a new kind or target also calls ShowControls, since it can
 * change which controls are usable. The icon's name stays outside this exchange and is kept by its
 * own handler. Writing back can raise change notifications, which OnNotification drops until the
 * exchange ends.
 */
#include "editor/CMenuItemDialog.h"

#include "editor/CSelectPageDialog.h"
#include "platform/gui/CDataExchange.h"
#include "platform/gui/CEdit.h"
#include "platform/gui/CFileDialog.h"
#include "platform/gui/CStatic.h"
#include "resources/ControlIds.h"
#include "resources/DialogTemplates.h"

namespace Id = MenuItemDialogControl;

std::span<const NotificationEntry<CMenuItemDialog>> CMenuItemDialog::Notifications() {
    static constexpr NotificationEntry<CMenuItemDialog> kNotifications[] = {
        OnCommandEntry(Id::kText, EN_CHANGE, &CMenuItemDialog::OnChangeText),
        OnCommandEntry(Id::kLinkTo, CBN_SELCHANGE, &CMenuItemDialog::OnChangeKind),
        OnCommandEntry(Id::kLinkTo, CBN_SELENDOK, &CMenuItemDialog::OnKindChosen),
        OnCommandEntry(Id::kUrl, CBN_SETFOCUS, &CMenuItemDialog::OnUrlFocus),
        OnCommandEntry(Id::kUrl, CBN_EDITCHANGE, &CMenuItemDialog::OnEditUrl),
        OnCommandEntry(Id::kTarget, CBN_SELCHANGE, &CMenuItemDialog::OnChangeTarget),
        OnCommandEntry(Id::kBookmark, CBN_SELCHANGE, &CMenuItemDialog::OnChangeBookmark),
        OnCommandEntry(Id::kSpecialPage, CBN_SELCHANGE, &CMenuItemDialog::OnChangeSpecialPage),
        OnCommandEntry(Id::kIcon, CBN_SELCHANGE, &CMenuItemDialog::OnChangeIcon),
        OnCommandEntry(Id::kSelect, BN_CLICKED, &CMenuItemDialog::OnSelect),
        OnCommandEntry(Id::kBrowse, BN_CLICKED, &CMenuItemDialog::OnBrowse),
    };
    return kNotifications;
}

CMenuItemDialog::CMenuItemDialog(CWnd* parent)
    : CDialog(ModuleDialogTemplate(kMenuItemDialogTemplateId), parent) {}

bool CMenuItemDialog::OnNotification(int id, UINT code, NMHDR* header, LRESULT* result) {
    if (m_bLoading)
        return false;
    return DispatchNotification<CMenuItemDialog>(*this, Notifications(), id, code, header, result);
}

void CMenuItemDialog::DoDataExchange(CDataExchange* dx) {
    const bool loading = !dx->m_bSaveAndValidate;
    m_bLoading = loading;
    // The members must be attached to their controls before the bookmark code at the end uses
    // them, on a save as well as on a load.
    DDX_Control(dx, Id::kIcon, m_comboIcon);
    DDX_Control(dx, Id::kBookmark, m_comboBookmark);
    DDX_Text(dx, Id::kText, m_strText);
    // The page field only shows the chosen page, and Select... alone changes
    // it; without a page it is empty, with the hint in grey, so that the hint
    // cannot be copied or read as the page.
    if (loading) {
        auto* pageField = static_cast<CEdit*>(dx->PrepareEditCtrl(Id::kPageName));
        if (pageField)
            pageField->SetWindowText(m_strPageName == kNoPageChosen ? CString() : m_strPageName);
    }
    DDX_CBString(dx, Id::kValue, m_strTarget);
    DDX_CBString(dx, Id::kUrl, m_strURL);
    DDX_CBIndex(dx, Id::kLinkTo, m_nLinkKind);
    DDX_Control(dx, Id::kUrl, m_comboURL);
    DDX_Control(dx, Id::kTarget, m_comboTarget);
    DDX_CBIndex(dx, Id::kTarget, m_nTargetKind);
    DDX_Text(dx, Id::kFileName, m_strFileName);
    DDX_CBIndex(dx, Id::kSpecialPage, m_nSpecialPage);
    // The bookmark list shows the model's list; its entries are found by text,
    // so the list's own sorting cannot shift them.
    if (loading) {
        ShowBookmarks();
    } else {
        const int selected = m_comboBookmark.GetCurSel();
        // No selection, or a text the model does not hold, leaves -1. The loop runs to its end, so
        // the last of several equal names wins: with "top", "faq", "top", choosing "top" gives 2.
        m_nBookmark = -1;
        if (selected >= 0) {
            const CString name = m_comboBookmark.GetLBText(selected);
            for (std::size_t i = 0; i < m_aBookmarks.size(); ++i) {
                if (m_aBookmarks[i] == name)
                    m_nBookmark = static_cast<int>(i);
            }
        }
    }
    m_bLoading = false;
}

// Refills the list only if its entries differ from the model's in text, number or order, so an
// ordinary write-back does not rebuild it. A non-negative m_nBookmark must be a valid index into
// m_aBookmarks.
void CMenuItemDialog::ShowBookmarks() {
    bool same = m_comboBookmark.GetCount() == static_cast<int>(m_aBookmarks.size());
    for (int i = 0; same && i < m_comboBookmark.GetCount(); ++i)
        same = m_comboBookmark.GetLBText(i) == m_aBookmarks[static_cast<std::size_t>(i)];
    if (!same) {
        m_comboBookmark.ResetContent();
        for (const CString& name : m_aBookmarks)
            m_comboBookmark.AddString(name);
    }
    if (m_nBookmark < 0) {
        m_comboBookmark.SetCurSel(-1);
        return;
    }
    // Searching from -1 starts at the first entry. The position found can differ from m_nBookmark
    // when the control sorts its entries.
    m_comboBookmark.SetCurSel(
        m_comboBookmark.FindStringExact(-1, m_aBookmarks[static_cast<std::size_t>(m_nBookmark)]));
}

BOOL CMenuItemDialog::OnInitDialog() {
    // The base call runs the first data exchange, which attaches the combo box members used below.
    CDialog::OnInitDialog();
    // The template fills the kind list.
    auto& kinds = *static_cast<CComboBox*>(GetDlgItem(Id::kLinkTo));
    static_cast<CEdit*>(GetDlgItem(Id::kPageName))->SetCueBanner(kNoPageChosen);
    m_comboURL.LoadHistory(u"URL_History");
    // Comes before UpdateData(0), so the controls show the members as Open leaves them.
    Open();
    if (!m_bAddMode)
        SetWindowText(u"Edit Menu Item");

    // Index -1 means the closed box's own field, not the list entries. It takes the kind list's
    // height so that the owner-drawn box matches it.
    m_comboIcon.SetItemHeight(-1, kinds.GetItemHeight(-1));
    m_comboIcon.SetRedraw(0);
    FillIconEntries(m_comboIcon);
    m_comboIcon.SetRedraw(1);
    // An empty or unknown name shows "(None)". An unknown name still stays in m_strIcon until the
    // user picks an entry, because OnChangeIcon alone replaces it here.
    if (m_strIcon.IsEmpty() || m_comboIcon.SelectString(0, m_strIcon) == CB_ERR)
        m_comboIcon.SetCurSel(0);

    UpdateData(0);
    ShowControls();
    // Must follow UpdateData(0): it reads the controls back into the members, and controls not yet
    // filled would overwrite them.
    UpdateOkButton();
    return 1;
}

void CMenuItemDialog::ShowControls() {
    const CLinkControlState& c = Controls();
    GetDlgItem(Id::kUrlLabel)->SetWindowText(c.m_strUrlLabel);
    const auto show = [this](int id, bool shown) {
        GetDlgItem(id)->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    };
    // A page's field and its Select button share one flag, as do a file's field and its Browse
    // button, so each pair appears and disappears together.
    show(Id::kUrl, c.m_bUrlShown);
    show(Id::kPageName, c.m_bPageShown);
    show(Id::kSelect, c.m_bPageShown);
    show(Id::kFileName, c.m_bFileShown);
    show(Id::kBrowse, c.m_bFileShown);
    show(Id::kSpecialPage, c.m_bSpecialShown);
    // These three stay visible and are only greyed when they do not apply.
    GetDlgItem(Id::kTarget)->EnableWindow(c.m_bTargetEnabled);
    GetDlgItem(Id::kValue)->EnableWindow(c.m_bValueEnabled);
    GetDlgItem(Id::kBookmark)->EnableWindow(c.m_bBookmarkEnabled);
}

// Turns the model's focus choice into a control id. Unchanged returns early because no control
// belongs to it; a new LinkFocus value needs a case here, or id stays 0.
void CMenuItemDialog::MoveFocus() {
    int id = 0;
    switch (Focus()) {
    case LinkFocus::Unchanged:
        return;
    case LinkFocus::UrlField:
        id = Id::kUrl;
        break;
    case LinkFocus::SelectButton:
        id = Id::kSelect;
        break;
    case LinkFocus::FileField:
        id = Id::kFileName;
        break;
    case LinkFocus::SpecialPageList:
        id = Id::kSpecialPage;
        break;
    }
    GotoDlgCtrl(GetDlgItem(id));
}

// Refreshes the members from the controls before asking the model, so the answer reflects what is
// on screen. It runs on opening and on each change of the text.
void CMenuItemDialog::UpdateOkButton() {
    UpdateData(1);
    GetDlgItem(IDOK)->EnableWindow(IsOkEnabled());
}

void CMenuItemDialog::OnChangeText() {
    UpdateOkButton();
}

void CMenuItemDialog::OnChangeKind() {
    UpdateData(1);
    // The read above has already replaced m_nLinkKind, so ChangeKind cannot learn the previous
    // kind from that member.
    ChangeKind(m_nLinkKind);
    UpdateData(0);
    ShowControls();
}

void CMenuItemDialog::OnKindChosen() {
    // Taken from the opened list: the kind's field is where the user goes
    // next. A closed list stepped with the arrows keeps the focus, so that
    // the next arrow steps on.
    MoveFocus();
}

void CMenuItemDialog::OnUrlFocus() {
    // The preset is there to show the form; typing replaces it.
    if (HoldsOnlyPrefix(m_comboURL.GetWindowText()))
        m_comboURL.SetEditSel(0, -1);
}

void CMenuItemDialog::OnEditUrl() {
    CString text = m_comboURL.GetWindowText();
    // The text is set only if the model changed it, because replacing it at every keystroke would
    // move the caret away from where the user is typing.
    if (DropPrefixBeforeScheme(text))
        m_comboURL.SetWindowText(text);
}

void CMenuItemDialog::OnChangeTarget() {
    UpdateData(1);
    ChangeTarget(m_nTargetKind);
    UpdateData(0);
    ShowControls();
}

void CMenuItemDialog::OnChangeBookmark() {
    // Leaving before the read keeps the stored bookmark; UpdateData(1) without a selection would
    // reset m_nBookmark to -1.
    if (m_comboBookmark.GetCurSel() < 0)
        return;
    UpdateData(1);
    ChooseBookmark(m_nBookmark);
    UpdateData(0);
}

void CMenuItemDialog::OnChangeSpecialPage() {
    UpdateData(1);
    ChooseSpecialPage(m_nSpecialPage);
    UpdateData(0);
}

void CMenuItemDialog::OnChangeIcon() {
    const int selected = m_comboIcon.GetCurSel();
    // Entry 0, "(None)", and -1, no selection, both store an empty name, which OnInitDialog shows
    // as entry 0 again.
    m_strIcon = selected > 0 ? m_comboIcon.GetLBText(selected) : CString();
}

void CMenuItemDialog::OnSelect() {
    // Reading first keeps whatever the user has typed, since the write-back after a choice refills
    // every exchanged control.
    UpdateData(1);
    CSelectPageDialog dialog(this);
    dialog.m_pSiteTree = m_pSiteTree;
    dialog.m_strSelectName = m_strPageName;
    if (dialog.DoModal() != IDOK)
        return;
    ApplyChosenPage(dialog.m_pSelectedNode);
    UpdateData(0);
}

void CMenuItemDialog::OnBrowse() {
    CFileDialog dialog(1, CString(), CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       u"All Files (*.*)|*.*||", this);
    if (dialog.DoModal() != IDOK)
        return;
    // The read must come before ApplyChosenFile; afterwards it would put the field's old text back
    // over the chosen path.
    UpdateData(1);
    ApplyChosenFile(dialog.GetPathName());
    UpdateData(0);
}

void CMenuItemDialog::OnOK() {
    UpdateData(1);
    Commit();
    // Commit may change members, and CDialog::OnOK reads the controls once more. Without this
    // write-back, that last read would restore the values from before Commit.
    UpdateData(0);
    if (OffersToHistory())
        m_comboURL.AddToHistory();
    CDialog::OnOK();
}

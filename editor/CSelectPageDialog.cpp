/*
 * Lets the user pick a page from a tree and hands back its node. OnInitDialog builds the model
 * from m_pSiteTree and inserts one tree item per model item, linked both ways: m_aTreeItems leads
 * from a model index to its tree item, and the item data leads back through ItemOf. The handlers
 * translate the tree's item into a model index and leave it to the model whether OK is enabled, an
 * expansion is remembered or the dialog may end. The caller sets m_pSiteTree and m_strSelectName
 * before DoModal.
 */
#include "editor/CSelectPageDialog.h"

#include "editor/ModuleIcons.h"
#include "platform/gui/CDataExchange.h"
#include "platform/gui/HostProfile.h"
#include "resources/ControlIds.h"
#include "resources/DialogTemplates.h"

namespace {

constexpr const char16_t* kProfileSection = u"Settings";
constexpr const char16_t* kLastExpandedEntry = u"LastExpanded";

constexpr LayoutMapEntry kLayoutMap[] = {
    {SelectPageDialogControl::kPageTree, LAYOUT_RESIZE_X | LAYOUT_RESIZE_Y},
    {IDOK, LAYOUT_MOVE_X | LAYOUT_MOVE_Y},
    {IDCANCEL, LAYOUT_MOVE_X | LAYOUT_MOVE_Y},
    {-1, 0},
};

} // namespace

std::span<const NotificationEntry<CSelectPageDialog>> CSelectPageDialog::Notifications() {
    static constexpr NotificationEntry<CSelectPageDialog> kNotifications[] = {
        OnNotifyEntry(SelectPageDialogControl::kPageTree, NM_DBLCLK,
                      &CSelectPageDialog::OnDblClkTree),
        OnNotifyEntry(SelectPageDialogControl::kPageTree, TVN_ITEMEXPANDED,
                      &CSelectPageDialog::OnItemExpanded),
        OnNotifyEntry(SelectPageDialogControl::kPageTree, TVN_SELCHANGED,
                      &CSelectPageDialog::OnSelChanged),
    };
    return kNotifications;
}

CSelectPageDialog::CSelectPageDialog(CWnd* parent)
    : CResizableDialog(ModuleDialogTemplate(kSelectPageDialogTemplateId), parent) {}

CSelectPageDialog::~CSelectPageDialog() {
    DestroyIcon(m_hIcon);
}

const LayoutMapEntry* CSelectPageDialog::GetLayoutMap() const {
    return kLayoutMap;
}

bool CSelectPageDialog::OnNotification(int id, UINT code, NMHDR* header, LRESULT* result) {
    return DispatchNotification<CSelectPageDialog>(*this, Notifications(), id, code, header,
                                                   result);
}

void CSelectPageDialog::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, SelectPageDialogControl::kPageTree, m_treePages);
}

BOOL CSelectPageDialog::OnInitDialog() {
    CResizableDialog::OnInitDialog();
    // Never smaller than it opens, with a grip in the corner.
    InitResizing(1, 1, WS_CLIPCHILDREN | WS_THICKFRAME);

    if (!m_hIcon) // a dialog object may be run more than once
        m_hIcon = LoadModuleIcon(kHouseIconId);
    SetIcon(m_hIcon, 1);
    SetIcon(m_hIcon, 0);

    m_images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 1);
    // The order fixes the image indices, house 0, page 1 and folder 2, and must agree with the
    // values of m_image, which are passed to the tree as indices. The image list keeps its own
    // copy, so each icon is destroyed after it is added.
    for (int id : {kHouseIconId, kPageIconId, kFolderIconId}) {
        HICON icon = LoadModuleIcon(id);
        m_images.Add(icon);
        DestroyIcon(icon);
    }
    m_treePages.SetImageList(&m_images, TVSIL_NORMAL);
    // No label stands before the tree; screen readers read it by what it holds.
    m_treePages.SetAccessibleName(u"Pages");

    m_bOpening = true;
    m_model.Build(m_pSiteTree);
    m_aTreeItems.clear();
    m_aTreeItems.reserve(m_model.Items().size());
    m_treePages.SetRedraw(0);
    for (std::size_t i = 0; i < m_model.Items().size(); ++i) {
        const CPageTreeItem& item = m_model.Items()[i];
        const int image = static_cast<int>(item.m_image);
        // Relies on the model listing every parent before its children, because m_aTreeItems holds
        // only the items inserted so far. A negative parent puts the item at the top level.
        const HTREEITEM parent =
            item.m_nParent < 0 ? TVI_ROOT : m_aTreeItems[static_cast<std::size_t>(item.m_nParent)];
        const HTREEITEM inserted = m_treePages.InsertItem(item.m_strText, image, image, parent);
        m_treePages.SetItemData(inserted, static_cast<DWORD_PTR>(i));
        m_aTreeItems.push_back(inserted);
    }
    m_treePages.SetRedraw(1);
    m_treePages.Expand(TreeItem(CPageTreeModel::kRoot), TVE_EXPAND);

    const bool preselecting = !m_strSelectName.IsEmpty() && m_strSelectName != kNoPageChosen;
    // A page to preselect takes precedence, so the remembered folder is not even read then.
    const CString lastExpanded =
        preselecting ? CString() : GetProfileString(kProfileSection, kLastExpandedEntry, u"");
    const CPageTreeOpening opening = m_model.Open(m_strSelectName, lastExpanded);
    // A negative index means there is nothing to select or expand. EnsureVisible opens the folders
    // above the item; the item itself is opened only in the second case.
    if (opening.m_nSelect >= 0) {
        m_treePages.SelectItem(TreeItem(opening.m_nSelect));
        m_treePages.EnsureVisible(TreeItem(opening.m_nSelect));
    } else if (opening.m_nExpand >= 0) {
        m_treePages.EnsureVisible(TreeItem(opening.m_nExpand));
        m_treePages.Expand(TreeItem(opening.m_nExpand), TVE_EXPAND);
    }
    m_bOpening = false;
    return 1;
}

// Gives -1 for no item, which OnOK rejects together with the root.
int CSelectPageDialog::ItemOf(HTREEITEM item) const {
    return item ? static_cast<int>(m_treePages.GetItemData(item)) : -1;
}

void CSelectPageDialog::OnSelChanged(NMHDR* header, LRESULT*) {
    const auto* change = reinterpret_cast<const NMTREEVIEW*>(header);
    // Acts only if the reported item is still the selected one, so the OK button follows the
    // current selection.
    if (!change->itemNew || m_treePages.GetSelectedItem() != change->itemNew)
        return;
    switch (m_model.OkButtonFor(ItemOf(change->itemNew))) {
    case OkButtonChange::Enable:
        GetDlgItem(IDOK)->EnableWindow(1);
        break;
    case OkButtonChange::Disable:
        GetDlgItem(IDOK)->EnableWindow(0);
        break;
    case OkButtonChange::Keep:
        break;
    }
}

void CSelectPageDialog::OnItemExpanded(NMHDR* header, LRESULT*) {
    const auto* change = reinterpret_cast<const NMTREEVIEW*>(header);
    // Collapsing is ignored, as are the expansions OnInitDialog makes itself; otherwise merely
    // opening the dialog would overwrite the remembered folder.
    if (m_bOpening || !change->itemNew || change->action != TVE_EXPAND)
        return;
    const int item = ItemOf(change->itemNew);
    // The folder is stored by its text, which the next opening passes to the model as
    // lastExpanded.
    if (m_model.RemembersExpansion(item))
        WriteProfileString(kProfileSection, kLastExpandedEntry,
                           m_model.Items()[static_cast<std::size_t>(item)].m_strText);
}

// Goes through OnOK and its checks, so a double-click ends the dialog only on an item that the
// model accepts.
void CSelectPageDialog::OnDblClkTree(NMHDR*, LRESULT*) {
    OnOK();
}

void CSelectPageDialog::OnOK() {
    const int item = ItemOf(m_treePages.GetSelectedItem());
    if (item <= CPageTreeModel::kRoot)
        return;
    // The node is stored even when the dialog then stays open, so a caller should read
    // m_pSelectedNode only after DoModal returned IDOK.
    m_pSelectedNode = m_model.NodeForOk(item);
    if (m_model.EndsWith(item))
        CResizableDialog::OnOK();
}

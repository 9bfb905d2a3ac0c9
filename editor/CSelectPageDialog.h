// The page selection dialog: the site's folders and pages as a tree under
// "Web Site", from which the user picks one page. It opens with the page it
// was given selected, or else with the folder last opened shown open, and it
// remembers in the host's profile the folder the user opens.
#pragma once

#include "editor/CResizableDialog.h"
#include "editor/PageTreeModel.h"
#include "platform/gui/CImageList.h"
#include "platform/gui/CTreeCtrl.h"

#include <span>
#include <vector>

class CSiteNode;
class CSiteTree;

class CSelectPageDialog : public CResizableDialog {
public:
    explicit CSelectPageDialog(CWnd* parent = nullptr);
    ~CSelectPageDialog() override;

    CSiteTree* m_pSiteTree = nullptr;
    // The page to preselect, "" or the link dialog's "Click 'Select'..." text.
    CString m_strSelectName;
    // The chosen page once the dialog ended with OK.
    CSiteNode* m_pSelectedNode = nullptr;

    CTreeCtrl m_treePages;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;

    // The tree's item for a model item: for tests and pictures.
    HTREEITEM TreeItem(int item) const { return m_aTreeItems[static_cast<std::size_t>(item)]; }

    // The handlers, by control id and notification code.
    static std::span<const NotificationEntry<CSelectPageDialog>> Notifications();

protected:
    bool OnNotification(int id, UINT code, NMHDR* header, LRESULT* result) override;
    // The tree grows with the dialog; OK and Cancel keep to its lower right corner.
    const LayoutMapEntry* GetLayoutMap() const override;

private:
    void OnDblClkTree(NMHDR* header, LRESULT* result);
    void OnItemExpanded(NMHDR* header, LRESULT* result);
    void OnSelChanged(NMHDR* header, LRESULT* result);
    int ItemOf(HTREEITEM item) const;

    CPageTreeModel m_model;
    std::vector<HTREEITEM> m_aTreeItems;
    CImageList m_images;
    HICON m_hIcon = nullptr;
    // Set while the dialog opens the tree itself, which is not remembered.
    bool m_bOpening = false;
};

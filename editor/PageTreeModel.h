// The tree of the page selection dialog: the folders and pages of the site
// structure under one root item, and the rules for what the dialog selects,
// expands, accepts and remembers. Items are kept in display order, so a walk
// through the tree from the root is a walk through the vector.
#pragma once

#include "platform/base/CString.h"

#include <vector>

class CSiteNode;
class CSiteTree;

// The text the link dialog's page field shows while no page is chosen.
inline constexpr const char16_t* kNoPageChosen = u"Click 'Select' to choose a page";
// The root item's text.
inline constexpr const char16_t* kWebSiteItemText = u"Web Site";

// The tree's images, in the order of its image list.
enum class PageImage : int { House = 0, Page = 1, Folder = 2 };

struct CPageTreeItem {
    CString m_strText;
    PageImage m_image = PageImage::House;
    CSiteNode* m_pNode = nullptr; // null for the root item
    int m_nParent = -1;           // index of the parent item, -1 for the root
};

// What the dialog does when it opens: an item to select (its parents opened
// so that it is seen), or an item to show expanded without selecting it.
struct CPageTreeOpening {
    int m_nSelect = -1;
    int m_nExpand = -1;
};

enum class OkButtonChange { Enable, Disable, Keep };

class CPageTreeModel {
public:
    static constexpr int kRoot = 0;

    // Builds the items from the site's folders and pages; other elements are
    // left out with everything below them. Element names are lower-cased in
    // place, as the tree keeps them.
    void Build(CSiteTree* tree);

    const std::vector<CPageTreeItem>& Items() const { return m_aItems; }

    // The first item in display order, the root included, whose text equals
    // `name` ignoring case; -1 for an empty name or when none does.
    int FindItemByText(const CString& name) const;

    // The page named by the caller is selected; without one, the remembered
    // folder is shown expanded.
    CPageTreeOpening Open(const CString& selectName, const CString& lastExpanded) const;

    // What becomes of the OK button when `item` is selected.
    OkButtonChange OkButtonFor(int item) const;

    // The node OK takes from the selected item (null for none or the root),
    // and whether the dialog then ends: it does for pages, not for folders.
    CSiteNode* NodeForOk(int item) const;
    bool EndsWith(int item) const;

    // Whether opening `item` is remembered: for any item but the root, the
    // selected one too, as the keyboard opens only the selected item.
    bool RemembersExpansion(int item) const;

private:
    void AddChildren(CSiteTree& tree, CSiteNode* top, int topItem);
    bool IsValid(int item) const { return item >= 0 && item < static_cast<int>(m_aItems.size()); }

    std::vector<CPageTreeItem> m_aItems;
};

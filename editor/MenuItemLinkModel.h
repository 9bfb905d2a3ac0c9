// What the menu item link dialog knows without its widgets: how a stored link
// is recognised as one of the link kinds when the dialog opens, how each
// choice in the dialog changes the link, the target and the bookmark list,
// and which of the dialog's controls are shown and enabled for each kind.
// The dialog moves its controls' values into these members, calls one
// operation and writes the members and the control state back.
#pragma once

#include "editor/PageTreeModel.h"
#include "platform/base/CString.h"

#include <array>
#include <vector>

class CSiteNode;
class CSiteTree;

// The entries of the "Link To:" list, in list order; the dialog's template
// holds their texts.
enum class LinkKind : int { WebAddress = 0, Page = 1, Email = 2, File = 3, SpecialPage = 4 };

// The entries of the target list, in list order; the dialog's template holds
// their texts. Only the last lets the user name the window or frame.
enum class TargetKind : int { SameWindow = 0, NewWindow = 1, OtherWindowOrFrame = 2 };

// The stored link of each special page, in the order of the special-page
// list, whose texts the dialog's template holds; the list's index is
// m_nSpecialPage.
inline constexpr std::array<const char16_t*, 8> kSpecialPageLinks{
    u"smartlink://parent", u"smartlink://child", u"smartlink://next",  u"smartlink://previous",
    u"smartlink://back",   u"smartlink://close", u"smartlink://print", u"smartlink://reload",
};

// Which controls the current kind shows and enables.
struct CLinkControlState {
    CString m_strUrlLabel = u"&URL:"; // the label before the link field
    bool m_bUrlShown = true;          // the URL history field
    bool m_bPageShown = false;        // the page name field and Select...
    bool m_bFileShown = false;        // the file field and Browse...
    bool m_bSpecialShown = false;     // the special-page list
    bool m_bTargetEnabled = true;     // the target list
    bool m_bValueEnabled = false;     // the target value box
    bool m_bBookmarkEnabled = false;  // the bookmark list
};

// The control that takes the focus after the kind changes.
enum class LinkFocus { Unchanged, UrlField, SelectButton, FileField, SpecialPageList };

class CMenuItemLinkModel {
public:
    // Finds the current page, fills the bookmarks, recognises the link and
    // sets up the controls for its kind, as the dialog does when it opens.
    void Open();

    // The user chose another entry of the "Link To:" list.
    void ChangeKind(int kind);
    // The user chose an entry of the target list.
    void ChangeTarget(int index);
    // The user chose the bookmark at `index` of m_aBookmarks (-1: none).
    void ChooseBookmark(int index);
    // The user chose an entry of the special-page list.
    void ChooseSpecialPage(int index);
    // The page selection dialog ended with OK, with the chosen node or null.
    void ApplyChosenPage(CSiteNode* node);
    // The file dialog ended with OK with this full path name.
    void ApplyChosenFile(const CString& path) { m_strFileName = path; }

    // The preset that the kind puts into the URL field ("http://",
    // "mailto:"), "" for the kinds without one.
    CString Prefix() const;
    // True while the URL field holds the kind's preset and nothing more.
    bool HoldsOnlyPrefix(const CString& fieldText) const;
    // An address typed or pasted after the preset that brings its own scheme
    // ("https://...", "mailto:...") replaces the preset; true when it did.
    bool DropPrefixBeforeScheme(CString& fieldText) const;
    // Only an address typed into the URL field of the web-address and e-mail
    // kinds is remembered, not a preset left as it was.
    bool OffersToHistory() const;

    // OK is offered exactly while the item has a text.
    bool IsOkEnabled() const { return !m_strText.IsEmpty(); }
    // Composes the stored link from the fields of the chosen kind: a file
    // link from its path, an e-mail address typed without "mailto:" with it.
    void Commit();

    LinkKind Kind() const { return static_cast<LinkKind>(m_nLinkKind); }
    TargetKind Target() const { return static_cast<TargetKind>(m_nTargetKind); }
    const CLinkControlState& Controls() const { return m_controls; }
    LinkFocus Focus() const { return m_focus; }

    // Empties the bookmark list and fills it with an empty entry and the
    // names of the node's bookmarks, sorted; a null node means the current
    // page, and without a current page the list stays as it is.
    void FillBookmarks(CSiteNode* node);

    // The dialog's fields, exchanged with its controls.
    CSiteTree* m_pSiteTree = nullptr;
    CSiteNode* m_pCurrentPage = nullptr;
    CString m_strText;
    CString m_strURL;
    CString m_strPageName;
    int m_nLinkKind = 0;
    CString m_strTarget;
    CString m_strFileName;
    int m_nTargetKind = -1;
    int m_nSpecialPage = 0;
    std::vector<CString> m_aBookmarks; // the bookmark list, in its sorted order
    int m_nBookmark = -1;              // its selected entry, -1 for none

private:
    void RecogniseLink();
    // Tries the link without a colon as a page or bookmark link.
    bool RecognisePageLink();
    void ShowKind(LinkKind kind);
    void SelectEmptyBookmark();
    void UpdateValueBox() {
        m_controls.m_bValueEnabled = Target() == TargetKind::OtherWindowOrFrame;
    }
    void SetTarget(TargetKind kind) { m_nTargetKind = static_cast<int>(kind); }
    int FindBookmark(const CString& name) const;

    CLinkControlState m_controls;
    LinkFocus m_focus = LinkFocus::Unchanged;
};

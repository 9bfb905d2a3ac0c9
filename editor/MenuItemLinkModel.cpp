#include "editor/MenuItemLinkModel.h"

#include "core/SiteNode.h"
#include "core/SiteTree.h"
#include "editor/SiteSearch.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

bool Contains(const CString& text, std::u16string_view part) {
    return text.Find(part) >= 0;
}

bool StartsWithNoCase(const CString& text, std::u16string_view start) {
    return text.GetLength() >= static_cast<int>(start.size()) &&
           text.Left(static_cast<int>(start.size())).CompareNoCase(start) == 0;
}

bool IsAsciiLetter(char16_t ch) {
    return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z');
}

bool IsSchemeCharacter(char16_t ch) {
    return IsAsciiLetter(ch) || (ch >= u'0' && ch <= u'9') || ch == u'+' || ch == u'-' ||
           ch == u'.';
}

// "https://...", "ftp://..." or "mailto:...". A host with a port after the
// preset ("http://" then "localhost:8080") has no "//" after its colon, so
// it stays an address of its own.
bool BeginsWithScheme(std::u16string_view text) {
    if (text.empty() || !IsAsciiLetter(text.front()))
        return false;
    std::size_t colon = 1;
    while (colon < text.size() && IsSchemeCharacter(text[colon]))
        ++colon;
    if (colon >= text.size() || text[colon] != u':')
        return false;
    const std::u16string_view after = text.substr(colon + 1);
    if (after.starts_with(u"//"))
        return true;
    const CString scheme(text.substr(0, colon));
    return scheme.CompareNoCase(u"mailto") == 0;
}

// The order of a sorted list box: without regard to case, then by the exact text.
bool SortsBefore(const CString& a, const CString& b) {
    const int order = a.CompareNoCase(b.view());
    return order != 0 ? order < 0 : a < b;
}

} // namespace

void CMenuItemLinkModel::Open() {
    m_pCurrentPage = m_pSiteTree ? FindCurrentPage(*m_pSiteTree) : nullptr;
    FillBookmarks(m_pCurrentPage);

    // The target list shows the stored target's entry; the target itself stays as stored.
    if (m_strTarget.IsEmpty() || m_strTarget.CompareNoCase(u"_self") == 0)
        SetTarget(TargetKind::SameWindow);
    else if (m_strTarget.CompareNoCase(u"_blank") == 0)
        SetTarget(TargetKind::NewWindow);
    else
        SetTarget(TargetKind::OtherWindowOrFrame);

    RecogniseLink();
    // An item without a link opens ready for choosing a page.
    if (m_strURL.IsEmpty())
        ChangeKind(static_cast<int>(LinkKind::Page));
    UpdateValueBox();
    m_focus = LinkFocus::Unchanged;
}

void CMenuItemLinkModel::RecogniseLink() {
    const int colon = m_strURL.Find(u':');
    if (colon < 0) {
        if (!RecognisePageLink()) {
            m_nLinkKind = static_cast<int>(LinkKind::WebAddress);
            ShowKind(LinkKind::WebAddress);
        }
        return;
    }
    CString scheme = m_strURL.Left(colon);
    scheme.MakeLower();
    if (scheme == u"mailto") {
        m_nLinkKind = static_cast<int>(LinkKind::Email);
        ShowKind(LinkKind::Email);
    } else if (scheme == u"file") {
        m_nLinkKind = static_cast<int>(LinkKind::File);
        ShowKind(LinkKind::File);
        const int prefix = m_strURL.Find(u"file://");
        if (prefix >= 0)
            m_strFileName = m_strURL.Mid(prefix + 7);
    } else if (scheme == u"smartlink") {
        // The link is kept as stored; the list shows its entry only when the
        // link is one of the table's exactly, letter case included.
        m_nLinkKind = static_cast<int>(LinkKind::SpecialPage);
        ShowKind(LinkKind::SpecialPage);
        m_nSpecialPage = -1;
        for (std::size_t i = 0; i < kSpecialPageLinks.size(); ++i) {
            if (m_strURL == kSpecialPageLinks[i])
                m_nSpecialPage = static_cast<int>(i);
        }
    } else {
        m_nLinkKind = static_cast<int>(LinkKind::WebAddress);
        ShowKind(LinkKind::WebAddress);
    }
}

bool CMenuItemLinkModel::RecognisePageLink() {
    CSiteNode* page = nullptr;
    if (Contains(m_strURL, u"./")) {
        // "./lamps.html" names the page "lamps".
        CString name = m_strURL.Mid(m_strURL.ReverseFind(u'/') + 1);
        const int dot = name.ReverseFind(u'.');
        if (dot >= 0)
            name = name.Left(dot);
        page = m_pSiteTree ? FindNodeByName(*m_pSiteTree, name) : nullptr;
        // A page that is gone leaves the whole link to the web address field,
        // whatever bookmark it names.
        if (!page)
            return false;
        // The page's own name, as Select... would show it ("Lamps"), not
        // the file's, which found it regardless of case ("lamps").
        m_strPageName = page->GetAttribute(u"name");
        FillBookmarks(page);
    }
    const int hash = m_strURL.Find(u'#');
    if (hash >= 0) {
        const int bookmark = FindBookmark(m_strURL.Mid(hash + 1));
        if (bookmark < 0)
            return false;
        m_nBookmark = bookmark;
    } else if (!page) {
        return false;
    }
    m_nLinkKind = static_cast<int>(LinkKind::Page);
    ShowKind(LinkKind::Page);
    if (!page)
        m_strPageName = kNoPageChosen; // a bookmark of the page being edited
    return true;
}

void CMenuItemLinkModel::ChangeKind(int kind) {
    if (kind < 0 || kind > static_cast<int>(LinkKind::SpecialPage))
        return;
    m_nLinkKind = kind;
    switch (static_cast<LinkKind>(kind)) {
    case LinkKind::WebAddress:
        // A page link stays, so that it can be edited as an address.
        if (!Contains(m_strURL, u"./"))
            m_strURL = u"http://";
        m_focus = LinkFocus::UrlField;
        break;
    case LinkKind::Page:
        m_strURL.Empty();
        m_strPageName = kNoPageChosen;
        m_focus = LinkFocus::SelectButton;
        break;
    case LinkKind::Email:
        m_strURL = u"mailto:";
        m_strTarget.Empty();
        SetTarget(TargetKind::SameWindow);
        m_focus = LinkFocus::UrlField;
        break;
    case LinkKind::File:
        m_strURL = u"file://";
        m_strTarget.Empty();
        SetTarget(TargetKind::SameWindow);
        m_focus = LinkFocus::FileField;
        break;
    case LinkKind::SpecialPage:
        if (m_nSpecialPage < 0 || m_nSpecialPage >= static_cast<int>(kSpecialPageLinks.size()))
            m_nSpecialPage = 0;
        m_strURL = kSpecialPageLinks[static_cast<std::size_t>(m_nSpecialPage)];
        m_focus = LinkFocus::SpecialPageList;
        break;
    }
    ShowKind(static_cast<LinkKind>(kind));
    SelectEmptyBookmark();
    UpdateValueBox();
}

void CMenuItemLinkModel::ShowKind(LinkKind kind) {
    CLinkControlState& c = m_controls;
    c.m_bUrlShown = kind == LinkKind::WebAddress || kind == LinkKind::Email;
    c.m_bPageShown = kind == LinkKind::Page;
    c.m_bFileShown = kind == LinkKind::File;
    c.m_bSpecialShown = kind == LinkKind::SpecialPage;
    c.m_bTargetEnabled = kind != LinkKind::Email;
    c.m_bBookmarkEnabled = kind == LinkKind::Page;
    switch (kind) {
    case LinkKind::WebAddress:
        c.m_strUrlLabel = u"&URL:";
        break;
    case LinkKind::Page:
        c.m_strUrlLabel = u"&Page:";
        break;
    case LinkKind::Email:
        c.m_strUrlLabel = u"T&o:";
        break;
    case LinkKind::File:
        c.m_strUrlLabel = u"Filename:";
        break;
    case LinkKind::SpecialPage:
        c.m_strUrlLabel = u"Type:";
        break;
    }
}

void CMenuItemLinkModel::ChangeTarget(int index) {
    if (index < 0 || index > static_cast<int>(TargetKind::OtherWindowOrFrame))
        return;
    // The target each entry stores, in list order; the last leaves the value
    // box empty for the user to name the window or frame.
    static constexpr const char16_t* kStored[] = {u"_self", u"_blank", u""};
    static_assert(std::size(kStored) ==
                  static_cast<std::size_t>(TargetKind::OtherWindowOrFrame) + 1);
    m_nTargetKind = index;
    m_strTarget = kStored[index];
    UpdateValueBox();
}

void CMenuItemLinkModel::ChooseBookmark(int index) {
    if (index < 0 || index >= static_cast<int>(m_aBookmarks.size()))
        return;
    m_nBookmark = index;
    const CString& name = m_aBookmarks[static_cast<std::size_t>(index)];
    const int hash = m_strURL.Find(u'#');
    if (name.IsEmpty()) {
        if (hash >= 0)
            m_strURL = m_strURL.Left(hash);
    } else if (Kind() == LinkKind::Page) {
        m_strURL = (hash >= 0 ? m_strURL.Left(hash) : m_strURL) + u'#' + name;
    }
}

void CMenuItemLinkModel::ChooseSpecialPage(int index) {
    if (Kind() != LinkKind::SpecialPage || index < 0 ||
        index >= static_cast<int>(kSpecialPageLinks.size()))
        return;
    m_nSpecialPage = index;
    m_strURL = kSpecialPageLinks[static_cast<std::size_t>(index)];
}

void CMenuItemLinkModel::ApplyChosenPage(CSiteNode* node) {
    if (node) {
        m_strPageName = node->GetAttribute(u"name");
        m_strURL = node->GetAttribute(u"url");
        FillBookmarks(node);
    }
    m_nLinkKind = static_cast<int>(LinkKind::Page);
    SelectEmptyBookmark();
}

CString CMenuItemLinkModel::Prefix() const {
    switch (Kind()) {
    case LinkKind::WebAddress:
        return u"http://";
    case LinkKind::Email:
        return u"mailto:";
    default:
        return CString();
    }
}

bool CMenuItemLinkModel::HoldsOnlyPrefix(const CString& fieldText) const {
    const CString prefix = Prefix();
    return !prefix.IsEmpty() && fieldText == prefix;
}

bool CMenuItemLinkModel::DropPrefixBeforeScheme(CString& fieldText) const {
    const CString prefix = Prefix();
    if (prefix.IsEmpty() || !StartsWithNoCase(fieldText, prefix.view()))
        return false;
    const CString rest = fieldText.Mid(prefix.GetLength());
    if (!BeginsWithScheme(rest.view()))
        return false;
    fieldText = rest;
    return true;
}

bool CMenuItemLinkModel::OffersToHistory() const {
    if (Kind() != LinkKind::WebAddress && Kind() != LinkKind::Email)
        return false;
    CString typed = m_strURL;
    typed.Trim();
    return !HoldsOnlyPrefix(typed);
}

void CMenuItemLinkModel::Commit() {
    if (Kind() == LinkKind::File)
        m_strURL = CString(u"file://") + m_strFileName;
    // An address typed over the selected preset: the link says what it is,
    // or it would be published as a page name.
    if (Kind() == LinkKind::Email && !m_strURL.IsEmpty() && !StartsWithNoCase(m_strURL, u"mailto:"))
        m_strURL = CString(u"mailto:") + m_strURL;
}

void CMenuItemLinkModel::FillBookmarks(CSiteNode* node) {
    if (!node)
        node = m_pCurrentPage;
    if (!node)
        return;
    m_aBookmarks.assign(1, CString());
    for (const CSiteNode* child : node->m_listChildren) {
        if (IsElement(*child, u"bookmark"))
            m_aBookmarks.push_back(child->GetAttribute(u"name"));
    }
    std::stable_sort(m_aBookmarks.begin(), m_aBookmarks.end(), SortsBefore);
    m_nBookmark = -1;
}

void CMenuItemLinkModel::SelectEmptyBookmark() {
    // The empty entry sorts first; without a list nothing can be selected.
    m_nBookmark = m_aBookmarks.empty() ? -1 : 0;
}

int CMenuItemLinkModel::FindBookmark(const CString& name) const {
    for (std::size_t i = 0; i < m_aBookmarks.size(); ++i) {
        if (m_aBookmarks[i].CompareNoCase(name.view()) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

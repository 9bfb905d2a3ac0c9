#include "core/SiteTree.h"

#include "core/SiteTagScanner.h"

#include <algorithm>

using SiteTags::kNone;
using SiteTags::TrimmedView;

namespace {
// The inner text scratch starts with this much room; it grows by doubling.
constexpr std::size_t kScratchRoom = 4096;

// A parent's text is set again before each of its children, mostly to the
// empty text of the white space between them: that needs no call at all.
void SetText(CSiteNode& node, std::u16string_view text) {
    if (!text.empty() || !node.m_strText.IsEmpty())
        node.m_strText.SetString(text);
}
} // namespace

CSiteTree::CSiteTree() : m_pCurrent(&m_root) {}

// The root's attribute map is deliberately left as it is, unlike the rest of
// the root: the reader has always kept it across loads, so a new text
// overwrites the attributes it sets and the others stay. Nothing in the bar
// reads the root's attributes (only its children), and keeping the old
// behaviour means a host sees the same tree it always did.
void CSiteTree::Rewind() {
    m_root.m_listChildren.clear();
    m_nodes.Rewind();
    m_pCurrent = &m_root;
    m_depth = 1;
    m_beyondCap = 0;
    m_root.m_pParent = nullptr;
    m_root.m_strName.Empty();
    m_root.m_strAttributes.Empty();
    m_root.m_strText.Empty();
    m_root.m_posNext = 0;
}

void CSiteTree::Reset() {
    Rewind();
    m_nodes.Release();
}

// The scan keeps the tag and the character data as ranges of the source
// rather than copying them character by character: a tag runs from the first
// "<" after the previous ">" to its own ">", and the data from the previous
// bracket to the next "<". Only a ">" outside any tag splits the data (it
// belongs to neither), and then the pieces are joined in a scratch text.
//
// The nodes of the previous tree are reused rather than freed (see
// CSiteNodePool); those this text does not need are freed at the end.
int CSiteTree::Load(const CString& text) {
    Rewind();
    m_strSource = text; // nothing to do when loading the tree's own source again
    const std::u16string_view source = m_strSource.view();
    std::u16string scratch; // the inner text of a tag that is not plain
    scratch.reserve(kScratchRoom);
    std::u16string splitData; // data pieces before a stray ">"
    std::size_t dataStart = 0;
    std::size_t tagStart = kNone; // the tag's "<", kNone while outside a tag
    bool plain = false;           // no second "<" since the tag's "<"
    for (std::size_t at = SiteTags::FindBracket(source, 0); at < source.size();
         at = SiteTags::FindBracket(source, at + 1)) {
        if (source[at] == u'<') {
            std::u16string_view data; // empty while inside a tag: a second "<"
            if (tagStart == kNone) {
                data = source.substr(dataStart, at - dataStart);
                if (!splitData.empty()) {
                    splitData += data;
                    data = splitData;
                }
                tagStart = at;
                plain = true;
            } else {
                plain = false;
            }
            SetText(*m_pCurrent, TrimmedView(data));
            splitData.clear();
            continue;
        }
        if (tagStart == kNone) { // a ">" outside a tag is a tag of its own
            splitData += source.substr(dataStart, at - dataStart);
            tagStart = at;
            plain = false;
        }
        const std::u16string_view tag = source.substr(tagStart, at + 1 - tagStart);
        std::u16string_view inner;
        const SiteTagKind kind =
            plain ? SiteTags::ScanPlainTag(tag, inner) : SiteTags::ScanTag(tag, scratch, inner);
        OnTag(kind, inner);
        tagStart = kNone;
        dataStart = at + 1;
    }
    m_nodes.ReleaseUnused();
    return 1;
}

// At the deepest level an element is attached beside the current one, to the
// same parent. A start tag makes it current, so its text is its own, and its
// end tag is counted rather than climbing out of the level; an empty-element
// tag leaves the current element as it was.
void CSiteTree::OnTag(SiteTagKind kind, std::u16string_view inner) {
    if (kind == SiteTagKind::Start || kind == SiteTagKind::EmptyElement) {
        if (m_root.m_strName.IsEmpty()) {
            FillNode(m_root, inner);
        } else {
            const bool atCap = m_depth == kMaxDepth;
            CSiteNode* parent = atCap ? m_pCurrent->m_pParent : m_pCurrent;
            CSiteNode* node = m_nodes.Take();
            node->m_pParent = parent;
            FillNode(*node, inner);
            auto& siblings = parent->m_listChildren;
            if (siblings.capacity() == 0)
                siblings.reserve(4); // one allocation for the usual few children
            siblings.push_back(node);
            if (!atCap) {
                m_pCurrent = node;
                ++m_depth;
            } else if (kind == SiteTagKind::Start) {
                m_pCurrent = node;
                ++m_beyondCap;
            }
            if (atCap)
                return;
        }
    }
    if (kind != SiteTagKind::End && kind != SiteTagKind::EmptyElement)
        return;
    if (m_beyondCap > 0) {
        --m_beyondCap;
    } else if (m_pCurrent->m_pParent) {
        m_pCurrent = m_pCurrent->m_pParent;
        --m_depth;
    }
}

int CSiteTree::ParseTag(const CString& tag, CString& inner) const {
    std::u16string scratch;
    std::u16string_view text;
    const SiteTagKind kind = SiteTags::ScanTag(tag.view(), scratch, text);
    inner.SetString(text);
    return ToStored(kind);
}

void CSiteTree::FillNode(CSiteNode& node, std::u16string_view inner) {
    const std::size_t blank = inner.find(u' ');
    if (blank != kNone) {
        node.m_strName.SetString(inner.substr(0, blank));
        node.m_strAttributes.SetString(TrimmedView(inner.substr(blank + 1)));
    } else {
        node.m_strName.SetString(inner);
        node.m_strAttributes.Empty();
    }
    ParseAttributes(node);
}

// The attributes are gathered first and, when there are more than a few,
// entered in the order of their names: the map then appends each one instead
// of moving the ones after it, which keeps an element of very many attributes
// close to linear in their number. The order does not change the result.
void CSiteTree::ParseAttributes(CSiteNode& node) {
    const std::u16string_view text = node.m_strAttributes.view();
    m_tagAttributes.clear();
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t equals = text.find(u'=', at);
        if (equals == kNone)
            break;
        const std::u16string_view name = TrimmedView(text.substr(at, equals - at));
        const std::size_t open = text.find(u'"', equals);
        const std::size_t close = open != kNone ? text.find(u'"', open + 1) : kNone;
        // The value runs from its opening quote to the next one, so it holds no
        // quote; white space inside it stays.
        std::u16string_view value;
        if (open != kNone)
            value = text.substr(open + 1, close != kNone ? close - open - 1 : kNone);
        m_tagAttributes.emplace_back(name, value);
        if (open == kNone || close == kNone)
            break;
        at = close + 1;
    }
    // Stable, so that of a name given twice the later value is written last.
    constexpr std::size_t kFewAttributes = 8;
    if (m_tagAttributes.size() > kFewAttributes)
        std::stable_sort(m_tagAttributes.begin(), m_tagAttributes.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    // Written into the entry's own string, which on a reused node already has room.
    for (const auto& [name, value] : m_tagAttributes)
        node.m_mapAttributes[CString(name)].SetString(value);
}

CSiteNode* CSiteTree::GetFirstChild(CSiteNode* node) const {
    if (!node || node->m_listChildren.empty()) {
        if (node)
            node->m_posNext = 0;
        return nullptr;
    }
    node->m_posNext = 1;
    return node->m_listChildren.front();
}

CSiteNode* CSiteTree::GetNextChild(CSiteNode* node) const {
    if (!node || node->m_posNext == 0 || node->m_posNext >= node->m_listChildren.size())
        return nullptr;
    return node->m_listChildren[node->m_posNext++];
}

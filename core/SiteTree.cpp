#include "core/SiteTree.h"

#include <algorithm>

namespace {
// The inner text scratch starts with this much room; it grows by doubling.
constexpr std::size_t kScratchRoom = 4096;
constexpr std::size_t kNone = std::u16string_view::npos;

std::u16string_view TrimmedView(std::u16string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsCSpace(text[first]))
        ++first;
    while (last > first && IsCSpace(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

// The tag scanner behind ParseTag, writing the inner text into a reused buffer.
// Runs of characters other than the angle brackets are copied whole: only the
// character after a "<" and a ">" after a "/" have rules of their own.
int ScanTag(std::u16string_view tag, std::u16string& inner) {
    inner.clear();
    if (tag.empty())
        return -1;
    int kind = 0;
    char16_t previous = u' ';
    std::size_t at = 0;
    while (at < tag.size()) {
        const char16_t ch = tag[at];
        if (previous == u'<') {
            if (ch == u'!' || ch == u'?')
                return -1;
            if (ch == u'/')
                kind = 1;
            else if (ch != u'<' && ch != u'>')
                inner.push_back(ch);
        } else if (previous == u'/' && ch == u'>') {
            if (!inner.empty())
                inner.pop_back();
            kind = 2;
        } else if (ch != u'<' && ch != u'>') {
            std::size_t end = at + 1;
            while (end < tag.size() && tag[end] != u'<' && tag[end] != u'>')
                ++end;
            inner.append(tag.substr(at, end - at));
            previous = tag[end - 1];
            at = end;
            continue;
        }
        previous = ch;
        ++at;
    }
    return kind;
}
} // namespace

CString CSiteNode::GetAttribute(const CString& name) const {
    CString value;
    m_mapAttributes.Lookup(name, value);
    return value;
}

// Nodes are freed in document order, the order they were made in: freeing the
// newest first would hand the allocator one growing free block to merge with
// at every step, which costs more the larger the tree.
void CSiteNode::DeleteChildren() {
    std::vector<std::unique_ptr<CSiteNode>> pending = std::move(m_listChildren);
    m_listChildren.clear();
    m_posNext = 0;
    std::reverse(pending.begin(), pending.end());
    while (!pending.empty()) {
        std::unique_ptr<CSiteNode> node = std::move(pending.back());
        pending.pop_back();
        for (auto child = node->m_listChildren.rbegin(); child != node->m_listChildren.rend();
             ++child)
            pending.push_back(std::move(*child));
        node->m_listChildren.clear();
    }
}

CSiteTree::CSiteTree() : m_pCurrent(&m_root) {}

void CSiteTree::Reset() {
    m_root.DeleteChildren();
    m_pCurrent = &m_root;
    m_root.m_pParent = nullptr;
    m_root.m_strName.Empty();
    m_root.m_strAttributes.Empty();
    m_root.m_strText.Empty();
    m_root.m_posNext = 0;
}

// The scan keeps the tag and the character data as ranges of the source
// rather than copying them character by character: a tag runs from the first
// "<" after the previous ">" to its own ">", and the data from the previous
// bracket to the next "<". Only a ">" outside any tag splits the data (it
// belongs to neither), and then the pieces are joined in a scratch text.
int CSiteTree::Load(const CString& text) {
    Reset();
    m_strSource = text;
    const std::u16string_view source = m_strSource.view();
    std::u16string inner;
    inner.reserve(kScratchRoom);
    std::u16string splitData; // data pieces before a stray ">"
    std::size_t dataStart = 0;
    std::size_t tagStart = kNone; // the tag's "<", kNone while outside a tag
    for (std::size_t at = 0; at < source.size(); ++at) {
        const char16_t ch = source[at];
        if (ch != u'<' && ch != u'>')
            continue;
        if (ch == u'<') {
            std::u16string_view data; // empty while inside a tag: a second "<"
            if (tagStart == kNone) {
                data = source.substr(dataStart, at - dataStart);
                if (!splitData.empty()) {
                    splitData += data;
                    data = splitData;
                }
                tagStart = at;
            }
            m_pCurrent->m_strText = CString(TrimmedView(data));
            splitData.clear();
            continue;
        }
        if (tagStart == kNone) { // a ">" outside a tag is a tag of its own
            splitData += source.substr(dataStart, at - dataStart);
            tagStart = at;
        }
        const int kind = ScanTag(source.substr(tagStart, at + 1 - tagStart), inner);
        tagStart = kNone;
        dataStart = at + 1;
        if (kind == 0 || kind == 2) {
            if (m_root.m_strName.IsEmpty()) {
                FillNode(m_root, inner);
            } else {
                auto node = std::make_unique<CSiteNode>();
                node->m_pParent = m_pCurrent;
                FillNode(*node, inner);
                CSiteNode* raw = node.get();
                auto& siblings = m_pCurrent->m_listChildren;
                if (siblings.capacity() == 0)
                    siblings.reserve(4); // one allocation for the usual few children
                siblings.push_back(std::move(node));
                m_pCurrent = raw;
            }
        }
        if ((kind == 1 || kind == 2) && m_pCurrent->m_pParent)
            m_pCurrent = m_pCurrent->m_pParent;
    }
    return 1;
}

int CSiteTree::ParseTag(const CString& tag, CString& inner) const {
    std::u16string text;
    const int kind = ScanTag(tag.view(), text);
    inner = CString(std::move(text));
    return kind;
}

void CSiteTree::FillNode(CSiteNode& node, std::u16string_view inner) {
    const std::size_t blank = inner.find(u' ');
    if (blank != kNone) {
        node.m_strName = CString(inner.substr(0, blank));
        node.m_strAttributes = CString(TrimmedView(inner.substr(blank + 1)));
    } else {
        node.m_strName = CString(inner);
        node.m_strAttributes.Empty();
    }
    ParseAttributes(node);
}

void CSiteTree::ParseAttributes(CSiteNode& node) {
    const std::u16string_view text = node.m_strAttributes.view();
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t equals = text.find(u'=', at);
        if (equals == kNone)
            return;
        const std::u16string_view name = TrimmedView(text.substr(at, equals - at));
        const std::size_t open = text.find(u'"', equals);
        const std::size_t close = open != kNone ? text.find(u'"', open + 1) : kNone;
        std::u16string_view value;
        if (open != kNone)
            value = text.substr(open + 1, close != kNone ? close - open - 1 : kNone);
        // Quotes at either end of the value are stripped, white space inside stays.
        while (!value.empty() && value.front() == u'"')
            value.remove_prefix(1);
        while (!value.empty() && value.back() == u'"')
            value.remove_suffix(1);
        node.m_mapAttributes.SetAt(CString(name), CString(value));
        if (open == kNone || close == kNone)
            return;
        at = close + 1;
    }
}

CSiteNode* CSiteTree::GetFirstChild(CSiteNode* node) const {
    if (!node || node->m_listChildren.empty()) {
        if (node)
            node->m_posNext = 0;
        return nullptr;
    }
    node->m_posNext = 1;
    return node->m_listChildren.front().get();
}

CSiteNode* CSiteTree::GetNextChild(CSiteNode* node) const {
    if (!node || node->m_posNext == 0 || node->m_posNext >= node->m_listChildren.size())
        return nullptr;
    return node->m_listChildren[node->m_posNext++].get();
}

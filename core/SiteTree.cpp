#include "core/SiteTree.h"

namespace {
// Scratch texts start with this much room and double whenever they fill.
constexpr int kScratchRoom = 4096;

void AppendGrowing(CString& scratch, char16_t ch) {
    if (scratch.GetLength() == scratch.GetAllocLength())
        scratch.Preallocate(scratch.GetAllocLength() * 2);
    scratch += ch;
}

CString Trimmed(CString text) {
    text.Trim();
    return text;
}
} // namespace

CString CSiteNode::GetAttribute(const CString& name) const {
    CString value;
    m_mapAttributes.Lookup(name, value);
    return value;
}

void CSiteNode::DeleteChildren() {
    std::vector<std::unique_ptr<CSiteNode>> pending = std::move(m_listChildren);
    m_listChildren.clear();
    m_posNext = 0;
    while (!pending.empty()) {
        std::unique_ptr<CSiteNode> node = std::move(pending.back());
        pending.pop_back();
        for (auto& child : node->m_listChildren)
            pending.push_back(std::move(child));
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

int CSiteTree::Load(const CString& text) {
    Reset();
    m_strSource = text;
    CString tag;
    CString data;
    tag.Preallocate(kScratchRoom);
    data.Preallocate(kScratchRoom);
    bool inside = false;
    CString inner;
    for (char16_t ch : text.view()) {
        if (ch == u'<') {
            AppendGrowing(tag, ch);
            m_pCurrent->m_strText = Trimmed(data);
            data.Empty();
            inside = true;
        } else if (ch == u'>') {
            AppendGrowing(tag, ch);
            const int kind = ParseTag(tag, inner);
            tag.Empty();
            inside = false;
            if (kind == 0 || kind == 2) {
                if (m_root.m_strName.IsEmpty()) {
                    FillNode(m_root, inner);
                } else {
                    auto node = std::make_unique<CSiteNode>();
                    node->m_pParent = m_pCurrent;
                    FillNode(*node, inner);
                    CSiteNode* raw = node.get();
                    m_pCurrent->m_listChildren.push_back(std::move(node));
                    m_pCurrent = raw;
                }
            }
            if ((kind == 1 || kind == 2) && m_pCurrent->m_pParent)
                m_pCurrent = m_pCurrent->m_pParent;
        } else if (inside) {
            AppendGrowing(tag, ch);
        } else {
            AppendGrowing(data, ch);
        }
    }
    return 1;
}

int CSiteTree::ParseTag(const CString& tag, CString& inner) const {
    inner.Empty();
    if (tag.IsEmpty())
        return -1;
    int kind = 0;
    char16_t previous = u' ';
    for (char16_t ch : tag.view()) {
        if (previous == u'<') {
            if (ch == u'!' || ch == u'?')
                return -1;
            if (ch == u'/')
                kind = 1;
            else if (ch != u'<' && ch != u'>')
                inner += ch;
        } else if (previous == u'/' && ch == u'>') {
            if (!inner.IsEmpty())
                inner.Delete(inner.GetLength() - 1);
            kind = 2;
        } else if (ch != u'<' && ch != u'>') {
            inner += ch;
        }
        previous = ch;
    }
    return kind;
}

void CSiteTree::FillNode(CSiteNode& node, const CString& inner) {
    const int blank = inner.Find(u' ');
    if (blank >= 0) {
        node.m_strName = inner.Left(blank);
        node.m_strAttributes = Trimmed(inner.Mid(blank + 1));
    } else {
        node.m_strName = inner;
        node.m_strAttributes.Empty();
    }
    ParseAttributes(node);
}

void CSiteTree::ParseAttributes(CSiteNode& node) {
    const CString& text = node.m_strAttributes;
    int at = 0;
    while (at < text.GetLength()) {
        const int equals = text.Find(u'=', at);
        if (equals < 0)
            return;
        const CString name = Trimmed(text.Mid(at, equals - at));
        const int open = text.Find(u'"', equals);
        const int close = open >= 0 ? text.Find(u'"', open + 1) : -1;
        CString value;
        if (open >= 0)
            value = close >= 0 ? text.Mid(open + 1, close - open - 1) : text.Mid(open + 1);
        int first = 0;
        int last = value.GetLength();
        while (first < last && value[first] == u'"')
            ++first;
        while (last > first && value[last - 1] == u'"')
            --last;
        node.m_mapAttributes.SetAt(name, value.Mid(first, last - first));
        if (open < 0 || close < 0)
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

#include "core/SiteTree.h"

#include "core/SiteTagScanner.h"

#include <algorithm>
#include <cstring>
#include <new>

using SiteTags::kNone;
using SiteTags::Part;
using SiteTags::TrimmedEndView;
using SiteTags::TrimmedView;

namespace {
// The scratch texts start with this much room; they grow by doubling.
constexpr std::size_t kScratchRoom = 4096;

// In the order of the names, stably, so that of a name given twice the later
// value comes last. A tag has a few attributes, for which insertion is
// quickest and needs no buffer; many are sorted as a whole.
void SortByName(SiteAttribute* attributes, std::size_t count) {
    constexpr std::size_t kFew = 16;
    const auto byName = [](const SiteAttribute& a, const SiteAttribute& b) {
        return a.Name() < b.Name();
    };
    if (count > kFew) {
        std::stable_sort(attributes, attributes + count, byName);
        return;
    }
    for (std::size_t i = 1; i < count; ++i) {
        const SiteAttribute moving = attributes[i];
        std::size_t at = i;
        for (; at > 0 && byName(moving, attributes[at - 1]); --at)
            attributes[at] = attributes[at - 1];
        attributes[at] = moving;
    }
}

// Keeps the last of each run of equal names, the value a map would hold, and
// returns how many are kept.
std::size_t KeepLastOfEachName(SiteAttribute* attributes, std::size_t count) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 1 < count && attributes[i + 1].Name() == attributes[i].Name())
            continue;
        attributes[kept++] = attributes[i];
    }
    return kept;
}

SiteAttribute Entry(std::u16string_view name, std::u16string_view value) {
    return {name.data(), value.data(), static_cast<std::uint32_t>(name.size()),
            static_cast<std::uint32_t>(value.size())};
}

// The names and values of an attribute text, in the text's order, each handed
// to `add`; returns whether each name came after the one before it, so that
// none repeats and the entries need no sorting.
template <class Add> bool ReadAttributes(std::u16string_view text, const Add& add) {
    bool ordered = true;
    bool first = true;
    std::u16string_view previous;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t equals = SiteTags::FindUnit(text, u'=', at);
        if (equals == kNone)
            break;
        const std::u16string_view name = TrimmedView(Part(text, at, equals - at));
        // The quote mostly follows the "=" at once.
        const std::size_t open = equals + 1 < text.size() && text[equals + 1] == u'"'
                                     ? equals + 1
                                     : SiteTags::FindUnit(text, u'"', equals);
        const std::size_t close = open != kNone ? SiteTags::FindUnit(text, u'"', open + 1) : kNone;
        // The value runs from its opening quote to the next one, so it holds no
        // quote; white space inside it stays.
        std::u16string_view value;
        if (open != kNone)
            value = Part(text, open + 1, (close != kNone ? close : text.size()) - open - 1);
        if (ordered && !first && !(previous < name))
            ordered = false;
        first = false;
        previous = name;
        add(Entry(name, value));
        if (open == kNone || close == kNone)
            break;
        at = close + 1;
    }
    return ordered;
}

// Every attribute but the last takes at least its "=" and two quotes, so a
// text of `length` units gives at most this many.
constexpr std::size_t MaxAttributes(std::size_t length) {
    return length / 3 + 1;
}

// Attribute texts up to this long are read straight into the store, into room
// for as many entries as they could give, the rest given back; a longer text
// would ask for far more room than it needs, and goes through a vector.
constexpr std::size_t kLongAttributeText = 1024;
} // namespace

CSiteTree::CSiteTree() : m_pCurrent(&m_root) {
    m_scratch.reserve(kScratchRoom);
    m_splitData.reserve(kScratchRoom);
}

// The root's attribute map is deliberately left as it is, unlike the rest of
// the root: the reader has always kept it across loads, so a new text
// overwrites the attributes it sets and the others stay. Nothing in the bar
// reads the root's attributes (only its children), and keeping the old
// behaviour means a host sees the same tree it always did.
void CSiteTree::Rewind() {
    m_nodes.Rewind();
    m_lists.Rewind();
    m_store.Rewind();
    m_root.m_strName = {};
    m_root.m_strAttributes = {};
    m_root.m_strText = {};
    m_root.m_listChildren = {};
    m_root.m_pParent = nullptr;
    m_pCurrent = &m_root;
    m_depth = 1;
    m_beyondCap = 0;
    StoreRootAttributes();
}

void CSiteTree::Reset() {
    Rewind();
    m_nodes.Release();
    m_lists.Release();
    m_children = {};
    m_store.Release();
    StoreRootAttributes();
}

int CSiteTree::Load(const CString& text) {
    Rewind();
    m_strSource = text; // nothing to do when loading the tree's own source again
    Scan();
    return 1;
}

int CSiteTree::Load(CString&& text) {
    Rewind();
    if (&text != &m_strSource)
        m_strSource = std::move(text);
    Scan();
    return 1;
}

// The scan keeps the tag and the character data as ranges of the source
// rather than copying them character by character: a tag runs from the first
// "<" after the previous ">" to its own ">", and the data from the previous
// bracket to the next "<". Only a ">" outside any tag splits the data (it
// belongs to neither), and then the pieces are joined in a scratch text; a
// tag with a second "<" in it has its inner text built in another. The nodes
// keep views of the source, and copies of what was joined.
//
// The nodes of the previous tree are reused rather than freed (see SitePool);
// those this text does not need are freed at the end.
void CSiteTree::Scan() {
    const std::u16string_view source = m_strSource.view();
    m_children.clear();
    m_splitData.clear();
    AttributeViews rootRead;
    OpenNodes open;
    std::size_t dataStart = 0;
    // The first unit of the data that is not white space: the data before the
    // next "<" is trimmed at its start already when it is one piece of the
    // source, so white space between tags is passed over only once.
    std::size_t dataFirst = SiteTags::SkipSpaces(source, 0);
    std::size_t tagStart = kNone; // the tag's "<", kNone while outside a tag
    bool plain = false;           // no second "<" since the tag's "<"
    std::size_t at = SiteTags::FindBracket(source, dataFirst);
    while (at < source.size()) {
        if (source[at] == u'<') {
            std::u16string_view data; // empty while inside a tag: a second "<"
            bool inSource = true;
            if (tagStart == kNone) {
                if (m_splitData.empty()) {
                    data = TrimmedEndView(Part(source, dataFirst, at - dataFirst));
                } else {
                    m_splitData += source.substr(dataStart, at - dataStart);
                    data = TrimmedView(m_splitData);
                    inSource = false;
                }
                tagStart = at;
                plain = true;
            } else {
                plain = false;
            }
            if (!data.empty())
                SetText(*m_pCurrent, data, inSource);
            else if (SiteSpan* text = m_pCurrent->m_strText.m_span)
                text->length = 0; // mostly the white space between two elements
            m_splitData.clear();
            at = SiteTags::FindBracket(source, at + 1);
            continue;
        }
        if (tagStart == kNone) { // a ">" outside a tag is a tag of its own
            m_splitData += source.substr(dataStart, at - dataStart);
            tagStart = at;
            plain = false;
        }
        const std::u16string_view tag = Part(source, tagStart, at + 1 - tagStart);
        std::u16string_view inner;
        const SiteTagKind kind =
            plain ? SiteTags::ScanPlainTag(tag, inner) : SiteTags::ScanTag(tag, m_scratch, inner);
        OnTag(kind, inner, plain, rootRead, open);
        tagStart = kNone;
        dataStart = at + 1;
        dataFirst = SiteTags::SkipSpaces(source, dataStart);
        at = SiteTags::FindBracket(source, dataFirst);
    }
    if (!rootRead.empty())
        MergeRootAttributes(rootRead);
    LinkChildren(open);
    m_nodes.ReleaseUnused();
    m_lists.ReleaseUnused();
    m_store.ReleaseUnused();
}

// At the deepest level an element is attached beside the current one, to the
// same parent. A start tag makes it current, so its text is its own, and its
// end tag is counted rather than climbing out of the level; an empty-element
// tag leaves the current element as it was.
// OnTag, FillNode and StoreNode are each made part of the function that calls
// them, as the scan runs them for every tag: as calls, with their arguments
// and saved registers, they took a tenth of the instructions of a load.
[[gnu::always_inline]] inline void CSiteTree::OnTag(SiteTagKind kind, std::u16string_view inner,
                                                    bool inSource, AttributeViews& rootRead,
                                                    OpenNodes& open) {
    if (kind == SiteTagKind::Start || kind == SiteTagKind::EmptyElement) {
        if (m_root.m_strName.IsEmpty()) {
            FillNode(m_root, inner, inSource, rootRead);
        } else {
            const bool atCap = m_depth == kMaxDepth;
            CSiteNode* parent = atCap ? m_pCurrent->m_pParent : m_pCurrent;
            CSiteNode* node = m_nodes.Take();
            node->m_pParent = parent;
            FillNode(*node, inner, inSource, rootRead);
            SiteChildList*& siblings = parent->m_listChildren.m_list;
            if (!siblings)
                siblings = m_lists.Take();
            ++siblings->count;
            open.push_back(node);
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
        CloseChildren(*m_pCurrent, open);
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

SiteSpan* CSiteTree::NewSpan(std::u16string_view text) {
    SiteSpan* span = m_store.Make<SiteSpan>();
    span->data = text.data();
    span->length = static_cast<std::uint32_t>(text.size());
    return span;
}

// A parent's text is set again before each of its children, mostly to the
// empty text of the white space between them: that needs nothing stored.
void CSiteTree::SetText(CSiteNode& node, std::u16string_view text, bool inSource) {
    SiteSpan*& span = node.m_strText.m_span;
    if (text.empty()) {
        if (span)
            span->length = 0;
        return;
    }
    if (!inSource)
        text = m_store.Copy(text);
    if (!span)
        span = NewSpan(text);
    span->data = text.data();
    span->length = static_cast<std::uint32_t>(text.size());
}

// The name is the node's own copy, which the page selection may lower-case;
// the attribute text and the attributes are views of the source when the tag
// is one piece of it, else of a copy of its inner text.
[[gnu::always_inline]] inline void CSiteTree::FillNode(CSiteNode& node, std::u16string_view inner,
                                                       bool inSource, AttributeViews& rootRead) {
    if (!inSource)
        inner = m_store.Copy(inner);
    const std::size_t blank = SiteTags::FindUnit(inner, u' ', 0);
    const std::u16string_view name = blank != kNone ? Part(inner, 0, blank) : inner;
    const std::u16string_view attributes =
        blank != kNone ? TrimmedView(Part(inner, blank + 1, inner.size() - blank - 1))
                       : std::u16string_view();
    if (&node != &m_root) {
        StoreNode(node, name, attributes);
        return;
    }
    ParseAttributes(attributes);
    node.m_strName.m_span = name.empty() ? nullptr : NewSpan(m_store.Copy(name));
    node.m_strAttributes.m_span = attributes.empty() ? nullptr : NewSpan(attributes);
    for (const SiteAttribute& attribute : m_tagAttributes)
        rootRead.emplace_back(attribute.Name(), attribute.Value());
}

// What a node holds besides the source's text is stored in one piece: the
// spans of its name and attribute text, its attribute list with its entries,
// and the characters of its name, last since they need the least alignment.
// One request instead of five, and the node's parts lie together. The
// entries of a short attribute text are read into the piece itself.
[[gnu::always_inline]] inline void CSiteTree::StoreNode(CSiteNode& node, std::u16string_view name,
                                                        std::u16string_view attributes) {
    static_assert(alignof(SiteSpan) == alignof(SiteAttribute) &&
                  alignof(SiteAttributeList) == alignof(SiteAttribute) &&
                  sizeof(SiteSpan) % alignof(SiteAttribute) == 0 &&
                  sizeof(SiteAttributeList) % alignof(SiteAttribute) == 0);
    const bool direct = attributes.size() <= kLongAttributeText;
    std::size_t count = 0; // of the entries, or at first the most there can be
    if (!direct) {
        ParseAttributes(attributes);
        count = m_tagAttributes.size();
    } else if (!attributes.empty()) {
        count = MaxAttributes(attributes.size());
    }
    const std::size_t spans = (name.empty() ? 0 : 1) + (attributes.empty() ? 0 : 1);
    const std::size_t listBytes =
        count == 0 ? 0 : sizeof(SiteAttributeList) + count * sizeof(SiteAttribute);
    const std::size_t bytes = spans * sizeof(SiteSpan) + listBytes + name.size() * sizeof(char16_t);
    if (bytes == 0) {
        node.m_strName.m_span = nullptr;
        node.m_strAttributes.m_span = nullptr;
        node.m_mapAttributes.m_list = nullptr;
        return;
    }
    auto* room = static_cast<std::byte*>(m_store.Allocate(bytes, alignof(SiteAttribute)));
    auto* span = reinterpret_cast<SiteSpan*>(room); // NOLINT
    std::byte* end = room + spans * sizeof(SiteSpan);
    SiteAttributeList* list = nullptr;
    if (count != 0) {
        auto* entries = reinterpret_cast<SiteAttribute*>(end + sizeof(SiteAttributeList)); // NOLINT
        if (direct) {
            std::size_t read = 0;
            const bool ordered = ReadAttributes(attributes, [entries, &read](SiteAttribute entry) {
                new (entries + read++) SiteAttribute(entry);
            });
            if (!ordered)
                SortByName(entries, read);
            count = ordered ? read : KeepLastOfEachName(entries, read);
        } else {
            for (std::size_t i = 0; i < count; ++i)
                new (entries + i) SiteAttribute(m_tagAttributes[i]);
        }
        if (count != 0) {
            list = new (end) SiteAttributeList{entries, static_cast<std::uint32_t>(count)};
            end = reinterpret_cast<std::byte*>(entries + count); // NOLINT
        }
    }
    node.m_mapAttributes.m_list = list;
    node.m_strAttributes.m_span = nullptr;
    if (!attributes.empty()) {
        node.m_strAttributes.m_span =
            new (span) SiteSpan{attributes.data(), static_cast<std::uint32_t>(attributes.size())};
        ++span;
    }
    node.m_strName.m_span = nullptr;
    if (!name.empty()) {
        auto* characters = reinterpret_cast<char16_t*>(end); // NOLINT
        std::memcpy(characters, name.data(), name.size() * sizeof(char16_t));
        node.m_strName.m_span =
            new (span) SiteSpan{characters, static_cast<std::uint32_t>(name.size())};
        end += name.size() * sizeof(char16_t);
    }
    m_store.GiveBack(static_cast<std::size_t>(room + bytes - end));
}

// The names and values of the attribute text, in the order of the names and
// each name once, into m_tagAttributes. Tags mostly give their names in
// order already, and then there is nothing to sort.
void CSiteTree::ParseAttributes(std::u16string_view text) {
    m_tagAttributes.clear();
    const bool ordered =
        ReadAttributes(text, [this](SiteAttribute entry) { m_tagAttributes.push_back(entry); });
    // Entered in the order of their names, the root's map appends each one,
    // which keeps an element of very many attributes linear in their number.
    if (!ordered) {
        SortByName(m_tagAttributes.data(), m_tagAttributes.size());
        m_tagAttributes.resize(KeepLastOfEachName(m_tagAttributes.data(), m_tagAttributes.size()));
    }
}

// The root's list shows the tree's own map, after every change of the map
// and whenever the store is taken back.
// As if each attribute read were set in turn (a later one of a name wins),
// in time linear in the attributes after sorting: the map is made again in
// key order, which appends each entry.
void CSiteTree::MergeRootAttributes(AttributeViews& rootRead) {
    std::stable_sort(rootRead.begin(), rootRead.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    CMapStringToString merged;
    auto kept = m_rootAttributes.begin();
    const auto keptEnd = m_rootAttributes.end();
    for (std::size_t i = 0; i < rootRead.size(); ++i) {
        const auto& [key, value] = rootRead[i];
        if (i + 1 < rootRead.size() && rootRead[i + 1].first == key)
            continue; // a later tag set it again
        for (; kept != keptEnd && kept->first.view() < key; ++kept)
            merged.SetAt(kept->first, kept->second);
        if (kept != keptEnd && kept->first.view() == key)
            ++kept;
        merged[CString(key)].SetString(value);
    }
    for (; kept != keptEnd; ++kept)
        merged.SetAt(kept->first, kept->second);
    m_rootAttributes = std::move(merged);
    StoreRootAttributes();
}

void CSiteTree::StoreRootAttributes() {
    if (m_rootAttributes.IsEmpty()) {
        m_root.m_mapAttributes.m_list = nullptr;
        return;
    }
    auto* list = m_store.Make<SiteAttributeList>();
    SiteAttribute* entries =
        m_store.Make<SiteAttribute>(static_cast<std::size_t>(m_rootAttributes.GetCount()));
    std::size_t i = 0;
    for (const auto& [key, value] : m_rootAttributes)
        entries[i++] = Entry(key.view(), value.view());
    list->first = entries;
    list->count = static_cast<std::uint32_t>(i);
    m_root.m_mapAttributes.m_list = list;
}

// The children of a node that is left are the last of `open`: those of its
// children were taken off when each child was left, and a node at the
// deepest level, whose elements join its parent, has none. They move to
// m_children as the node's list, whose start is kept as an index (in its
// cursor) while m_children still grows.
void CSiteTree::CloseChildren(CSiteNode& node, OpenNodes& open) {
    SiteChildList* list = node.m_listChildren.m_list;
    if (!list)
        return;
    const auto first = open.end() - list->count;
    list->cursor = static_cast<std::uint32_t>(m_children.size());
    m_children.insert(m_children.end(), first, open.end());
    open.erase(first, open.end());
}

// The nodes still open when the text ends are left too, the root last; then
// each list gets its place in m_children.
void CSiteTree::LinkChildren(OpenNodes& open) {
    for (CSiteNode* node = m_pCurrent; node; node = node->m_pParent)
        CloseChildren(*node, open);
    CSiteNode** children = m_children.data();
    m_lists.ForEach([children](SiteChildList& list) {
        list.first = children + list.cursor;
        list.cursor = 0;
    });
}

CSiteNode* CSiteTree::GetFirstChild(CSiteNode* node) const {
    SiteChildList* list = node ? node->m_listChildren.m_list : nullptr;
    if (!list || list->count == 0)
        return nullptr;
    list->cursor = 1;
    return list->first[0];
}

CSiteNode* CSiteTree::GetNextChild(CSiteNode* node) const {
    SiteChildList* list = node ? node->m_listChildren.m_list : nullptr;
    if (!list || list->cursor == 0 || list->cursor >= list->count)
        return nullptr;
    return list->first[list->cursor++];
}

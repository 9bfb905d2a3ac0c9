#include "core/SiteTree.h"

#include "core/SiteTagScanner.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using SiteTags::kNone;
using SiteTags::Part;
using SiteTags::TrimmedEndView;
using SiteTags::TrimmedView;

namespace {
// The scratch texts start with this much room; they grow by doubling.
constexpr std::size_t kScratchRoom = 4096;

// In the order of the names, stably, so that of a name given twice the later
// value comes last. A tag has a few attributes, for which insertion is
// quickest and needs no buffer; many are sorted as a whole. The entries lie
// in `text`.
void SortByName(const char16_t* text, SiteAttributeEntry* attributes, std::size_t count) {
    constexpr std::size_t kFew = 16;
    const auto byName = [text](const SiteAttributeEntry& a, const SiteAttributeEntry& b) {
        return a.Name(text) < b.Name(text);
    };
    if (count > kFew) {
        std::stable_sort(attributes, attributes + count, byName);
        return;
    }
    for (std::size_t i = 1; i < count; ++i) {
        const SiteAttributeEntry moving = attributes[i];
        std::size_t at = i;
        for (; at > 0 && byName(moving, attributes[at - 1]); --at)
            attributes[at] = attributes[at - 1];
        attributes[at] = moving;
    }
}

// Keeps the last of each run of equal names, the value a map would hold, and
// returns how many are kept.
std::size_t KeepLastOfEachName(const char16_t* text, SiteAttributeEntry* attributes,
                               std::size_t count) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 1 < count && attributes[i + 1].Name(text) == attributes[i].Name(text))
            continue;
        attributes[kept++] = attributes[i];
    }
    return kept;
}

// In the order of the names, each name once.
std::size_t OrderByName(const char16_t* text, SiteAttributeEntry* attributes, std::size_t count) {
    SortByName(text, attributes, count);
    return KeepLastOfEachName(text, attributes, count);
}

// The places of the names and values of an attribute text, in the text's
// order, each handed to `add`; returns whether each name came after the one
// before it, so that none repeats and the entries need no sorting.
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
        std::size_t valueAt = text.size();
        std::size_t valueLength = 0;
        if (open != kNone) {
            valueAt = open + 1;
            valueLength = (close != kNone ? close : text.size()) - valueAt;
        }
        if (ordered && !first && !(previous < name))
            ordered = false;
        first = false;
        previous = name;
        // A text is at most CString::kMaxLength units long, so its places fit.
        add(SiteAttributeEntry{static_cast<std::uint32_t>(name.data() - text.data()),
                               static_cast<std::uint32_t>(name.size()),
                               static_cast<std::uint32_t>(valueAt),
                               static_cast<std::uint32_t>(valueLength)});
        if (open == kNone || close == kNone)
            break;
        at = close + 1;
    }
    return ordered;
}

// A name as the tree stores it: its length, then its units.
std::size_t NameBytes(std::u16string_view name) {
    return sizeof(SiteNameLength) + name.size() * sizeof(char16_t);
}
SiteNameLength* PlaceName(void* room, std::u16string_view name) {
    auto* length = new (room) SiteNameLength{static_cast<std::uint32_t>(name.size())};
    std::memcpy(static_cast<std::byte*>(room) + sizeof(SiteNameLength), name.data(),
                name.size() * sizeof(char16_t));
    return length;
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
// A text of more units than this, larger than a core's share of the caches,
// is copied into the tree as the scan reads it, a few kilobytes ahead of the
// scan, with stores that pass the caches by: the tree's copy is not read while
// the tree is built, and the scan finds the caller's text in the cache the
// copy brought it into. Copied first as a whole, the copy went out to memory
// and the scan read all of it back. A smaller text is copied first: it stays
// in the caches either way.
constexpr std::size_t kCopiedAsRead = std::size_t{2} * 1024 * 1024;
constexpr std::size_t kCopyAhead = 4096;

// Stores that pass the caches by where the processor has them; they are
// ordered with the tree's later stores by FinishCopies.
void CopyPastCaches(char16_t* to, const char16_t* from, std::size_t count) {
    std::size_t i = 0;
#if defined(__SSE2__)
    for (; i < count && reinterpret_cast<std::uintptr_t>(to + i) % 16 != 0; ++i) // NOLINT
        to[i] = from[i];
    for (; i + 8 <= count; i += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)); // NOLINT
        _mm_stream_si128(reinterpret_cast<__m128i*>(to + i), units);                       // NOLINT
    }
#endif
    std::memcpy(to + i, from + i, (count - i) * sizeof(char16_t));
}

void FinishCopies() {
#if defined(__SSE2__)
    _mm_sfence();
#endif
}
} // namespace

// Up to a 64-byte line of the copy, so that no line is written twice.
void CSiteTree::SourceCopy::CopyAhead(std::size_t at, std::size_t length) {
    constexpr std::size_t kLine = 64 / sizeof(char16_t);
    const std::size_t offset =
        (reinterpret_cast<std::uintptr_t>(kept) / sizeof(char16_t)) % kLine; // NOLINT
    const std::size_t end =
        std::min(length, ((at + kCopyAhead + offset + kLine - 1) & ~(kLine - 1)) - offset);
    CopyPastCaches(kept + copied, read + copied, end - copied);
    copied = end;
}

void CSiteTree::SourceCopy::Finish(std::size_t length) {
    if (read == kept)
        return;
    CopyPastCaches(kept + copied, read + copied, length - copied);
    copied = length;
    FinishCopies();
}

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
    m_open.Release();
    m_store.Release();
    StoreRootAttributes();
}

// A large text is copied into the tree as the scan reads it (see
// kCopiedAsRead), into the room of the text before when it has enough.
int CSiteTree::Load(const CString& text) {
    Rewind();
    const std::u16string_view read = text.view();
    if (&text == &m_strSource || read.size() <= kCopiedAsRead) {
        m_strSource = text; // nothing to do when loading the tree's own source again
        ScanInPlace();
        return 1;
    }
    SourceCopy copy{read.data(), m_strSource.GetBufferToFill(read.size()), 0};
    try {
        Scan(read, copy);
    } catch (...) {
        copy.Finish(read.size()); // a scan that runs out of memory leaves no unwritten units
        throw;
    }
    return 1;
}

int CSiteTree::Load(CString&& text) {
    Rewind();
    if (&text != &m_strSource)
        m_strSource = std::move(text);
    ScanInPlace();
    return 1;
}

void CSiteTree::ScanInPlace() {
    const std::size_t length = m_strSource.view().size();
    char16_t* units = m_strSource.GetBufferSetLength(static_cast<int>(length)); // writes nothing
    SourceCopy copy{units, units, length};
    Scan({units, length}, copy);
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
void CSiteTree::Scan(std::u16string_view source, SourceCopy& copy) {
    m_open.clear();
    m_splitData.clear();
    AttributeViews rootRead;
    std::size_t dataStart = 0;
    // The first unit of the data that is not white space: the data before the
    // next "<" is trimmed at its start already when it is one piece of the
    // source, so white space between tags is passed over only once.
    std::size_t dataFirst = SiteTags::SkipSpaces(source, 0);
    std::size_t tagStart = kNone; // the tag's "<", kNone while outside a tag
    bool plain = false;           // no second "<" since the tag's "<"
    std::size_t at = SiteTags::FindBracket(source, dataFirst);
    while (at < source.size()) {
        if (at >= copy.copied)
            copy.CopyAhead(at, source.size());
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
                SetText(*m_pCurrent, data, inSource ? &copy : nullptr);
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
        OnTag(kind, inner, plain ? &copy : nullptr, rootRead);
        tagStart = kNone;
        dataStart = at + 1;
        dataFirst = SiteTags::SkipSpaces(source, dataStart);
        at = SiteTags::FindBracket(source, dataFirst);
    }
    copy.Finish(source.size());
    if (!rootRead.empty())
        MergeRootAttributes(rootRead);
    CloseOpenNodes();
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
                                                    const SourceCopy* inSource,
                                                    AttributeViews& rootRead) {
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
            m_open.push_back(node);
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
        CloseChildren(*m_pCurrent);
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

SiteNameLength* CSiteTree::NewName(std::u16string_view name) {
    return PlaceName(m_store.Allocate(NameBytes(name), alignof(SiteNameLength)), name);
}

// A parent's text is set again before each of its children, mostly to the
// empty text of the white space between them: that needs nothing stored.
void CSiteTree::SetText(CSiteNode& node, std::u16string_view text, const SourceCopy* inSource) {
    SiteSpan*& span = node.m_strText.m_span;
    if (text.empty()) {
        if (span)
            span->length = 0;
        return;
    }
    text = inSource ? inSource->Kept(text) : m_store.Copy(text);
    if (!span)
        span = NewSpan(text);
    span->data = text.data();
    span->length = static_cast<std::uint32_t>(text.size());
}

// The name is the node's own copy, which the page selection may lower-case;
// the attribute text and the attributes are views of the source when the tag
// is one piece of it, else of a copy of its inner text.
[[gnu::always_inline]] inline void CSiteTree::FillNode(CSiteNode& node, std::u16string_view inner,
                                                       const SourceCopy* inSource,
                                                       AttributeViews& rootRead) {
    if (!inSource)
        inner = m_store.Copy(inner);
    // The attribute text as the tree keeps it.
    const auto kept = [inSource](std::u16string_view text) {
        return inSource && !text.empty() ? inSource->Kept(text) : text;
    };
    const std::size_t blank = SiteTags::FindUnit(inner, u' ', 0);
    const std::u16string_view name = blank != kNone ? Part(inner, 0, blank) : inner;
    const std::u16string_view attributes =
        blank != kNone ? TrimmedView(Part(inner, blank + 1, inner.size() - blank - 1))
                       : std::u16string_view();
    if (&node != &m_root) {
        StoreNode(node, name, attributes, kept(attributes));
        return;
    }
    ParseAttributes(attributes);
    node.m_strName.m_name = name.empty() ? nullptr : NewName(name);
    node.m_strAttributes.m_span = attributes.empty() ? nullptr : NewSpan(kept(attributes));
    for (const SiteAttributeEntry& entry : m_tagAttributes)
        rootRead.emplace_back(entry.Name(attributes.data()), entry.Value(attributes.data()));
}

// What a node holds besides the source's text is stored in one piece: the
// span of its attribute text, the entries of its attributes right after it,
// and its name's length and characters, last since they need the least
// alignment. One request instead of three, and the node's parts lie
// together. The entries of a short attribute text are read into the piece
// itself.
[[gnu::always_inline]] inline void CSiteTree::StoreNode(CSiteNode& node, std::u16string_view name,
                                                        std::u16string_view attributes,
                                                        std::u16string_view kept) {
    static_assert(alignof(SiteSpan) >= alignof(SiteAttributeEntry) &&
                  alignof(SiteAttributeEntry) >= alignof(SiteNameLength) &&
                  sizeof(SiteSpan) % alignof(SiteAttributeEntry) == 0 &&
                  sizeof(SiteAttributeEntry) % alignof(SiteNameLength) == 0);
    const bool direct = attributes.size() <= kLongAttributeText;
    std::size_t count = 0; // of the entries, or at first the most there can be
    if (!direct) {
        ParseAttributes(attributes);
        count = m_tagAttributes.size();
    } else if (!attributes.empty()) {
        count = MaxAttributes(attributes.size());
    }
    const std::size_t spanBytes = attributes.empty() ? 0 : sizeof(SiteSpan);
    const std::size_t nameBytes = name.empty() ? 0 : NameBytes(name);
    const std::size_t bytes = spanBytes + count * sizeof(SiteAttributeEntry) + nameBytes;
    if (bytes == 0) {
        node.m_strName.m_name = nullptr;
        node.m_strAttributes.m_span = nullptr;
        node.m_mapAttributes.m_list = nullptr;
        return;
    }
    auto* room = static_cast<std::byte*>(m_store.Allocate(bytes, alignof(SiteSpan)));
    std::byte* end = room;
    node.m_strAttributes.m_span = nullptr;
    node.m_mapAttributes.m_list = nullptr;
    if (!attributes.empty()) {
        auto* entries = reinterpret_cast<SiteAttributeEntry*>(room + sizeof(SiteSpan)); // NOLINT
        if (direct) {
            std::size_t read = 0;
            const bool ordered =
                ReadAttributes(attributes, [entries, &read](SiteAttributeEntry entry) {
                    new (entries + read++) SiteAttributeEntry(entry);
                });
            count = ordered ? read : OrderByName(attributes.data(), entries, read);
        } else {
            for (std::size_t i = 0; i < count; ++i)
                new (entries + i) SiteAttributeEntry(m_tagAttributes[i]);
        }
        auto* span = new (room) SiteSpan{kept.data(), static_cast<std::uint32_t>(attributes.size()),
                                         static_cast<std::uint32_t>(count)};
        node.m_strAttributes.m_span = span;
        if (count != 0)
            node.m_mapAttributes.m_list = span;
        end = reinterpret_cast<std::byte*>(entries + count); // NOLINT
    }
    node.m_strName.m_name = nullptr;
    if (!name.empty()) {
        node.m_strName.m_name = PlaceName(end, name);
        end += nameBytes;
    }
    m_store.GiveBack(static_cast<std::size_t>(room + bytes - end));
}

// The places of the names and values in the attribute text, in the order of
// the names and each name once, into m_tagAttributes. Tags mostly give their
// names in order already, and then there is nothing to sort.
void CSiteTree::ParseAttributes(std::u16string_view text) {
    m_tagAttributes.clear();
    const bool ordered = ReadAttributes(
        text, [this](SiteAttributeEntry entry) { m_tagAttributes.push_back(entry); });
    // Entered in the order of their names, the root's map appends each one,
    // which keeps an element of very many attributes linear in their number.
    if (!ordered)
        m_tagAttributes.resize(
            OrderByName(text.data(), m_tagAttributes.data(), m_tagAttributes.size()));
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

// The root's keys and values are the map's own strings, not parts of one
// text, so the list gets a text of its own: each key and value copied one
// after another, which the entries point into as a node's do into its
// attribute text.
void CSiteTree::StoreRootAttributes() {
    if (m_rootAttributes.IsEmpty()) {
        m_root.m_mapAttributes.m_list = nullptr;
        return;
    }
    std::size_t units = 0;
    for (const auto& [key, value] : m_rootAttributes)
        units += key.view().size() + value.view().size();
    if (units > UINT32_MAX)
        throw std::length_error("the root element's attributes are too long");
    auto* text =
        static_cast<char16_t*>(m_store.Allocate(units * sizeof(char16_t), alignof(char16_t)));
    const auto count = static_cast<std::size_t>(m_rootAttributes.GetCount());
    auto* room = static_cast<std::byte*>(
        m_store.Allocate(sizeof(SiteSpan) + count * sizeof(SiteAttributeEntry), alignof(SiteSpan)));
    auto* entries = reinterpret_cast<SiteAttributeEntry*>(room + sizeof(SiteSpan)); // NOLINT
    std::size_t at = 0;
    std::size_t i = 0;
    const auto place = [text, &at](std::u16string_view part) {
        std::copy(part.begin(), part.end(), text + at);
        const auto where = static_cast<std::uint32_t>(at);
        at += part.size();
        return where;
    };
    for (const auto& [key, value] : m_rootAttributes) {
        const std::uint32_t keyAt = place(key.view());
        const std::uint32_t valueAt = place(value.view());
        new (entries + i++)
            SiteAttributeEntry{keyAt, static_cast<std::uint32_t>(key.GetLength()), valueAt,
                               static_cast<std::uint32_t>(value.GetLength())};
    }
    m_root.m_mapAttributes.m_list = new (room)
        SiteSpan{text, static_cast<std::uint32_t>(units), static_cast<std::uint32_t>(count)};
}
// The children of a node that is left are the last of m_open: those of its
// children were taken off when each child was left, and a node at the
// deepest level, whose elements join its parent, has none. They move to the
// store at their final size, beside the nodes' other parts.
void CSiteTree::CloseChildren(CSiteNode& node) {
    SiteChildList* list = node.m_listChildren.m_list;
    if (!list)
        return;
    using Node = SiteNodeStack::Node;
    const std::size_t bytes = list->count * sizeof(Node); // NOLINT(bugprone-sizeof-expression)
    auto* children = static_cast<Node*>(m_store.Allocate(bytes, alignof(Node)));
    m_open.MoveTopTo(list->count, children);
    list->first = children;
}

void CSiteTree::CloseOpenNodes() {
    for (CSiteNode* node = m_pCurrent; node; node = node->m_pParent)
        CloseChildren(*node);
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

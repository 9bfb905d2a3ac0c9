/*
 * Reads the site description, a small XML-like text, into a tree of elements and answers questions
 * about the current page's neighbours. Reader makes one pass over the text and stops at the first
 * error with its line number. Parse then flattens the tree into a list of pages in document order
 * and picks the current one. The list and the current page are plain pointers into the tree that
 * m_root owns, so they are valid only as long as that tree lives.
 */
#include "host/publish/SiteStructure.h"

#include "host/publish/TextUtilities.h"

#include <algorithm>
#include <cctype>

namespace {
bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' ||
           c == ':';
}

// A name as a message quotes it: long names are cut, so that the message stays
// one short line.
std::string Shown(const std::string& name) {
    constexpr std::size_t kLongest = 40;
    return name.size() <= kLongest ? name : name.substr(0, kLongest) + "...";
}

// A single forward pass with one position, m_pos, shared by all the helpers. Each helper leaves
// m_pos just behind what it consumed, or throws through Fail. The text is only viewed, so it must
// outlive the reader.
class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    std::unique_ptr<SiteElement> ReadDocument() {
        std::unique_ptr<SiteElement> root;
        // The innermost open element, or null outside the root. Together with the parent pointers
        // it serves as the stack of open tags, so nesting uses no recursion.
        SiteElement* current = nullptr;
        int depth = 0; // of `current`
        while (m_pos < m_text.size()) {
            if (m_text[m_pos] != '<') {
                // Text inside an element is skipped without being kept; outside the root only
                // white space may stand.
                if (!current && !std::isspace(static_cast<unsigned char>(m_text[m_pos])))
                    Fail("text outside the root element");
                ++m_pos;
                continue;
            }
            // The order matters: "<!" also matches the start of a comment and would end it at the
            // first ">", so "<!--" is tried before it.
            if (Skip("<?", "?>") || Skip("<!--", "-->") || Skip("<!", ">"))
                continue;
            if (m_text.compare(m_pos, 2, "</") == 0) {
                m_pos += 2;
                std::string name = ReadName();
                SkipBlanks();
                Expect('>');
                if (!current)
                    Fail("end tag </" + Shown(name) + "> without a start tag");
                // Names must match exactly, case included, although IsPage later ignores case.
                if (name != current->name)
                    Fail("end tag </" + Shown(name) + "> closes <" + Shown(current->name) + ">");
                current = current->parent;
                --depth;
                continue;
            }
            ++m_pos;
            // Tested before the element is read, with the root at depth 0. With a limit of 1000,
            // an element inside 1000 open ones is refused, even an empty one.
            if (depth == SiteStructure::kMaxDepth)
                Fail("elements nest deeper than " + std::to_string(SiteStructure::kMaxDepth) +
                     " levels");
            auto element = std::make_unique<SiteElement>();
            element->name = ReadName();
            bool empty = ReadAttributes(*element);
            // Kept because the owning pointer is moved into the tree next; the address of the
            // element stays the same.
            SiteElement* added = element.get();
            if (current) {
                element->parent = current;
                current->children.push_back(std::move(element));
            } else if (!root) {
                root = std::move(element);
            } else {
                Fail("a second root element <" + Shown(added->name) + ">");
            }
            // An empty-element tag such as "<page />" has no end tag to wait for, so it does not
            // become the current element.
            if (!empty) {
                current = added;
                ++depth;
            }
        }
        if (!root)
            Fail("no root element");
        if (current)
            Fail("<" + Shown(current->name) + "> is not closed");
        return root;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        // Counts the line breaks before m_pos, so the number is where reading stopped: for an
        // unclosed comment its opening line, for an unclosed element the end of the text.
        int line =
            1 + static_cast<int>(std::count(
                    m_text.begin(),
                    m_text.begin() + static_cast<std::ptrdiff_t>(std::min(m_pos, m_text.size())),
                    '\n'));
        throw SiteFileError("line " + std::to_string(line) + ": " + what);
    }

    bool Skip(std::string_view open, std::string_view close) {
        if (m_text.compare(m_pos, open.size(), open) != 0)
            return false;
        // The search starts behind the opening mark, so that "<!-->" is not taken for a complete
        // comment.
        std::size_t end = m_text.find(close, m_pos + open.size());
        if (end == std::string_view::npos)
            Fail("\"" + std::string(open) + "\" is not closed");
        m_pos = end + close.size();
        return true;
    }

    void SkipBlanks() {
        while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos])))
            ++m_pos;
    }

    void Expect(char c) {
        if (m_pos >= m_text.size() || m_text[m_pos] != c)
            Fail(std::string("expected \"") + c + "\"");
        ++m_pos;
    }

    std::string ReadName() {
        std::size_t start = m_pos;
        while (m_pos < m_text.size() && IsNameChar(m_text[m_pos]))
            ++m_pos;
        if (m_pos == start)
            Fail("expected an element or attribute name");
        return std::string(m_text.substr(start, m_pos - start));
    }

    // Reads up to and including the tag's ">"; true for an empty-element tag.
    bool ReadAttributes(SiteElement& element) {
        for (;;) {
            SkipBlanks();
            if (m_pos >= m_text.size())
                Fail("<" + Shown(element.name) + " is not closed");
            if (m_text.compare(m_pos, 2, "/>") == 0) {
                m_pos += 2;
                return true;
            }
            if (m_text[m_pos] == '>') {
                ++m_pos;
                return false;
            }
            std::string key = ReadName();
            SkipBlanks();
            Expect('=');
            SkipBlanks();
            // Only double quotes are accepted around a value; a single quote is an error.
            Expect('"');
            std::size_t end = m_text.find('"', m_pos);
            if (end == std::string_view::npos)
                Fail("the value of " + Shown(key) + " is not closed");
            // The value is stored as written, without decoding entities. A repeated attribute
            // replaces the earlier value.
            element.attributes[key] = std::string(m_text.substr(m_pos, end - m_pos));
            m_pos = end + 1;
        }
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

// The pages below `top` in document order, walked with a list of the elements
// still to visit rather than by recursion.
void CollectPages(const SiteElement& top, std::vector<const SiteElement*>& pages) {
    std::vector<const SiteElement*> pending;
    // Pushed in reverse so that the first child is popped first. With children A and B, A is
    // visited, then A's children, and only then B, which is document order.
    for (auto child = top.children.rbegin(); child != top.children.rend(); ++child)
        pending.push_back(child->get());
    while (!pending.empty()) {
        const SiteElement* element = pending.back();
        pending.pop_back();
        if (element->IsPage())
            pages.push_back(element);
        for (auto child = element->children.rbegin(); child != element->children.rend(); ++child)
            pending.push_back(child->get());
    }
}
} // namespace

// The descendants are taken apart from the bottom of a list, each after its
// own children were moved to the list, so that no destructor runs inside
// another however deep the elements nest.
SiteElement::~SiteElement() {
    // Moving the list out leaves this element without children, so the members' own destruction
    // has nothing left to descend into.
    std::vector<std::unique_ptr<SiteElement>> pending = std::move(children);
    while (!pending.empty()) {
        std::unique_ptr<SiteElement> last = std::move(pending.back());
        pending.pop_back();
        for (auto& child : last->children)
            pending.push_back(std::move(child));
        last->children.clear();
    }
}

// A missing attribute and an empty one both give an empty string.
std::string SiteElement::Attribute(const std::string& key) const {
    auto found = attributes.find(key);
    return found == attributes.end() ? std::string() : found->second;
}

bool SiteElement::IsPage() const {
    return EqualsAsciiNoCase(name, "page");
}

SiteStructure SiteStructure::Parse(std::string_view text) {
    SiteStructure site;
    site.m_root = Reader(text).ReadDocument();
    // CollectPages looks only below the element it is given, so a root that is itself a page is
    // added here, ahead of its descendants.
    if (site.m_root->IsPage())
        site.m_pages.push_back(site.m_root.get());
    CollectPages(*site.m_root, site.m_pages);
    // The first marked page wins and later marks are ignored. With no mark, m_current stays null
    // and Neighbour returns null for every relation.
    for (const SiteElement* page : site.m_pages) {
        if (EqualsAsciiNoCase(page->Attribute("current_page"), "true")) {
            site.m_current = page;
            break;
        }
    }
    return site;
}

std::string SiteStructure::SinglePageText() {
    return "<site>\r\n   <page name=\"index\" url=\"./index.html\" current_page=\"true\" />\r\n"
           "</site>\r\n";
}

const SiteElement* SiteStructure::Neighbour(std::string_view relation) const {
    if (!m_current)
        return nullptr;
    if (relation == "parent") {
        // Elements that are not pages are stepped over, so a page inside a folder element still
        // finds the page further up.
        for (const SiteElement* up = m_current->parent; up; up = up->parent) {
            if (up->IsPage())
                return up;
        }
        return nullptr;
    }
    if (relation == "child") {
        // m_current was taken from m_pages, so the search finds it and pos + 1 is at most the end.
        auto pos = std::find(m_pages.begin(), m_pages.end(), m_current);
        // The first page below the current one in page order, if it lies inside it.
        for (auto it = pos + 1; it != m_pages.end(); ++it) {
            // A parent precedes its descendants in page order, so if the page right after the
            // current one is not inside it, no later one is either. That is why the loop ends
            // after one look.
            for (const SiteElement* up = (*it)->parent; up; up = up->parent) {
                if (up == m_current)
                    return *it;
            }
            break;
        }
        return nullptr;
    }
    auto pos = std::find(m_pages.begin(), m_pages.end(), m_current);
    // Page order is the flat document order, so the next page may be a child, a sibling or a page
    // in another branch. An unknown relation falls through to null.
    if (relation == "next")
        return pos + 1 == m_pages.end() ? nullptr : *(pos + 1);
    if (relation == "previous")
        return pos == m_pages.begin() ? nullptr : *(pos - 1);
    return nullptr;
}

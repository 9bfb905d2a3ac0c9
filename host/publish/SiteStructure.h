// The host's own reading of the site structure it hands to the bar: the pages
// in their order, the current page, and the neighbours of the current page
// that special page links point to. Unlike the bar's forgiving reader, this
// one refuses a damaged file, so a broken site never publishes silently.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class SiteFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SiteElement {
    SiteElement() = default;
    SiteElement(const SiteElement&) = delete;
    SiteElement& operator=(const SiteElement&) = delete;
    ~SiteElement();

    std::string name;
    std::map<std::string, std::string> attributes;
    SiteElement* parent = nullptr;
    std::vector<std::unique_ptr<SiteElement>> children;

    std::string Attribute(const std::string& key) const;
    bool IsPage() const;
};

class SiteStructure {
public:
    // Elements nest at most this deep, the root element being the first level:
    // a real site is a few folders deep, and the bar's own reader keeps no
    // deeper levels either.
    static constexpr int kMaxDepth = 1000;

    // Parses the text; throws SiteFileError("line N: what is wrong"), one short
    // line however long the names in the text are.
    static SiteStructure Parse(std::string_view text);
    // The structure of a site with a single page, the one being published.
    static std::string SinglePageText();

    const SiteElement& Root() const { return *m_root; }
    const std::vector<const SiteElement*>& Pages() const { return m_pages; }
    // The first page marked current_page="true", or null.
    const SiteElement* CurrentPage() const { return m_current; }

    // The neighbours special page links name, or null when there is none:
    // "parent" is the page that holds the current one, "child" its first
    // page, "next" and "previous" the pages around it in the site's page order.
    const SiteElement* Neighbour(std::string_view relation) const;

private:
    std::unique_ptr<SiteElement> m_root;
    std::vector<const SiteElement*> m_pages;
    const SiteElement* m_current = nullptr;
};

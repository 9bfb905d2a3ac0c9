// Reads arbitrary text with the host's strict site reader. It either refuses
// the text with one short line that names the line at fault, or gives a tree
// whose parents own their children, whose pages are exactly its page elements
// in document order, and whose neighbours of the current page are among them.
#include "host/publish/SiteStructure.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {
// A message is "line N: ...", without a line break, and short whatever the names in the text.
void CheckRefusal(const SiteFileError& error) {
    const std::string_view message = error.what();
    if (message.rfind("line ", 0) != 0 || message.find('\n') != std::string_view::npos ||
        message.size() > 160)
        __builtin_trap();
}

void CheckTree(const SiteStructure& site) {
    std::vector<const SiteElement*> pages;
    std::vector<std::pair<const SiteElement*, int>> pending = {{&site.Root(), 1}};
    while (!pending.empty()) {
        const auto [element, depth] = pending.back();
        pending.pop_back();
        if (depth > SiteStructure::kMaxDepth)
            __builtin_trap();
        if (element->IsPage())
            pages.push_back(element);
        for (auto child = element->children.rbegin(); child != element->children.rend(); ++child) {
            if ((*child)->parent != element)
                __builtin_trap();
            pending.emplace_back(child->get(), depth + 1);
        }
    }
    if (pages != site.Pages())
        __builtin_trap();
    const SiteElement* current = site.CurrentPage();
    if (current && std::find(pages.begin(), pages.end(), current) == pages.end())
        __builtin_trap();
    for (const char* relation : {"parent", "child", "next", "previous", "other"}) {
        const SiteElement* neighbour = site.Neighbour(relation);
        if (neighbour &&
            (!current || std::find(pages.begin(), pages.end(), neighbour) == pages.end()))
            __builtin_trap();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        CheckTree(SiteStructure::Parse(text));
    } catch (const SiteFileError& error) {
        CheckRefusal(error);
    }
    return 0;
}

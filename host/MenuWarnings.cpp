#include "host/MenuWarnings.h"

#include "core/IconTable.h"

#include <string_view>

namespace {
constexpr std::string_view kIconPrefix = "fa-";

std::string Text(const BarJson& node, const char* key) {
    const auto found = node.find(key);
    return found != node.end() && found->is_string() ? found->get<std::string>() : std::string();
}

bool IsKnownIcon(const std::string& name) {
    return !GetIconGlyph(FromUtf8(name)).IsEmpty();
}

// "button 2 "SERVICES"" or "button 2 "SERVICES", item 3 "Hosting"", counted from 1.
std::string Name(const char* kind, std::size_t index, const std::string& text) {
    return std::string(kind) + " " + std::to_string(index + 1) + " \"" + text + "\"";
}

void CheckIcon(const BarJson& node, const std::string& who, std::vector<std::string>& warnings) {
    const std::string icon = Text(node, "m_strIcon");
    if (icon.empty() || IsKnownIcon(icon))
        return;
    std::string warning = who + ": unknown icon \"" + icon + "\", which shows nothing";
    const std::string_view view(icon);
    if (view.starts_with(kIconPrefix) && IsKnownIcon(icon.substr(kIconPrefix.size())))
        warning +=
            "; icon names are written without \"fa-\": \"" + icon.substr(kIconPrefix.size()) + "\"";
    warnings.push_back(warning);
}

void CheckOwnLink(const BarJson& button, std::size_t itemCount, const std::string& who,
                  std::vector<std::string>& warnings) {
    if (itemCount == 1)
        return;
    const bool link = !Text(button, "m_strURL").empty();
    const bool target = !Text(button, "m_strTarget").empty();
    if (!link && !target)
        return;
    const char* what = link && target ? "its own link and target are"
                       : link         ? "its own link is"
                                      : "its own target is";
    warnings.push_back(who + ": " + what + " not used: a button links through its single item, " +
                       "and this one has " +
                       (itemCount == 0 ? std::string("none") : std::to_string(itemCount)));
}
} // namespace

std::vector<std::string> MenuWarnings(const BarJson& bar) {
    std::vector<std::string> warnings;
    const auto buttons = bar.find("m_aButtons");
    if (buttons == bar.end() || !buttons->is_array())
        return warnings;
    for (std::size_t b = 0; b < buttons->size(); ++b) {
        const BarJson& button = (*buttons)[b];
        const std::string who = Name("button", b, Text(button, "m_strText"));
        const auto items = button.find("m_aItems");
        const bool hasItems = items != button.end() && items->is_array();
        CheckIcon(button, who, warnings);
        CheckOwnLink(button, hasItems ? items->size() : 0, who, warnings);
        if (!hasItems)
            continue;
        for (std::size_t i = 0; i < items->size(); ++i)
            CheckIcon((*items)[i], who + ", " + Name("item", i, Text((*items)[i], "m_strText")),
                      warnings);
    }
    return warnings;
}

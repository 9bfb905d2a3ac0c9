/*
 * Finds attributes by binary search over entries sorted by name, resolving their offsets against
 * the span's text.
 */
#include "core/SiteAttributes.h"

#include <algorithm>

std::optional<std::u16string_view> CSiteAttributes::Find(std::u16string_view name) const {
    const char16_t* text = Text();
    const SiteAttributeEntry* first = Entries();
    const SiteAttributeEntry* last = first + GetCount();
    const SiteAttributeEntry* found =
        std::lower_bound(first, last, name, [text](const SiteAttributeEntry& entry, auto n) {
            return entry.Name(text) < n;
        });
    // The search stops at the first name not below the wanted one, which may be another name.
    if (found == last || found->Name(text) != name)
        return std::nullopt;
    return found->Value(text);
}

bool CSiteAttributes::Lookup(std::u16string_view name, CString& value) const {
    const std::optional<std::u16string_view> found = Find(name);
    if (!found)
        return false;
    // A miss has returned by now, leaving the caller's value as it was.
    value.SetString(*found);
    return true;
}

bool operator==(const CSiteAttributes& a, const CSiteAttributes& b) {
    // Name order makes the result independent of the order in the source.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const SiteAttribute& x, const SiteAttribute& y) {
                          return x.name == y.name && x.value == y.value;
                      });
}

#include "core/SiteAttributes.h"

#include <algorithm>

const SiteAttribute* CSiteAttributes::Find(std::u16string_view name) const {
    const SiteAttribute* found = std::lower_bound(
        begin(), end(), name,
        [](const SiteAttribute& entry, std::u16string_view n) { return entry.Name() < n; });
    return found != end() && found->Name() == name ? found : nullptr;
}

bool CSiteAttributes::Lookup(std::u16string_view name, CString& value) const {
    const SiteAttribute* found = Find(name);
    if (!found)
        return false;
    value.SetString(found->Value());
    return true;
}

bool operator==(const CSiteAttributes& a, const CSiteAttributes& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const SiteAttribute& x, const SiteAttribute& y) {
                          return x.Name() == y.Name() && x.Value() == y.Value();
                      });
}

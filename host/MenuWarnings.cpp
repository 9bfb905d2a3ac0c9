#include "host/MenuWarnings.h"

#include "host/BarChecks.h"

std::vector<std::string> MenuWarnings(const BarJson& bar) {
    // The warnings do not depend on the site: only the page and bookmark
    // checks read it, and they are not warned about.
    const SiteStructure site = SiteStructure::Parse(SiteStructure::SinglePageText());
    std::vector<std::string> warnings;
    for (const BarFinding& finding : CheckBar(bar, site)) {
        if (finding.warnedOnPublish)
            warnings.push_back(finding.Line());
    }
    return warnings;
}

// What the design window is opened with besides the bar: the site the bar's
// links may point to and the host's breakpoints, as `lumivex publish` takes
// them.
#pragma once

#include "host/publish/HostBreakpoints.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct DesignSetup {
    std::optional<std::filesystem::path> siteFile;
    std::string siteText; // the site file's checked text; empty without one
    int pageWidth = 1024;
    std::vector<int> narrowerBreakpoints; // as --breakpoints gives them

    // The breakpoints from the widest (the page width) to the narrowest;
    // throws BreakpointError as publishing does.
    std::vector<HostBreakpoint> Breakpoints() const {
        return PlanBreakpoints(pageWidth, narrowerBreakpoints);
    }
};

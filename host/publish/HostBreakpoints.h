// The host's responsive breakpoints. A key is a window width in pixels: the
// page's own width is the widest breakpoint, and every narrower breakpoint
// holds the layout for windows up to its width. Each breakpoint's rules are
// wrapped in a media condition covering exactly its range of widths, so no
// two breakpoints apply at once and their order in the page does not matter.
#pragma once

#include "host/BarJson.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

class CCorvidaExtension;

// The widest page: wider than any screen, and small enough for every sum the
// page makes of it.
inline constexpr int kMaxPageWidth = 100000;

struct HostBreakpoint {
    int key;                    // the width handed to LoadBreakpointData and GetBreakPointCSS
    std::string mediaCondition; // "@media (min-width: 481px) and (max-width: 768px)"
};

class BreakpointError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The keys of a list such as "768,480"; throws BreakpointError naming an
// entry that is not a whole number.
std::vector<int> ParseBreakpointKeys(const std::string& list);

// From the widest (the page width) to the narrowest. Throws BreakpointError
// when the page width is not positive or a breakpoint is not narrower than
// the page, not positive, or given twice.
std::vector<HostBreakpoint> PlanBreakpoints(int pageWidth, std::vector<int> narrower);

// The keys under which the bar keeps the font size of each planned breakpoint,
// in the plan's order. The page's own breakpoint is the bar's default entry,
// -1, which a new bar fills with its size; a bar saved by an earlier host,
// which kept the page's size under the page width itself ("1024"), keeps it
// there. Each narrower breakpoint is its width.
std::vector<int> BarSizeKeys(CCorvidaExtension& bar, const std::vector<HostBreakpoint>& plan);
// The same from the bar's breakpoint map as its JSON holds it, for a caller
// that has the bar's JSON already.
std::vector<int> BarSizeKeys(const BarJson& sizes, const std::vector<HostBreakpoint>& plan);

// Makes the breakpoint at `index` current, `keys` being BarSizeKeys: the
// wider ones are loaded first, widest to narrowest, so that a breakpoint
// without a size of its own keeps the one of the nearest wider breakpoint
// that has one.
void MakeBreakpointCurrent(CCorvidaExtension& bar, const std::vector<int>& keys, std::size_t index);

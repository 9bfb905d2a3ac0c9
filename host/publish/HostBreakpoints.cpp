/*
 * Turns a list of window widths into media conditions and loads a bar's data for one of them.
 * ParseBreakpointKeys reads the numbers, PlanBreakpoints checks and orders them, BarSizeKeys
 * translates the plan into the bar's own keys, and MakeBreakpointCurrent loads by those. The plan
 * runs from widest to narrowest with the page's width in front, and the later steps rely on that
 * order.
 */
#include "host/publish/HostBreakpoints.h"

#include "host/BarFile.h"
#include "host/BarJson.h"
#include "module/CorvidaExtension.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <sstream>

std::vector<int> ParseBreakpointKeys(const std::string& list) {
    // One rule for every entry: ASCII digits and nothing else, so that a
    // sign, a blank or an empty entry (a trailing comma) is refused wherever
    // it stands, rather than taken in one place and refused in another.
    std::vector<int> keys;
    // An empty list means no narrower breakpoints; without this return it would count as one empty
    // entry and be refused.
    if (list.empty())
        return keys;
    std::size_t start = 0;
    for (;;) {
        // After the last comma find gives npos, which min turns into the list's size, the mark of
        // the last entry. For "768," the second round starts at 4, the size, and finds an empty
        // entry.
        const std::size_t end = std::min(list.find(',', start), list.size());
        const std::string item = list.substr(start, end - start);
        int key = 0;
        const auto [stop, error] = std::from_chars(item.data(), item.data() + item.size(), key);
        const bool digitsOnly = !item.empty() && std::all_of(item.begin(), item.end(), [](char c) {
            return c >= '0' && c <= '9';
        });
        // std::from_chars accepts a leading minus, so the digit test is what refuses "-5"; the
        // error code catches a number too large for an int.
        if (!digitsOnly || error != std::errc() || stop != item.data() + item.size())
            throw BreakpointError("\"" + item + "\" is not a width in pixels (digits only)");
        keys.push_back(key);
        if (end == list.size())
            return keys;
        start = end + 1;
    }
}

std::vector<HostBreakpoint> PlanBreakpoints(int pageWidth, std::vector<int> narrower) {
    if (pageWidth <= 0)
        throw BreakpointError("the page width must be a positive number of pixels");
    // Sorting also puts equal widths side by side, so comparing with the one before finds every
    // duplicate.
    std::sort(narrower.begin(), narrower.end(), std::greater<>());
    for (std::size_t i = 0; i < narrower.size(); ++i) {
        int key = narrower[i];
        if (key <= 0)
            throw BreakpointError("breakpoint " + std::to_string(key) +
                                  " must be a positive number of pixels");
        if (key >= pageWidth)
            throw BreakpointError("breakpoint " + std::to_string(key) +
                                  " must be narrower than the page width " +
                                  std::to_string(pageWidth));
        if (i > 0 && narrower[i - 1] == key)
            throw BreakpointError("breakpoint " + std::to_string(key) + " is given twice");
    }

    std::vector<int> keys{pageWidth};
    keys.insert(keys.end(), narrower.begin(), narrower.end());
    std::vector<HostBreakpoint> plan;
    // For a page of 1024 with 768 and 480 the conditions are "(min-width: 769px)", "(min-width:
    // 481px) and (max-width: 768px)" and "(max-width: 480px)". The + 1 keeps a window of exactly
    // 768 out of the wider range.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        bool widest = i == 0;
        bool narrowest = i + 1 == keys.size();
        std::string lower =
            narrowest ? std::string() : "(min-width: " + std::to_string(keys[i + 1] + 1) + "px)";
        std::string upper =
            widest ? std::string() : "(max-width: " + std::to_string(keys[i]) + "px)";
        std::string condition;
        // Only a page without narrower breakpoints has neither bound.
        if (lower.empty() && upper.empty())
            condition = "all";
        else if (lower.empty() || upper.empty())
            condition = lower + upper;
        else
            condition = lower.append(" and ").append(upper);
        plan.push_back({keys[i], "@media " + condition});
    }
    return plan;
}

std::vector<int> BarSizeKeys(CCorvidaExtension& bar, const std::vector<HostBreakpoint>& plan) {
    // The host knows the bar's sizes only from its stored bytes.
    return BarSizeKeys(BarBytesToJson(BarBytes(bar)).at("m_mapBreakpointData"), plan);
}

std::vector<int> BarSizeKeys(const BarJson& sizes, const std::vector<HostBreakpoint>& plan) {
    std::vector<int> keys;
    keys.reserve(plan.size());
    for (const HostBreakpoint& breakpoint : plan)
        keys.push_back(breakpoint.key);
    // Only the page's own key, the first, can change: 1024 becomes -1 unless the map has an entry
    // "1024".
    if (!keys.empty() && !sizes.contains(std::to_string(keys.front())))
        keys.front() = -1;
    return keys;
}

void MakeBreakpointCurrent(CCorvidaExtension& bar, const std::vector<int>& keys,
                           std::size_t index) {
    // With keys -1, 768, 480 and index 1, this loads -1 and then 768. An index past the end loads
    // every key and stops at the narrowest.
    for (std::size_t i = 0; i <= index && i < keys.size(); ++i)
        bar.LoadBreakpointData(keys[i], 0);
}

#include "host/publish/HostBreakpoints.h"

#include "core/CorvidaExtension.h"
#include "host/BarFile.h"
#include "host/BarJson.h"

#include <algorithm>
#include <functional>
#include <sstream>

std::vector<int> ParseBreakpointKeys(const std::string& list) {
    std::vector<int> keys;
    std::stringstream stream(list);
    std::string item;
    while (std::getline(stream, item, ',')) {
        std::size_t used = 0;
        int key = 0;
        try {
            key = std::stoi(item, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used == 0 || used != item.size())
            throw BreakpointError("\"" + item + "\" is not a width in pixels");
        keys.push_back(key);
    }
    return keys;
}

std::vector<HostBreakpoint> PlanBreakpoints(int pageWidth, std::vector<int> narrower) {
    if (pageWidth <= 0)
        throw BreakpointError("the page width must be a positive number of pixels");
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
    for (std::size_t i = 0; i < keys.size(); ++i) {
        bool widest = i == 0;
        bool narrowest = i + 1 == keys.size();
        std::string lower =
            narrowest ? std::string() : "(min-width: " + std::to_string(keys[i + 1] + 1) + "px)";
        std::string upper =
            widest ? std::string() : "(max-width: " + std::to_string(keys[i]) + "px)";
        std::string condition;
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
    const BarJson sizes = BarBytesToJson(BarBytes(bar)).at("m_mapBreakpointData");
    std::vector<int> keys;
    keys.reserve(plan.size());
    for (const HostBreakpoint& breakpoint : plan)
        keys.push_back(breakpoint.key);
    if (!keys.empty() && !sizes.contains(std::to_string(keys.front())))
        keys.front() = -1;
    return keys;
}

void MakeBreakpointCurrent(CCorvidaExtension& bar, const std::vector<int>& keys,
                           std::size_t index) {
    for (std::size_t i = 0; i <= index && i < keys.size(); ++i)
        bar.LoadBreakpointData(keys[i], 0);
}

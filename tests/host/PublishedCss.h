// Reading a published stylesheet the way the tests compare it.
#pragma once

#include <regex>
#include <string>

// The pixel size of the first font-size declaration after `condition`.
inline std::string FontSizeIn(const std::string& css, const std::string& condition) {
    std::size_t block = css.find(condition + "\r\n{\r\n");
    if (block == std::string::npos)
        return "no block " + condition;
    std::smatch match;
    std::string rest = css.substr(block);
    if (!std::regex_search(rest, match, std::regex("font-size: (\\d+)px;")))
        return "no font size";
    return match[1].str();
}

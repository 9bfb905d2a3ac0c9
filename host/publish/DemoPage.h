// The sample page `lumivex publish --demo` puts around a bar.
#pragma once

#include <string>

inline constexpr const char* kDemoOutDir = "site";

// The page's title and body text.
std::string DemoTitle();
std::string DemoBodyHtml();

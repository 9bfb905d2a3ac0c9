// A count with its noun as a reader expects it: "1 warning", "2 warnings",
// "0 warnings".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// `count` and `one` when the count is 1, `count` and `many` otherwise.
std::string CountText(std::size_t count, std::string_view one, std::string_view many);

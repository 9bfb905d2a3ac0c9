/*
 * Builds a validator that returns an empty string to accept a value and a message to refuse it.
 */
#include "host/cli/Verbs.h"

#include <string>

CLI::Validator WholeNumberIn(long long min, long long max) {
    const std::string range = std::to_string(min) + " to " + std::to_string(max);
    // Captures by value, since the validator is used after this function has returned.
    return {[min, max, range](std::string& value) -> std::string {
                long long number = 0;
                std::size_t used = 0;
                try {
                    number = std::stoll(value, &used);
                } catch (const std::exception&) {
                    used = 0;
                }
                // "12px" stops with used at 2 of 4 characters and is refused; "abc" or a number
                // too large for long long throws and leaves used at 0.
                if (used != 0 && used == value.size() && number >= min && number <= max)
                    return {};
                // A value of hundreds of digits is named by its start and length.
                constexpr std::size_t kLongest = 24;
                const std::string shown = value.size() <= kLongest
                                              ? value
                                              : value.substr(0, kLongest / 2) + "... (" +
                                                    std::to_string(value.size()) + " characters)";
                return "Value " + shown + " not in range " + range;
            },
            "INT in [" + std::to_string(min) + " - " + std::to_string(max) + "]"};
}

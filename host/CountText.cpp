/*
 * Joins a number and the caller's noun into one phrase.
 */
#include "host/CountText.h"

// An empty noun still leaves the trailing space.
std::string CountText(std::size_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + ' ' + std::string(count == 1 ? one : many);
}

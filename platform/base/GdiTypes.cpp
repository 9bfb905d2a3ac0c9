/*
 * Fills the fixed-size face name of a font description and scales integers by a ratio with
 * rounding; the two functions are independent and keep no state.
 */
#include "platform/base/GdiTypes.h"

#include <cstdint>
#include <limits>

void SetFaceName(LOGFONT& font, const char16_t* face) {
    int length = 0;
    if (face) {
        while (length < LF_FACESIZE - 1 && face[length] != 0) {
            font.lfFaceName[length] = face[length];
            ++length;
        }
    }
    // Clears the whole tail, not just one terminator, so nothing of a longer earlier name stays; a
    // null `face` leaves the name empty.
    for (int i = length; i < LF_FACESIZE; ++i)
        font.lfFaceName[i] = 0;
}

int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0)
        return -1;
    const std::int64_t product = static_cast<std::int64_t>(number) * numerator;
    const std::int64_t divisor = denominator;
    // Round the magnitude, then give back the sign: halves go away from zero.
    const bool negative = (product < 0) != (divisor < 0);
    const std::uint64_t magnitude =
        product < 0 ? 0 - static_cast<std::uint64_t>(product) : static_cast<std::uint64_t>(product);
    const std::uint64_t divisorMagnitude =
        divisor < 0 ? static_cast<std::uint64_t>(-divisor) : static_cast<std::uint64_t>(divisor);
    // Adding half the divisor first rounds to nearest: 7 * 1 / 2 gives (7 + 1) / 2 = 4, and -7
    // gives -4.
    const std::uint64_t rounded = (magnitude + divisorMagnitude / 2) / divisorMagnitude;
    const auto limit = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    // The limit holds for both signs, so a result of exactly INT_MIN also returns -1, which can be
    // a genuine quotient too.
    if (rounded > limit)
        return -1;
    return negative ? -static_cast<int>(rounded) : static_cast<int>(rounded);
}

/*
 * Writes digits backwards from the end of a stack buffer, and reads them back by accumulating in a
 * type wider than int.
 */
#include "core/DecimalText.h"

#include <climits>
#include <string_view>

CString FormatInt(int value) {
    return FormatLong(value);
}

CString FormatLong(long long value) {
    // Written by hand: the C library's formatting would be the cost of the
    // whole stylesheet, and no locale should touch generated text.
    char16_t digits[24];
    char16_t* first = digits + sizeof digits / sizeof digits[0];
    // Negating as unsigned is defined even for the lowest long long, whose magnitude the signed
    // type cannot hold.
    unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    // The body runs at least once, so 0 still gives one digit.
    do {
        *--first = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--first = u'-';
    return CString(std::u16string_view(first, digits + sizeof digits / sizeof digits[0] - first));
}

int ParseLeadingInt(const CString& text) {
    int at = 0;
    const int length = text.GetLength();
    while (at < length && IsCSpace(text[at]))
        ++at;
    bool negative = false;
    if (at < length && (text[at] == u'+' || text[at] == u'-')) {
        negative = text[at] == u'-';
        ++at;
    }
    long long value = 0;
    for (; at < length && text[at] >= u'0' && text[at] <= u'9'; ++at) {
        value = value * 10 + (text[at] - u'0');
        // Holding the value at 2147483648, one above INT_MAX, keeps a long run of digits from
        // overflowing and still lets -2147483648 through exactly; without the minus sign it ends
        // as INT_MAX.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    value = negative ? -value : value;
    if (value > INT_MAX)
        return INT_MAX;
    return static_cast<int>(value < INT_MIN ? INT_MIN : value);
}

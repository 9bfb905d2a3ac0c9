#include "platform/StreamingCopy.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

void StreamingCopyUnits(char16_t* to, const char16_t* from, std::size_t count) {
#if defined(__SSE2__)
    // Streaming stores need 16-byte aligned targets: copy up to the first one.
    while (count > 0 && (reinterpret_cast<std::uintptr_t>(to) & 15) != 0) {
        *to++ = *from++;
        --count;
    }
    for (; count >= 8; count -= 8, to += 8, from += 8)
        _mm_stream_si128(reinterpret_cast<__m128i*>(to),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
    _mm_sfence(); // streaming stores are not ordered with the others otherwise
#endif
    if (count > 0)
        std::memcpy(to, from, count * sizeof(char16_t));
}

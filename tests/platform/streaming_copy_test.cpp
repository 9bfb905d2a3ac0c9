// The cache-bypassing copy: every unaligned start and ragged end, and nothing
// written outside the target range.
#include "platform/StreamingCopy.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(StreamingCopy, CopiesEveryStartAndLengthExactly) {
    std::vector<char16_t> from(100);
    for (std::size_t i = 0; i < from.size(); ++i)
        from[i] = static_cast<char16_t>(0x4E00 + i);
    // Starts 0 to 8 units into an aligned buffer cover every misalignment of the
    // target; lengths around multiples of eight cover the ragged ends.
    for (std::size_t start = 0; start <= 8; ++start) {
        for (std::size_t count = 0; count <= 40; ++count) {
            alignas(16) char16_t to[64];
            std::fill(std::begin(to), std::end(to), u'#');
            StreamingCopyUnits(to + start, from.data() + 3, count);
            for (std::size_t i = 0; i < 64; ++i) {
                const bool inside = i >= start && i < start + count;
                ASSERT_EQ(to[i], inside ? from[3 + i - start] : u'#')
                    << "start " << start << " count " << count << " at " << i;
            }
        }
    }
}

} // namespace

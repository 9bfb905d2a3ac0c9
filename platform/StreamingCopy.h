// Copying large texts past the cache.
//
// An ordinary copy reads every line it is about to write, and leaves both
// texts in the cache at the expense of everything else. Streaming stores write
// whole lines straight to memory instead, which is cheaper for a text that
// would not stay in the cache anyway, and dearer for one that would.
#pragma once

#include <cstddef>

// Texts from this many UTF-16 code units (4 MB) up are worth a streaming copy.
// Whatever is read from such a text (a site tree takes about four times the
// text's memory) does not leave room for the copy in a core's share of the
// last-level cache.
inline constexpr std::size_t kStreamingCopyUnits = std::size_t{2} * 1024 * 1024;

// Copies `count` code units from `from` to `to`, which must not overlap, with
// streaming stores where the processor has them. The copy is complete and
// visible to later loads and stores when the call returns.
void StreamingCopyUnits(char16_t* to, const char16_t* from, std::size_t count);

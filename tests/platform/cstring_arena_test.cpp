// Strings whose blocks a loading archive cut from its arena: every edit,
// growth, copy, move and assignment between them and strings of the other
// forms keeps the text, and a chunk goes exactly when the archive and the
// last string holding a block of it are gone, in whatever order that is, to
// a bounded pool that the next load cuts from.
#include "platform/base/CArchive.h"
#include "platform/base/CString.h"
#include "platform/base/CStringArena.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

// Units of every kind a text may hold, a NUL and lone surrogates among them.
std::u16string Units(std::size_t length, char16_t first = u'a') {
    std::u16string text;
    for (std::size_t i = 0; i < length; ++i) {
        const char16_t pattern[] = {first, u'\0', 0xD800, u'z', 0xDFFF, 0xFFFF, u'7'};
        text += static_cast<char16_t>(pattern[i % 7] + (i % 7 == 0 ? i % 26 : 0));
    }
    return text;
}

// The way a load fills a string: from the arena, every unit written.
CString FromArena(CStringArena& arena, const std::u16string& text) {
    CString s;
    char16_t* units = s.GetBufferToFill(text.size(), arena);
    std::copy(text.begin(), text.end(), units);
    return s;
}

void ExpectHolds(const CString& s, const std::u16string& expected, const std::string& what) {
    ASSERT_EQ(s.GetLength(), static_cast<int>(expected.size())) << what;
    EXPECT_EQ(s.view(), expected) << what;
    EXPECT_EQ(s.GetString()[expected.size()], u'\0') << what << ": no terminating zero";
    EXPECT_GE(s.GetAllocLength(), s.GetLength()) << what;
}

// Lengths just past the inline room, a long one, and the longest and
// shortest texts on either side of the arena's limit.
const std::size_t kLengths[] = {
    8, 9, 30, 254, CStringArena::kMaxUnits, CStringArena::kMaxUnits + 1};

struct Operation {
    const char* name;
    // Applies the operation to `s`, which holds `text`, and returns what `s`
    // must hold after it.
    std::function<std::u16string(CString& s, const std::u16string& text)> apply;
};

const Operation kOperations[] = {
    {"edited in place",
     [](CString& s, const std::u16string& text) {
         std::u16string expected = text;
         s.SetAt(0, u'#');
         s.SetAt(s.GetLength() - 1, u'$');
         expected.front() = u'#';
         expected.back() = u'$';
         return expected;
     }},
    {"shortened and refilled within its room",
     [](CString& s, const std::u16string& text) {
         s.SetString(u"ab");
         s.SetString(Units(text.size(), u'k'));
         return Units(text.size(), u'k');
     }},
    {"grown one unit",
     [](CString& s, const std::u16string& text) {
         s += u'+';
         return text + u'+';
     }},
    {"grown by itself",
     [](CString& s, const std::u16string& text) {
         s += s;
         return text + text;
     }},
    {"grown past its room by SetString",
     [](CString& s, const std::u16string& text) {
         s.SetString(Units(text.size() + 40, u'q'));
         return Units(text.size() + 40, u'q');
     }},
    {"grown by GetBufferSetLength",
     [](CString& s, const std::u16string& text) {
         s.GetBufferSetLength(static_cast<int>(text.size()) + 3);
         return text + std::u16string(3, u'\0');
     }},
    {"given room ahead",
     [](CString& s, const std::u16string& text) {
         s.Preallocate(static_cast<int>(text.size()) * 2);
         return text;
     }},
    {"replaced in",
     [](CString& s, const std::u16string& text) {
         std::u16string expected = text;
         std::replace(expected.begin(), expected.end(), u'z', u'Z');
         s.Replace(u'z', u'Z');
         return expected;
     }},
    {"emptied and appended to",
     [](CString& s, const std::u16string&) {
         s.Empty();
         s += u"again";
         return std::u16string(u"again");
     }},
    {"copy-assigned an inline text",
     [](CString& s, const std::u16string&) {
         const CString inlineText(u"short");
         s = inlineText;
         return std::u16string(u"short");
     }},
    {"copy-assigned a longer text of its own block",
     [](CString& s, const std::u16string& text) {
         const CString own(Units(text.size() * 3, u'o'));
         s = own;
         return Units(text.size() * 3, u'o');
     }},
    {"move-assigned a text of its own block",
     [](CString& s, const std::u16string&) {
         CString own(Units(50, u'm'));
         s = std::move(own);
         return Units(50, u'm');
     }},
    {"move-assigned a text of another arena",
     [](CString& s, const std::u16string&) {
         CStringArena other;
         CString fromOther = FromArena(other, Units(20, u'r'));
         s = std::move(fromOther);
         return Units(20, u'r');
     }},
    {"refilled by a load",
     [](CString& s, const std::u16string& text) {
         CArchive stored;
         stored << CString(Units(text.size() + 2, u'l'));
         CArchive load(stored.GetStoredBytes());
         load >> s;
         return Units(text.size() + 2, u'l');
     }},
    {"swapped with a string of its own block",
     [](CString& s, const std::u16string& text) {
         CString own(Units(12, u's'));
         std::swap(s, own);
         ExpectHolds(own, text, "the other side of the swap");
         return Units(12, u's');
     }},
};

// Each operation on an arena-held string of each length, with the arena
// still cutting and after it has gone; copies and moves of the string taken
// before the operation keep what it held.
TEST(CStringArenaBlocks, EveryOperationKeepsTheTextWithTheArenaOpenOrGone) {
    const std::size_t chunksBefore = CStringArena::ChunksInUse();
    for (const Operation& op : kOperations) {
        for (std::size_t length : kLengths) {
            for (bool arenaGone : {false, true}) {
                SCOPED_TRACE(testing::Message() << op.name << ", " << length << " units, arena "
                                                << (arenaGone ? "gone" : "open"));
                const std::u16string text = Units(length);
                auto arena = std::make_unique<CStringArena>();
                CString s = FromArena(*arena, text);
                CString neighbour = FromArena(*arena, Units(length, u'n'));
                CString copy(s);
                CString carrier = FromArena(*arena, text);
                CString moved(std::move(carrier));
                ExpectHolds(carrier, u"", "moved from"); // NOLINT(bugprone-use-after-move)
                if (arenaGone)
                    arena.reset();
                const std::u16string expected = op.apply(s, text);
                ExpectHolds(s, expected, "after the operation");
                ExpectHolds(copy, text, "the copy taken before");
                ExpectHolds(moved, text, "the string moved before");
                ExpectHolds(neighbour, Units(length, u'n'), "the next block of the arena");
            }
        }
    }
    EXPECT_EQ(CStringArena::ChunksInUse(), chunksBefore) << "a chunk outlived its strings";
}

// Strings loaded by an archive, enough to fill many chunks, outlive the
// archive and the list they were loaded into; the chunks go only with the
// last of them, whichever order they are destroyed in, on several threads.
TEST(CStringArenaBlocks, ChunksGoWithTheArchiveAndTheirLastStringInAnyOrder) {
    constexpr std::size_t kCount = 6000; // about 40 units each: several chunks
    CArchive stored;
    for (std::size_t i = 0; i < kCount; ++i)
        stored << CString(Units(9 + i % 60) + FromUtf8(std::to_string(i)).str());
    const std::vector<std::uint8_t> bytes = stored.CopyStoredBytes();
    auto expectedAt = [](std::size_t i) {
        return Units(9 + i % 60) + FromUtf8(std::to_string(i)).str();
    };

    enum class Order { forward, backward, shuffled, onThreads };
    for (Order order : {Order::forward, Order::backward, Order::shuffled, Order::onThreads}) {
        SCOPED_TRACE(static_cast<int>(order));
        const std::size_t chunksBefore = CStringArena::ChunksInUse();
        std::vector<std::unique_ptr<CString>> kept;
        {
            auto archive = std::make_unique<CArchive>(bytes);
            auto loaded = std::make_unique<std::vector<CString>>(kCount);
            for (CString& s : *loaded)
                *archive >> s;
            EXPECT_GT(CStringArena::ChunksInUse(), chunksBefore + 2);
            // Keep every string away from the list, some moved and some copied.
            for (std::size_t i = 0; i < kCount; ++i) {
                kept.push_back(i % 3 == 0 ? std::make_unique<CString>((*loaded)[i])
                                          : std::make_unique<CString>(std::move((*loaded)[i])));
            }
            if (order == Order::backward) {
                loaded.reset();
                archive.reset();
            } else {
                archive.reset();
                loaded.reset();
            }
        }
        ASSERT_GT(CStringArena::ChunksInUse(), chunksBefore) << "chunks went with strings left";
        for (std::size_t i = 0; i < kCount; ++i)
            ASSERT_EQ(kept[i]->view(), expectedAt(i)) << i;

        std::vector<std::size_t> indexes(kCount);
        for (std::size_t i = 0; i < kCount; ++i)
            indexes[i] = order == Order::backward ? kCount - 1 - i : i;
        if (order == Order::shuffled || order == Order::onThreads)
            std::shuffle(indexes.begin(), indexes.end(), std::mt19937(20));
        if (order == Order::onThreads) {
            std::vector<std::thread> threads;
            for (std::size_t t = 0; t < 4; ++t) {
                threads.emplace_back([&, t] {
                    for (std::size_t i = t; i < kCount; i += 4)
                        kept[indexes[i]].reset();
                });
            }
            for (std::thread& thread : threads)
                thread.join();
        } else {
            // All but the last string: its chunk at least must stay.
            for (std::size_t i = 0; i + 1 < kCount; ++i)
                kept[indexes[i]].reset();
            const std::size_t last = indexes[kCount - 1];
            ASSERT_EQ(CStringArena::ChunksInUse(), chunksBefore + (last % 3 == 0 ? 0 : 1))
                << "a chunk went before its last string, or stayed after";
            EXPECT_EQ(kept[last]->view(), expectedAt(last));
            kept[last].reset();
        }
        EXPECT_EQ(CStringArena::ChunksInUse(), chunksBefore) << "a chunk outlived its strings";
    }
}

// A chunk none of whose blocks is held any more goes when the arena moves on
// or ends, and not before: the arena may still cut from it.
TEST(CStringArenaBlocks, AChunkWhoseBlocksAreAllBackGoesWithTheArena) {
    const std::size_t chunksBefore = CStringArena::ChunksInUse();
    {
        CStringArena arena;
        { CString gone = FromArena(arena, Units(40)); }
        EXPECT_EQ(CStringArena::ChunksInUse(), chunksBefore + 1);
        CString next = FromArena(arena, Units(40, u'b'));
        ExpectHolds(next, Units(40, u'b'), "cut after every earlier block came back");
    }
    EXPECT_EQ(CStringArena::ChunksInUse(), chunksBefore);
    // An arena that never cut a block has no chunk.
    { CStringArena unused; }
    CString inlineOnly;
    CStringArena arena;
    inlineOnly.GetBufferToFill(7, arena);
    EXPECT_EQ(CStringArena::ChunksInUse(), chunksBefore) << "a text that fits inline took a block";
}

// Chunks whose blocks all came back are kept for the next load rather than
// freed, so that loading the same bar again reuses memory already in place;
// no more than a bound are kept, and the rest are freed.
TEST(CStringArenaBlocks, ChunksThatCameBackServeTheNextLoadUpToABound) {
    const std::size_t inUseBefore = CStringArena::ChunksInUse();
    const std::size_t most = CStringArena::MostChunksKept();
    {
        // More chunks than are ever kept, whatever the pool held before.
        CStringArena arena;
        std::vector<CString> texts;
        while (CStringArena::ChunksInUse() < inUseBefore + most + 8)
            texts.push_back(FromArena(arena, Units(CStringArena::kMaxUnits)));
    }
    EXPECT_EQ(CStringArena::ChunksInUse(), inUseBefore) << "a chunk outlived its strings";
    EXPECT_EQ(CStringArena::ChunksKept(), most) << "the pool kept too few or too many";

    CStringArena arena;
    const CString next = FromArena(arena, Units(40, u'k'));
    EXPECT_EQ(CStringArena::ChunksKept(), most - 1) << "a new chunk was allocated, not a kept one";
    EXPECT_EQ(CStringArena::ChunksInUse(), inUseBefore + 1);
    ExpectHolds(next, Units(40, u'k'), "cut from a kept chunk");
}

} // namespace

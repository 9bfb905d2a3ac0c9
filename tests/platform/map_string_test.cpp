// The string map against std::map under a random mix of edits: removed entries
// are kept for reuse behind the live ones and must never show through; and
// under keys inserted in order, in reverse and at random.
#include "platform/base/CMapStringToString.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::pair<CString, CString>> Entries(const CMapStringToString& map) {
    return {map.begin(), map.end()};
}

std::vector<std::pair<CString, CString>> Entries(const std::map<CString, CString>& map) {
    return {map.begin(), map.end()};
}

TEST(CMapStringToStringEdits, MatchStdMapThroughRemovalsAndRefills) {
    const std::vector<CString> keys = {u"name", u"url", u"current_page", u"a", u"768", u""};
    std::mt19937 random(7);
    CMapStringToString map;
    std::map<CString, CString> model;
    for (int step = 0; step < 5000; ++step) {
        const CString& key = keys[random() % keys.size()];
        const CString value(std::u16string(random() % 40, static_cast<char16_t>(u'a' + step % 26)));
        switch (random() % 6) {
        case 0:
            map.SetAt(key, value);
            model[key] = value;
            break;
        case 1:
            map[key].SetString(value.view());
            model[key] = value;
            break;
        case 2:
        case 3:
            EXPECT_EQ(map.RemoveKey(key), model.erase(key) == 1);
            break;
        case 4:
            if (random() % 4 == 0) {
                map.RemoveAll();
                model.clear();
            }
            break;
        default: {
            CString found = u"untouched";
            const bool present = map.Lookup(key, found);
            ASSERT_EQ(present, model.count(key) == 1) << step;
            EXPECT_EQ(found, present ? model[key] : CString(u"untouched")) << step;
        }
        }
        ASSERT_EQ(Entries(map), Entries(model)) << step;
        ASSERT_EQ(map.GetCount(), static_cast<int>(model.size()));
    }
}

TEST(CMapStringToStringEdits, CopiesAndComparisonsSeeOnlyLiveEntries) {
    CMapStringToString map;
    map.SetAt(u"b", u"2");
    map.SetAt(u"a", u"1");
    map.RemoveKey(u"b");
    CMapStringToString fresh;
    fresh.SetAt(u"a", u"1");
    EXPECT_EQ(map, fresh);

    const CMapStringToString copy = map;
    EXPECT_EQ(Entries(copy), Entries(fresh));
    CMapStringToString moved = std::move(map);
    EXPECT_EQ(moved, fresh);
    // A moved-from map is empty and still usable.
    EXPECT_TRUE(map.IsEmpty()); // NOLINT(bugprone-use-after-move)
    map.SetAt(u"c", u"3");      // NOLINT(clang-analyzer-cplusplus.Move)
    EXPECT_EQ(map.GetCount(), 1);

    moved.RemoveAll();
    EXPECT_TRUE(moved.IsEmpty());
    EXPECT_EQ(moved.begin(), moved.end());
    EXPECT_FALSE(moved == fresh);
}

} // namespace

// The map's contract whatever order its keys come in: a key filled in order
// is appended, any other is put in its place among the rest, and both must
// give the same lookups, replacements, removals and order of iteration.
TEST(CMapStringToStringContract, HoldsForKeysInsertedInAnyOrder) {
    std::vector<CString> sorted;
    for (int i = 0; i < 300; ++i) // "0" to "299" and longer keys that share a start
        sorted.push_back(FromUtf8((i % 3 == 0 ? "breakpoint-width-" : "") + std::to_string(i)));
    std::sort(sorted.begin(), sorted.end());
    std::vector<CString> shuffled = sorted;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(11));
    const std::vector<CString> descending(sorted.rbegin(), sorted.rend());
    const struct Case {
        const char* order;
        const std::vector<CString>& keys;
    } cases[] = {{"ascending", sorted}, {"descending", descending}, {"random", shuffled}};

    for (const Case& c : cases) {
        CMapStringToString map;
        std::map<CString, CString> model;
        for (const CString& key : c.keys) {
            map.SetAt(key, key + u"=value");
            model[key] = key + u"=value";
        }
        ASSERT_EQ(Entries(map), Entries(model)) << c.order;
        ASSERT_EQ(map.GetCount(), static_cast<int>(model.size())) << c.order;

        // Replacing every third key, in the order of insertion, keeps the count.
        for (std::size_t i = 0; i < c.keys.size(); i += 3) {
            map[c.keys[i]] = u"replaced";
            model[c.keys[i]] = u"replaced";
        }
        // Removing every fifth, and a key the map never had.
        for (std::size_t i = 0; i < c.keys.size(); i += 5) {
            EXPECT_TRUE(map.RemoveKey(c.keys[i])) << c.order << " " << ToUtf8(c.keys[i].view());
            model.erase(c.keys[i]);
        }
        EXPECT_FALSE(map.RemoveKey(u"not a key")) << c.order;
        ASSERT_EQ(Entries(map), Entries(model)) << c.order;

        for (const CString& key : c.keys) {
            CString value = u"untouched";
            const auto found = model.find(key);
            EXPECT_EQ(map.Lookup(key, value), found != model.end())
                << c.order << " " << ToUtf8(key.view());
            EXPECT_EQ(value, found != model.end() ? found->second : CString(u"untouched"))
                << c.order << " " << ToUtf8(key.view());
        }

        // Removed keys come back in any order, each where it sorts.
        for (std::size_t i = c.keys.size(); i-- > 0;) {
            if (i % 5 == 0) {
                map.SetAt(c.keys[i], u"back");
                model[c.keys[i]] = u"back";
            }
        }
        EXPECT_EQ(Entries(map), Entries(model)) << c.order;
        EXPECT_EQ(map.GetCount(), static_cast<int>(model.size())) << c.order;
    }
}

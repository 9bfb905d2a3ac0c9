// The string map against std::map under a random mix of edits: removed entries
// are kept for reuse behind the live ones and must never show through.
#include "platform/base/CMapStringToString.h"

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

// The JSON form of a bar below the command: the reader behind import, which
// must give exactly the values, member order and errors of the library's own
// parser that it replaces for speed, and the breakpoint map's way to bytes.
#include "host/BarJson.h"
#include "module/CorvidaExtension.h"
#include "platform/base/CArchive.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(ParseBarJson, GivesTheLibrarysValuesWithMembersInTheTextsOrder) {
    const std::string texts[] = {
        R"({})",
        R"([])",
        R"(7)",
        R"("alone")",
        R"({"z": 1, "a": 2, "m": {"y": [1, 2, {"b": null, "a": true}], "x": false}})",
        // A repeated key keeps its first place and takes its last value.
        R"({"a": 1, "b": 2, "a": 3})",
        R"({"a": {"deep": [1]}, "b": 0, "a": "flat"})",
        R"({"a": [], "a": {"c": 1, "c": 2}})",
        R"([{"k": 1}, {"k": 2, "j": 3}, [[{"k": 4}]]])",
        R"({"n": -9223372036854775808, "u": 18446744073709551615, "f": 1.5e-300, "e": 0})",
        R"({"\u00e9t\u00e9": "caf\u00e9 \ud83d\ude00", "tab\t": "\"q\""})",
        R"({"m_mapBreakpointData": {"768": "14", "480": "12", "1024": "16"}})",
    };
    for (const std::string& text : texts) {
        const BarJson expected = BarJson::parse(text);
        const BarJson parsed = ParseBarJson(Bytes(text));
        EXPECT_EQ(parsed, expected) << text;
        EXPECT_EQ(parsed.dump(), expected.dump()) << text;
    }
}

TEST(ParseBarJson, RefusesMalformedTextsWithTheLibrarysError) {
    const std::string texts[] = {
        "",    "{",     R"({"a" 1})",      "[1,]",     R"({"a": 1,})",
        "nul", "1e999", R"("\ud800\u12")", "{} extra", "\xff",
    };
    for (const std::string& text : texts) {
        std::string expected;
        try {
            const BarJson accepted = BarJson::parse(text);
            ADD_FAILURE() << "the library accepts " << text << " as " << accepted.dump();
        } catch (const BarJson::exception& error) {
            expected = error.what();
        }
        try {
            const BarJson accepted = ParseBarJson(Bytes(text));
            ADD_FAILURE() << "accepted " << text << " as " << accepted.dump();
        } catch (const BarJson::exception& error) {
            EXPECT_EQ(std::string(error.what()), expected) << text;
        }
    }
}

TEST(BarJsonToBytes, WritesTheBreakpointMapInKeyOrderWithEachValueUnderItsKey) {
    CCorvidaExtension fresh;
    CArchive stored;
    fresh.Serialize(stored);
    const BarJson defaults = BarBytesToJson(stored.GetStoredBytes());
    const std::string text =
        R"({"m_mapBreakpointData": {"768": "14", "1024": "16", "480": "12", "": "9"}})";
    const BarJson bar = BarBytesToJson(BarJsonToBytes(ParseBarJson(Bytes(text)), defaults));
    EXPECT_EQ(bar["m_mapBreakpointData"].dump(), R"({"":"9","1024":"16","480":"12","768":"14"})");
}

BarJson DefaultBarJson() {
    CCorvidaExtension fresh;
    CArchive stored;
    fresh.Serialize(stored);
    return BarBytesToJson(stored.GetStoredBytes());
}

using Utf8Entries = std::vector<std::pair<std::string, std::string>>;

// The map's entries as the bytes hold them, in their stored order.
Utf8Entries StoredMap(const std::vector<std::uint8_t>& bytes) {
    const BarJson bar = BarBytesToJson(bytes);
    Utf8Entries entries;
    for (const auto& [key, value] : bar.at("m_mapBreakpointData").items())
        entries.emplace_back(key, value.get<std::string>());
    return entries;
}

// The bytes must list the keys in the order of their units, each with its own
// value, however the keys compare in their first units: the same start for
// more than eight units, units of the upper half (above 0x7FFF), keys that
// end in zero units, long values that live outside the string.
TEST(BarJsonToBytes, WritesAnyKeysInTheOrderOfTheirUnits) {
    const std::vector<std::u16string> keys = {
        u"",
        u"-1",
        u"768",
        u"1024",
        u"breakpoint-1",
        u"breakpoint-10",
        u"breakpoint-2",
        u"breakpoi",
        u"breakpoin",
        std::u16string(u"a"),
        std::u16string(u"a\0", 2),
        std::u16string(u"a\0\0", 3),
        std::u16string(u"a\0b", 3),
        std::u16string(u"abcdefg\0", 8),
        std::u16string(u"abcdefg\0\0", 9),
        u"\x7FFF",
        u"\x8000",
        u"\xFFFF",
        u"\xE000x",
        u"\xD83D\xDE00",
        u"\x00E9t\x00E9",
        std::u16string(90, u'e') + u"a",
        std::u16string(91, u'e'),
    };
    const BarJson defaults = DefaultBarJson();
    for (const unsigned seed : {1U, 2U, 3U, 4U}) {
        std::vector<std::u16string> shuffled = keys;
        std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(seed));
        BarJson json = BarJson::object();
        json["m_mapBreakpointData"] = BarJson::object();
        std::map<CString, CString> model;
        for (std::size_t i = 0; i < shuffled.size(); ++i) {
            const CString key(shuffled[i]);
            const CString value = FromUtf8("value " + std::to_string(i) + " of the key ") + key;
            json["m_mapBreakpointData"][ToUtf8(key.view())] = ToUtf8(value.view());
            model[key] = value;
        }
        ASSERT_EQ(json["m_mapBreakpointData"].size(), keys.size()) << "the keys are distinct";
        Utf8Entries expected;
        for (const auto& [key, value] : model) // in the order of the keys' units
            expected.emplace_back(ToUtf8(key.view()), ToUtf8(value.view()));
        EXPECT_EQ(StoredMap(BarJsonToBytes(json, defaults)), expected) << "seed " << seed;
    }
}

// A value that is no string is refused by its key; of several, the one whose
// key comes first in the map's order, whatever their order in the text.
TEST(BarJsonToBytes, RefusesTheFirstValueInKeyOrderThatIsNoString) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"m_mapBreakpointData": {"768": "14", "480": 12}})",
         R"(m_mapBreakpointData["480"]: expected a string)"},
        {R"({"m_mapBreakpointData": {"768": 14, "480": "12", "1024": null, "": "9"}})",
         R"(m_mapBreakpointData["1024"]: expected a string)"},
        {R"({"m_mapBreakpointData": {"b": [], "a": {}, "c": 1}})",
         R"(m_mapBreakpointData["a"]: expected a string)"},
    };
    const BarJson defaults = DefaultBarJson();
    for (const auto& c : cases) {
        try {
            BarJsonToBytes(ParseBarJson(Bytes(c.text)), defaults);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const BarJsonError& error) {
            EXPECT_EQ(std::string(error.what()), c.error) << c.text;
        }
    }
}

// Objects of more members than the reader compares one by one, with keys
// repeated early and late, the first repeat just past those members, and
// large objects within large objects and arrays: the reader must still give
// the library's values, each repeated key in its first place with its last
// value.
TEST(ParseBarJson, GivesTheLibrarysValuesForObjectsOfManyMembers) {
    const auto object = [](int members, int repeatEvery, const std::string& inner) {
        std::string text = "{";
        for (int i = 0; i < members; ++i) {
            const int key = repeatEvery > 0 && i % repeatEvery == repeatEvery - 1 ? i / 3 : i;
            text += (i ? ", \"k" : "\"k") + std::to_string(key) + "\": ";
            text += i == members / 2 && !inner.empty() ? inner : std::to_string(i);
        }
        return text + "}";
    };
    const std::string texts[] = {
        object(9, 0, ""),
        R"({"k0": 0, "k1": 1, "k2": 2, "k3": 3, "k4": 4, "k5": 5, "k6": 6, "k7": 7, "k8": 8, )"
        R"("k0": "again", "k9": 9, "k8": [8]})",
        object(40, 7, ""),
        object(1000, 5, ""),
        object(1000, 0, object(300, 4, object(20, 3, ""))),
        "[" + object(100, 9, "") + ", " + object(100, 0, "") + ", [" + object(50, 2, "") + "]]",
    };
    for (const std::string& text : texts) {
        const BarJson expected = BarJson::parse(text);
        const BarJson parsed = ParseBarJson(Bytes(text));
        EXPECT_EQ(parsed, expected) << text.substr(0, 80);
        EXPECT_EQ(parsed.dump(), expected.dump()) << text.substr(0, 80);
    }
}

} // namespace

namespace {
CMenuItem Node(const char16_t* text, const char16_t* url = u"") {
    CMenuItem item;
    item.m_strText = text;
    item.m_strURL = url;
    return item;
}
} // namespace

// Export writes the JSON a button at a time; its text must be the library's
// own dump of the whole bar, whatever the bar holds.
TEST(WriteBarJson, WritesTheLibrarysDumpOfTheWholeBar) {
    struct Case {
        const char* what;
        void (*shape)(CCorvidaExtension& bar);
    };
    const Case cases[] = {
        {"the default bar", [](CCorvidaExtension&) {}},
        {"no buttons", [](CCorvidaExtension& bar) { bar.m_aButtons.RemoveAll(); }},
        {"an empty breakpoint map",
         [](CCorvidaExtension& bar) { bar.m_mapBreakpointData.RemoveAll(); }},
        {"items below items, quotes, breaks and other scripts",
         [](CCorvidaExtension& bar) {
             CMenuItem deep = Node(u"deep \"quoted\"\r\n\ttab", u"./d\u00e9j\u00e0.html");
             deep.m_aItems.Add(Node(u"\u65e5\u672c \U0001F600", u"\x01\x1f"));
             CMenuItem button = Node(u"B\\slash");
             button.m_aItems.Add(deep);
             button.m_aItems.Add(Node(u"---"));
             bar.m_aButtons.RemoveAll();
             bar.m_aButtons.Add(button);
             bar.m_aButtons.Add(Node(u"lonely"));
             bar.m_mapBreakpointData.SetAt(u"480", u"12");
             bar.m_mapBreakpointData.SetAt(u"768", u"14,x");
             bar.m_strMobileTitle = u"";
         }},
        {"every character below 128 and the first beyond",
         [](CCorvidaExtension& bar) {
             std::u16string all;
             for (char16_t unit = 0; unit <= 0x80; ++unit)
                 all += unit;
             bar.m_strMobileTitle = all;
             bar.m_mapBreakpointData.SetAt(all.c_str(), all.c_str());
         }},
    };
    for (const Case& c : cases) {
        CCorvidaExtension bar;
        c.shape(bar);
        CArchive stored;
        bar.Serialize(stored);
        std::ostringstream written;
        WriteBarJson(stored.GetStoredBytes(), written);
        EXPECT_EQ(written.str(), BarBytesToJson(stored.GetStoredBytes()).dump(2)) << c.what;
    }
}

namespace {
std::vector<std::uint8_t> StoredBytes(CCorvidaExtension& bar) {
    CArchive stored;
    bar.Serialize(stored);
    return stored.CopyStoredBytes();
}
} // namespace

// A text may hold half of a surrogate pair, or the halves the wrong way round:
// export names each such unit by its escape, and import reads it back, so the
// bar comes back unchanged wherever the unit stands.
TEST(WriteBarJson, CarriesLoneSurrogatesAsEscapesThatImportReadsBack) {
    const struct {
        const char* what;
        std::u16string text;
        std::string written;
    } cases[] = {
        {"a lone high surrogate first",
         u"\xD800"
         u"abc",
         R"("\uD800abc")"},
        {"a lone low surrogate last", u"abc\xDFFF", R"("abc\uDFFF")"},
        {"a pair the wrong way round", u"\xDC00\xD800", R"("\uDC00\uD800")"},
        {"a pair", u"\xD83D\xDE00", "\"\xF0\x9F\x98\x80\""},
        {"a high surrogate before a pair", u"\xDBFF\xD83D\xDE00", "\"\\uDBFF\xF0\x9F\x98\x80\""},
        {"a pair before a low surrogate", u"\xD83D\xDE00\xDE00", "\"\xF0\x9F\x98\x80\\uDE00\""},
        {"two high surrogates", u"\xD800\xDBFF", R"("\uD800\uDBFF")"},
        {"alone", u"\xDABC", R"("\uDABC")"},
        {"beside escapes and U+FFFD", u"\"\xD800\n\xFFFD\x01",
         "\"\\\"\\uD800\\n\xEF\xBF\xBD\\u0001\""},
    };
    CCorvidaExtension fresh;
    const BarJson defaults = BarBytesToJson(StoredBytes(fresh));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CCorvidaExtension bar;
        bar.m_strMobileTitle = c.text.c_str();
        bar.m_aButtons[0].m_strText = c.text.c_str();
        bar.m_aButtons[0].m_aItems.Add(Node(u"item", c.text.c_str()));
        bar.m_mapBreakpointData.SetAt(c.text.c_str(), c.text.c_str());
        const std::vector<std::uint8_t> bytes = StoredBytes(bar);
        std::ostringstream written;
        WriteBarJson(bytes, written);
        const std::string text = written.str();
        EXPECT_NE(text.find("\"m_strMobileTitle\": " + c.written + ",\n"), std::string::npos)
            << text.substr(0, 2000);
        EXPECT_NE(text.find(c.written + ": " + c.written), std::string::npos)
            << "the breakpoint map's entry";
        EXPECT_EQ(BarJsonToBytes(ParseBarJson(Bytes(text)), defaults), bytes);
    }
}

// The reader takes an escaped lone surrogate as the unit it names, in keys
// and values alike, upper- or lower-case, whatever other strings stand around
// it; it still refuses what the library refuses for another reason.
TEST(ParseBarJson, ReadsLoneSurrogateEscapesIntoTheBarsTexts) {
    CCorvidaExtension fresh;
    const BarJson defaults = BarBytesToJson(StoredBytes(fresh));
    const std::string text = R"({"m_strFontName": "\ud800", "m_mapBreakpointData": )"
                             R"({"a\uDC00": "\uD83D\uDE00\udc00", "plain": "\"\\uD800\""},)"
                             R"( "m_strMobileTitle": "x\uDBFFy\u0041"})";
    CCorvidaExtension bar;
    const std::vector<std::uint8_t> bytes = BarJsonToBytes(ParseBarJson(Bytes(text)), defaults);
    CArchive in(bytes);
    bar.Serialize(in);
    EXPECT_EQ(bar.m_strFontName.str(), u"\xD800");
    EXPECT_EQ(bar.m_strMobileTitle.str(), u"x\xDBFFyA");
    CString value;
    ASSERT_TRUE(bar.m_mapBreakpointData.Lookup(u"a\xDC00", value));
    EXPECT_EQ(value.str(), u"\xD83D\xDE00\xDC00");
    ASSERT_TRUE(bar.m_mapBreakpointData.Lookup(u"plain", value));
    EXPECT_EQ(value.str(), u"\"\\uD800\"") << "an escaped backslash is no escape";

    // A fault after a lone surrogate is still reported, at its own byte and
    // quoting the text as it stands.
    const struct {
        std::string text;
        std::string account;
    } faults[] = {
        {R"({"m_strFontName": "\ud800", "m_nFontSize": tru})",
         "line 1, column 47: syntax error while parsing value - invalid literal; last read: "
         "'\"m_nFontSize\": tru}'"},
        {"{\"\\uD800\":\t tru}",
         "line 1, column 16: syntax error while parsing value - invalid literal; last read: "
         "'\"\\uD800\":<U+0009> tru}'"},
        {"{\"m_strFontName\": \"\\uDC00\",\n\"x\": \"\\ud800",
         "line 2, column 13: syntax error while parsing value - invalid string: missing closing "
         "quote; last read: '\"\\ud800'"},
    };
    for (const auto& fault : faults) {
        try {
            (void)ParseBarJson(Bytes(fault.text));
            ADD_FAILURE() << "accepted " << fault.text;
        } catch (const BarJson::parse_error& error) {
            EXPECT_EQ(std::string(error.what()),
                      "[json.exception.parse_error.101] parse error at " + fault.account);
        }
    }
}

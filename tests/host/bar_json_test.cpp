// The JSON form of a bar below the command: the reader behind import, which
// must give exactly the values, member order and errors of the library's own
// parser that it replaces for speed, and the breakpoint map's way to bytes.
#include "core/CorvidaExtension.h"
#include "host/BarJson.h"
#include "platform/base/CArchive.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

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
        "",    "{",     R"({"a" 1})",  "[1,]",     R"({"a": 1,})",
        "nul", "1e999", R"("\ud800")", "{} extra", "\xff",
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

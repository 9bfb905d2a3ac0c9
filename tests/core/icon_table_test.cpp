// The icon table against the stylesheet of the Font Awesome release the
// published pages load, so no name or code point can be mistyped.
#include "core/IconTable.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {
// Every ".fa-NAME:before" selector of the stylesheet with the code point of
// its rule's `content: "\fXXX"`.
std::map<std::string, unsigned> StylesheetCodePoints() {
    // The macro is a string literal joined to the path at compile time. A file that cannot be
    // opened leaves the text empty, and so the map returned below.
    std::ifstream file(LUMIVEX_NODE_MODULES "/font-awesome/css/font-awesome.css");
    std::stringstream text;
    text << file.rdbuf();
    const std::string css = text.str();
    std::map<std::string, unsigned> codes;
    // Group 1 takes the whole run of selectors that share one rule, group 2 the hex digits after
    // the backslash. A rule headed by both gear and cog with "\f013" therefore gives two map
    // entries, each 0xF013.
    const std::regex rule(
        R"re(((?:\.fa-[a-z0-9-]+:before,?\s*)+)\{\s*content:\s*"\\([0-9a-f]+)";)re");
    const std::regex selector(R"(\.fa-([a-z0-9-]+):before)");
    for (std::sregex_iterator it(css.begin(), css.end(), rule), end; it != end; ++it) {
        // The inner iterator keeps positions inside this string, so it must be a named copy that
        // outlives the loop, not a temporary.
        const std::string selectors = (*it)[1];
        const unsigned code = std::stoul((*it)[2], nullptr, 16);
        for (std::sregex_iterator name(selectors.begin(), selectors.end(), selector); name != end;
             ++name)
            codes[(*name)[1]] = code;
    }
    return codes;
}

TEST(IconTable, EveryRowHasTheNameAndCodePointOfTheStylesheet) {
    const auto codes = StylesheetCodePoints();
    // Stops here when nothing was parsed; otherwise the first row would be reported as an unknown
    // name.
    ASSERT_GT(codes.size(), 600U) << "the Font Awesome stylesheet was not read";
    std::set<std::string> names;
    for (const IconRow& row : GetIconTable()) {
        const std::string name = ToUtf8(row.name);
        SCOPED_TRACE(name);
        EXPECT_TRUE(names.insert(name).second) << "listed twice";
        const auto found = codes.find(name);
        // This has to end the test, because the next line dereferences the iterator.
        ASSERT_NE(found, codes.end()) << "not a Font Awesome 4.6.3 name";
        EXPECT_EQ(row.code, found->second);
    }
}

TEST(IconTable, EveryGlyphOfTheStylesheetIsReachableByOneOfItsNames) {
    // Compared by code point, not by name, since the table may leave out aliases: "cog" has no
    // row, but "gear" covers its 0xF013.
    std::set<unsigned> tableCodes;
    for (const IconRow& row : GetIconTable())
        tableCodes.insert(row.code);
    for (const auto& [name, code] : StylesheetCodePoints())
        EXPECT_TRUE(tableCodes.count(code)) << name;
}

TEST(IconTable, RowsStandInPickerOrder) {
    struct Row {
        int index;
        const char16_t* name;
        char16_t code;
    };
    // The first and last rows, and neighbours that alphabetical order would put the other way
    // round, such as "edit" before "edge". A table that someone sorted by name fails here.
    const Row kTellingRows[] = {
        {0, u"500px", 0xF26E},
        {1, u"adjust", 0xF042},
        {151, u"comments-o", 0xF0E6},
        {152, u"commenting", 0xF27A},
        {184, u"edit", 0xF044},
        {185, u"edge", 0xF282},
        {246, u"forumbee", 0xF211},
        {247, u"font-awesome", 0xF2B4},
        {305, u"hourglass-start", 0xF251},
        {306, u"hourglass-half", 0xF252},
        {307, u"hourglass-end", 0xF253},
        {392, u"opera", 0xF26A},
        {393, u"openid", 0xF19B},
        {447, u"registered", 0xF25D},
        {448, u"refresh", 0xF021},
        {481, u"sign-out", 0xF08B},
        {482, u"sign-language", 0xF2A7},
        {635, u"youtube-square", 0xF166},
    };
    // Checked first because the rows below index the table up to 635.
    ASSERT_EQ(GetIconCount(), 636);
    const auto table = GetIconTable();
    for (const Row& row : kTellingRows) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(CString(table[static_cast<size_t>(row.index)].name), CString(row.name));
        EXPECT_EQ(GetIconGlyphByIndex(row.index), CString(row.code));
    }
}

TEST(IconTable, GlyphsAreFoundByExactNameOnly) {
    struct Case {
        const char16_t* name;
        const char16_t* glyph;
    };
    // Aliases with rows of their own share a glyph; a different case, a "fa-" prefix or a trailing
    // space finds nothing and gives an empty string.
    const Case kCases[] = {
        {u"home", u"\uF015"},
        {u"envelope", u"\uF0E0"},
        {u"gear", u"\uF013"},
        {u"bars", u"\uF0C9"},
        {u"facebook", u"\uF09A"},
        {u"facebook-f", u"\uF09A"},
        {u"inr", u"\uF156"},
        {u"rupee", u"\uF156"},
        {u"yoast", u"\uF2B1"},
        {u"Home", u""},
        {u"", u""},
        {u"fa-home", u""},
        {u"home ", u""},
        {u"cog", u""}, // another Font Awesome name for "gear"
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(ToUtf8(c.name));
        EXPECT_EQ(GetIconGlyph(c.name), CString(c.glyph));
    }
}

TEST(IconTable, AnIndexOutsideTheTableGivesNoGlyph) {
    // With 636 rows the last valid index is 635, so -1 and 636 lie just outside either end.
    for (int index : {-1, 636, 100000})
        EXPECT_EQ(GetIconGlyphByIndex(index), CString()) << index;
}
} // namespace

// The string operations the system's code relies on, at their edges.
#include "platform/base/CMapStringToString.h"
#include "platform/base/CString.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(CStringPieces, ClampOutOfRangePositionsLikeTheClassLibrary) {
    const CString text = u"Lumivex";
    struct Case {
        CString actual;
        const char16_t* expected;
    };
    const Case cases[] = {
        {text.Left(3), u"Lum"}, {text.Left(-1), u""},      {text.Left(99), u"Lumivex"},
        {text.Mid(4), u"vex"},  {text.Mid(-2, 3), u"Lum"}, {text.Mid(5, 99), u"ex"},
        {text.Mid(99), u""},    {text.Right(3), u"vex"},   {text.Right(99), u"Lumivex"},
        {text.Right(-1), u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(CStringSearch, FindsFromAStartAndReportsMinusOne) {
    const CString text = u"a=\"1\" b=\"2\"";
    EXPECT_EQ(text.Find(u'='), 1);
    EXPECT_EQ(text.Find(u'=', 2), 7);
    EXPECT_EQ(text.Find(u'#'), -1);
    EXPECT_EQ(text.Find(u'=', 99), -1);
    EXPECT_EQ(text.Find(u'=', -1), -1);
    EXPECT_EQ(text.Find(u"b="), 6);
    EXPECT_EQ(text.ReverseFind(u'"'), 10);
}

TEST(CStringEditing, ReplaceCountsNonOverlappingMatchesLeftToRight) {
    CString text = u"aaaa";
    EXPECT_EQ(text.Replace(u"aa", u"b"), 2);
    EXPECT_EQ(text, u"bb");
    CString placeholder = u"#$ID$ .nav, .$ID$";
    EXPECT_EQ(placeholder.Replace(u"$ID$", u"bar1"), 2);
    EXPECT_EQ(placeholder, u"#bar1 .nav, .bar1");
    EXPECT_EQ(placeholder.Replace(u"", u"x"), 0);
}

TEST(CStringCase, ChangesOnlyAsciiLettersAndComparesWithoutCase) {
    CString text = u"Ab\u00C9z";
    text.MakeLower();
    EXPECT_EQ(text, u"ab\u00C9z");
    text.MakeUpper();
    EXPECT_EQ(text, u"AB\u00C9Z");
    EXPECT_EQ(CString(u"FOLDER").CompareNoCase(u"folder"), 0);
    EXPECT_LT(CString(u"page").CompareNoCase(u"PAGES"), 0);
    EXPECT_GT(CString(u"b").CompareNoCase(u"A"), 0);
}

TEST(CStringTrim, RemovesTheCLocaleWhiteSpaceOnly) {
    CString text = u" \t\r\n\v\f x \u00A0\n";
    text.Trim();
    EXPECT_EQ(text, u"x \u00A0"); // a no-break space is not white space here
}

TEST(CStringUtf8, RoundTripsEveryPlaneAndReplacesWhatHasNoForm) {
    const std::u16string text = u"A\u00E9\u20AC\U0001F600";
    EXPECT_EQ(ToUtf8(text), "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(FromUtf8(ToUtf8(text)).str(), text);
    EXPECT_EQ(CString(u"\U0001F600").GetLength(), 2); // two code units
    EXPECT_EQ(ToUtf8(u"\xD800x"), "\xEF\xBF\xBDx");   // a lone surrogate
    EXPECT_EQ(FromUtf8("\xC3").str(), u"\uFFFD");     // cut short
    EXPECT_EQ(FromUtf8("\xFF"
                       "a")
                  .str(),
              u"\uFFFDa");
    // Overlong forms of "<", NUL and U+20AC are malformed, not those characters.
    EXPECT_EQ(FromUtf8("\xC0\xBC").str(), u"\uFFFD");
    EXPECT_EQ(FromUtf8("\xE0\x80\x80").str(), u"\uFFFD");
    EXPECT_EQ(FromUtf8("\xF0\x82\x82\xAC").str(), u"\uFFFD");
}

TEST(CMapStringToStringOrder, IteratesInKeyOrderWhateverTheInsertionOrder) {
    CMapStringToString first;
    CMapStringToString second;
    const std::vector<const char16_t*> keys = {u"768", u"-1", u"1200", u"0"};
    for (const char16_t* key : keys)
        first.SetAt(key, key);
    for (auto it = keys.rbegin(); it != keys.rend(); ++it)
        second.SetAt(*it, *it);
    std::vector<CString> a;
    std::vector<CString> b;
    for (const auto& [key, value] : first)
        a.push_back(key);
    for (const auto& [key, value] : second)
        b.push_back(key);
    EXPECT_EQ(a, b);
    first.SetAt(u"768", u"14");
    CString value;
    ASSERT_TRUE(first.Lookup(u"768", value));
    EXPECT_EQ(value, u"14");
    EXPECT_FALSE(first.Lookup(u"0768", value));
    EXPECT_EQ(first.GetCount(), 4);
}

} // namespace

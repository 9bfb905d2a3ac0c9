// The string operations the system's code relies on, at their edges.
#include "platform/base/CMapStringToString.h"
#include "platform/base/CString.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Left, Mid and Right cut an out-of-range position or count back to the text, so callers need no
// checks of their own: a negative count gives an empty string and one past the end gives what is
// there.
TEST(CStringPieces, ClampOutOfRangePositionsLikeTheClassLibrary) {
    const CString text = u"Lumivex";
    struct Case {
        CString actual;
        const char16_t* expected;
    };
    // A negative start in Mid becomes 0 without shortening the count: Mid(-2, 3) yields three
    // units, "Lum", not the single unit that lies inside the text. Mid(5, 99) is cut to the two
    // units left after index 5.
    const Case cases[] = {
        {text.Left(3), u"Lum"}, {text.Left(-1), u""},      {text.Left(99), u"Lumivex"},
        {text.Mid(4), u"vex"},  {text.Mid(-2, 3), u"Lum"}, {text.Mid(5, 99), u"ex"},
        {text.Mid(99), u""},    {text.Right(3), u"vex"},   {text.Right(99), u"Lumivex"},
        {text.Right(-1), u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

// Unlike Mid, Find does not clamp its start: a start of -1 or past the end gives -1, even though
// the text holds a match. Hits are indexes from the start of the whole text, so searching from 2
// reports the second equals sign as 7.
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

// The search resumes after each match, so "aaaa" has matches of "aa" at 0 and 2 only; counting the
// overlapping one at 1 would give 3.
TEST(CStringEditing, ReplaceCountsNonOverlappingMatchesLeftToRight) {
    CString text = u"aaaa";
    EXPECT_EQ(text.Replace(u"aa", u"b"), 2);
    EXPECT_EQ(text, u"bb");
    CString placeholder = u"#$ID$ .nav, .$ID$";
    EXPECT_EQ(placeholder.Replace(u"$ID$", u"bar1"), 2);
    EXPECT_EQ(placeholder, u"#bar1 .nav, .bar1");
    // An empty pattern matches nothing. Treating it as a match at each position would never
    // advance through the text.
    EXPECT_EQ(placeholder.Replace(u"", u"x"), 0);
}

TEST(CStringCase, ChangesOnlyAsciiLettersAndComparesWithoutCase) {
    CString text = u"Ab\u00C9z";
    text.MakeLower();
    EXPECT_EQ(text, u"ab\u00C9z");
    text.MakeUpper();
    EXPECT_EQ(text, u"AB\u00C9Z");
    EXPECT_EQ(CString(u"FOLDER").CompareNoCase(u"folder"), 0);
    // After folding case, "page" is a prefix of "PAGES", and the shorter text sorts first.
    EXPECT_LT(CString(u"page").CompareNoCase(u"PAGES"), 0);
    EXPECT_GT(CString(u"b").CompareNoCase(u"A"), 0);
}

// Trimming stops at the first unit outside the set on each side. The newline at the end goes, but
// the no-break space then ends the scan, which also keeps the plain space in front of it.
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
    // The literal is split because a hex escape takes every hex digit that follows, and "a" is
    // one. The bad byte becomes one U+FFFD and decoding resumes at the very next byte, so the "a"
    // survives.
    EXPECT_EQ(FromUtf8("\xFF"
                       "a")
                  .str(),
              u"\uFFFDa");
    // Overlong forms of "<", NUL and U+20AC are malformed, not those characters.
    EXPECT_EQ(FromUtf8("\xC0\xBC").str(), u"\uFFFD");
    // A whole overlong sequence of three or four bytes yields a single U+FFFD, not one for each
    // byte.
    EXPECT_EQ(FromUtf8("\xE0\x80\x80").str(), u"\uFFFD");
    EXPECT_EQ(FromUtf8("\xF0\x82\x82\xAC").str(), u"\uFFFD");
}

TEST(CMapStringToStringOrder, IteratesInKeyOrderWhateverTheInsertionOrder) {
    CMapStringToString first;
    CMapStringToString second;
    const std::vector<const char16_t*> keys = {u"768", u"-1", u"1200", u"0"};
    for (const char16_t* key : keys)
        first.SetAt(key, key);
    // The second map receives the same four keys from last to first, so equal key lists mean that
    // iteration depends on the keys alone.
    for (auto it = keys.rbegin(); it != keys.rend(); ++it)
        second.SetAt(*it, *it);
    std::vector<CString> a;
    std::vector<CString> b;
    for (const auto& [key, value] : first)
        a.push_back(key);
    for (const auto& [key, value] : second)
        b.push_back(key);
    EXPECT_EQ(a, b);
    // Setting a key that is present replaces its value and adds no entry, which is why the count
    // below is still 4. Keys are matched as text, not as numbers, so "0768" does not find "768".
    first.SetAt(u"768", u"14");
    CString value;
    ASSERT_TRUE(first.Lookup(u"768", value));
    EXPECT_EQ(value, u"14");
    EXPECT_FALSE(first.Lookup(u"0768", value));
    EXPECT_EQ(first.GetCount(), 4);
}

// Texts of lengths on both sides of the room a string has inside itself,
// with a NUL and lone surrogates among their units: a string keeps every
// unit exactly, ends with a zero, and its copies are its own.
std::u16string UnitsOfLength(std::size_t length) {
    std::u16string text;
    for (std::size_t i = 0; i < length; ++i) {
        const char16_t pattern[] = {u'a', u'\0', 0xD800, u'z', 0xDFFF, 0xFFFF, u'7'};
        // Every seventh unit is a letter that moves on with the index: "a" at 0, "h" at 7, "o" at
        // 14, and "c" at 28, where i % 26 has wrapped to 2. A unit depends only on its index, so a
        // shorter text is always a prefix of a longer one; tests that must tell old units from new
        // have to alter one of them.
        text += static_cast<char16_t>(pattern[i % 7] + (i % 7 == 0 ? i % 26 : 0));
    }
    return text;
}
// Seven units still fit inside the string and eight need a block, so the values from 6 to 9
// straddle that change. Several tests pair the list with itself, which makes 196 combinations, so
// each added length costs many more.
const std::size_t kLengths[] = {0, 1, 2, 6, 7, 8, 9, 14, 15, 16, 17, 254, 255, 1000};

void ExpectHolds(const CString& s, const std::u16string& expected, const char* what) {
    // A wrong length leaves this helper at once, because the checks below index by the expected
    // size and could read outside the string. The text is compared through view(), since a
    // comparison of zero-terminated pointers would stop at the first NUL.
    ASSERT_EQ(s.GetLength(), static_cast<int>(expected.size())) << what;
    EXPECT_EQ(s.view(), expected) << what;
    EXPECT_EQ(s.IsEmpty(), expected.empty()) << what;
    EXPECT_EQ(s.GetString()[expected.size()], u'\0') << what << ": no terminating zero";
    // The index equal to the length is valid for reading and gives the terminating zero.
    EXPECT_EQ(s.GetAt(s.GetLength()), u'\0') << what;
    EXPECT_GE(s.GetAllocLength(), s.GetLength()) << what;
}

TEST(CStringStorage, KeepsEveryUnitOfEveryLengthThroughCopiesAndMoves) {
    for (std::size_t length : kLengths) {
        SCOPED_TRACE(length);
        const std::u16string text = UnitsOfLength(length);
        const CString original(text);
        ExpectHolds(original, text, "made from the text");

        CString copy(original);
        ExpectHolds(copy, text, "copied");
        if (length > 0) {
            copy.SetAt(0, u'#');
            EXPECT_EQ(original.view(), text) << "a copy shares its units with the original";
        }

        CString source(text);
        CString moved(std::move(source));
        ExpectHolds(moved, text, "moved");
        // A moved-from string is empty and still usable, whether its text was held inline or in a
        // block.
        ExpectHolds(source, u"", "moved from"); // NOLINT(bugprone-use-after-move)
        source += u"again";
        ExpectHolds(source, u"again", "reused after the move");

        CString self(text);
        CString& alias = self;
        // Assignment to itself must not release or overwrite the units before they are read, for
        // the copying and the moving form alike.
        self = alias;
        ExpectHolds(self, text, "assigned to itself");
        self = std::move(alias);
        ExpectHolds(self, text, "moved onto itself");
    }
}

TEST(CStringStorage, AssignsBetweenEveryPairOfLengths) {
    for (std::size_t from : kLengths) {
        for (std::size_t to : kLengths) {
            SCOPED_TRACE(testing::Message() << from << " -> " << to);
            const std::u16string before = UnitsOfLength(from);
            // The added "!" keeps the new text from equalling the old one, even when the two
            // lengths match or one text would be a prefix of the other.
            const std::u16string after = UnitsOfLength(to) + u"!";
            CString copied(before);
            copied = CString(after);
            ExpectHolds(copied, after, "copy-assigned");
            CString moved(before);
            CString value(after);
            moved = std::move(value);
            ExpectHolds(moved, after, "move-assigned");
            CString set(before);
            set.SetString(after);
            ExpectHolds(set, after, "set");
            // Order follows the first differing code unit, then length. From 2 to 1, the NUL at
            // index 1 meets "!" and the old text is less; from 6 to 2, 0xD800 meets "!" and it is
            // greater.
            EXPECT_EQ(CString(before) < CString(after), before < after);
            EXPECT_EQ(CString(before) == CString(after), before == after);
        }
    }
}

TEST(CStringStorage, GrowsOneUnitAtATimeAndByPiecesLikeAStandardString) {
    CString byUnit;
    CString byPiece;
    std::u16string units;
    std::u16string pieces;
    for (int i = 0; i < 600; ++i) {
        // The nonzero units run up to 0xD800 + 599, which is 0xDA57, so all are high surrogates
        // with no low one to pair with.
        const auto unit = static_cast<char16_t>(i % 3 == 0 ? 0 : 0xD800 + i);
        // Piece lengths cycle from 0 to 4, so every fifth append is empty and must change nothing.
        // Checking after each step catches a unit lost at whichever length the string takes new
        // room.
        const std::u16string piece(static_cast<std::size_t>(i % 5), unit);
        byUnit += unit;
        units += unit;
        byPiece += std::u16string_view(piece);
        pieces += piece;
        ExpectHolds(byUnit, units, "one unit at a time");
        ExpectHolds(byPiece, pieces, "by pieces");
    }
}

TEST(CStringStorage, SetStringKeepsTheRoomItHas) {
    CString text(UnitsOfLength(100));
    // The address serves only to detect a move to new room; equal text alone would not show one.
    const char16_t* room = text.GetString();
    text.SetString(u"short");
    ExpectHolds(text, u"short", "shortened");
    text.SetString(UnitsOfLength(90));
    ExpectHolds(text, UnitsOfLength(90), "lengthened within the room");
    EXPECT_EQ(text.GetString(), room) << "a text that fits moved to new room";
    text.Empty();
    ExpectHolds(text, u"", "emptied");
    // Room made for 100 units is exactly 100, and neither a shorter text nor Empty gives it back.
    EXPECT_EQ(text.GetAllocLength(), 100);
}

TEST(CStringStorage, GetBufferSetLengthKeepsTheTextAndZeroesWhatItGains) {
    for (std::size_t from : kLengths) {
        for (std::size_t to : kLengths) {
            SCOPED_TRACE(testing::Message() << from << " -> " << to);
            const std::u16string before = UnitsOfLength(from);
            CString text(before);
            char16_t* units = text.GetBufferSetLength(static_cast<int>(to));
            // The expected text is the old one cut to the new length, then padded with zeros: from
            // 9 to 15 keeps nine units and gains six zeros, while from 15 to 9 keeps the first
            // nine.
            std::u16string expected = before.substr(0, to);
            expected.resize(to, u'\0');
            ExpectHolds(text, expected, "resized");
            EXPECT_EQ(units, text.GetString());
            if (to > 0) {
                units[to - 1] = u'$'; // the buffer is the string's own
                EXPECT_EQ(text.GetAt(static_cast<int>(to) - 1), u'$');
            }
        }
    }
    CString negative(u"abc");
    negative.GetBufferSetLength(-4);
    ExpectHolds(negative, u"", "a negative length");
}

TEST(CStringStorage, GetBufferToFillWithoutAnArenaKeepsRoomThatFitsAndTakesAnOwnBlockElse) {
    for (std::size_t from : kLengths) {
        for (std::size_t to : kLengths) {
            SCOPED_TRACE(testing::Message() << from << " -> " << to);
            CString text(UnitsOfLength(from));
            const char16_t* room = text.GetString();
            const int roomLength = text.GetAllocLength();
            // Without the reversal, a shorter text would be a prefix of the old one, and units
            // left over from before would pass as filled.
            std::u16string expected = UnitsOfLength(to); // unlike the text before
            std::reverse(expected.begin(), expected.end());
            char16_t* units = text.GetBufferToFill(to);
            std::copy(expected.begin(), expected.end(), units);
            ExpectHolds(text, expected, "filled");
            // The limit is the room, not the old length, since a string may have space beyond its
            // text.
            if (to <= static_cast<std::size_t>(roomLength)) {
                EXPECT_EQ(text.GetString(), room) << "a text that fits moved to new room";
            }
            CString copy = text; // the block is the string's own: copies and moves keep it
            CString moved = std::move(text);
            ExpectHolds(copy, expected, "copied");
            ExpectHolds(moved, expected, "moved");
        }
    }
}

// Every editing operation given a part of the string itself: a string that
// grows into new room must have read its own units first.
TEST(CStringStorage, EditsThatReadFromTheStringItself) {
    for (std::size_t length : kLengths) {
        SCOPED_TRACE(length);
        const std::u16string text = UnitsOfLength(length);
        CString doubled(text);
        doubled += doubled;
        ExpectHolds(doubled, text + text, "appended to itself");

        CString tail(text);
        // The source here is a view into the buffer being written, so the two ranges overlap: at
        // length 9, the five units from index 4 move to the front.
        tail.SetString(tail.view().substr(length / 2));
        ExpectHolds(tail, text.substr(length / 2), "set to its own tail");

        CString trimmed(u"  \t" + text);
        trimmed.TrimLeft();
        ExpectHolds(trimmed, text, "trimmed at the start");

        CString replaced(text + u"xy");
        // The replacement is the whole string, including its own "xy". The inserted text must not
        // be searched again, or the replacing would never end.
        replaced.Replace(u"xy", replaced.view());
        ExpectHolds(replaced, text + text + u"xy", "replaced by itself");

        CString joined = CString(text) + CString(text);
        ExpectHolds(joined, text + text, "joined");
    }
}

TEST(CStringStorage, EmbeddedZerosAreUnitsLikeAnyOther) {
    // The explicit count is needed because a bare literal pointer would be read only up to its
    // first NUL, leaving one unit.
    const std::u16string text(u"a\0b\xD800\0", 5);
    CString s(text);
    EXPECT_EQ(s.GetLength(), 5);
    EXPECT_EQ(s.Find(u'\0'), 1);
    // Index 4 is the zero that belongs to the text, not the terminator, which sits at index 5.
    EXPECT_EQ(s.Find(u'\0', 2), 4);
    EXPECT_EQ(s.ReverseFind(u'\xD800'), 3);
    EXPECT_LT(CString(std::u16string(u"a\0", 2)), CString(u"a\x01"));
    EXPECT_NE(CString(std::u16string(u"a\0", 2)), CString(u"a"));
    EXPECT_EQ(s.Mid(1, 3).view(), std::u16string_view(u"\0b\xD800", 3));
    s.TrimRight(); // a zero is not white space
    EXPECT_EQ(s.GetLength(), 5);
}

} // namespace

// The object's archive form: byte for byte against a form written out by hand, round
// trips, the older version, the wide forms of lengths and counts, and loads
// that end early or claim more than the bytes hold.
#include "module/CorvidaExtension.h"
#include "platform/base/CArchive.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <utility>
#include <vector>

namespace {
using Bytes = std::vector<std::uint8_t>;

// Writes the expected form by the rules of the format, independently of CArchive.
struct Form {
    // The growing output. Each writer below appends to it and returns the form itself, so a chain
    // of calls reads in archive order.
    Bytes bytes;
    // Four bytes, lowest first whatever the machine's own order: 101 becomes 65 00 00 00. Negative
    // settings would go through the same way, as their 32-bit pattern.
    Form& Int(std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        return *this;
    }
    // A count takes two bytes while it is below 0xFFFF. From 0xFFFF on, that word is the escape
    // and the count follows in four bytes, so 65534 is FE FF but 65535 is FF FF FF FF 00 00.
    Form& Count(std::uint32_t count) {
        if (count < 0xFFFF)
            return Word(count);
        Word(0xFFFF);
        return Int(count);
    }
    // Keeps the low 16 bits and drops the rest, so callers must pass a value that fits.
    Form& Word(std::uint32_t value) {
        bytes.push_back(static_cast<std::uint8_t>(value));
        bytes.push_back(static_cast<std::uint8_t>(value >> 8));
        return *this;
    }
    // The marker FF FE FF announces 16-bit text. The length counts UTF-16 units, not bytes or
    // characters: one byte up to 254, else FF and a word, so 300 units give FF 2C 01. The length
    // has to fit that word.
    Form& Str(std::u16string_view text) {
        bytes.insert(bytes.end(), {0xFF, 0xFE, 0xFF});
        if (text.size() < 255) {
            bytes.push_back(static_cast<std::uint8_t>(text.size()));
        } else {
            bytes.push_back(0xFF);
            Word(static_cast<std::uint32_t>(text.size()));
        }
        for (char16_t unit : text)
            Word(unit);
        return *this;
    }
    // A node is four texts, the active flag and the counted list of its children. The children are
    // written by the same method with no items of their own, so this form reaches two levels,
    // which is what the default menu needs.
    Form& Node(std::u16string_view text, int active, const std::vector<std::u16string>& items) {
        Str(text).Str(u"").Str(u"").Str(u"").Int(active).Count(items.size());
        for (const auto& item : items)
            Node(item, 0, {});
        return *this;
    }
};

// The settings of a new object between the buttons and the breakpoint map, in
// archive order.
void DefaultSettings(Form& f) {
    // The 8 is the font size and the 10 the first reserved setting. The fifteen colours that
    // follow have several equal values among them, so two of those swapped would not show here;
    // the round trip with distinct values covers that.
    f.Str(u"Arial").Int(8).Int(10);
    for (std::uint32_t colour : {0x00FFFFFFu, 0x00FFFFFFu, 0x00FFFFFFu, 0x00BD7D3Eu, 0x00AA7038u,
                                 0x00976431u, 0x00976431u, 0x00976431u, 0x00976431u, 0x00454545u,
                                 0x00FFFFFFu, 0x00454545u, 0x00F5F5F5u, 0x00E5E5E5u, 0x00000000u})
        f.Int(colour);
    f.Int(0).Int(2).Int(1);                      // font style, reserved 2, border width
    f.Int(20).Int(3).Int(20).Int(3);             // drop-down paddings left, top, right, bottom
    f.Int(15).Int(10).Int(15).Int(10);           // button paddings left, top, right, bottom
    f.Int(480).Int(340).Str(u"Menu");            // breakpoint, max height, mobile title
    f.Int(0).Int(1).Int(0).Int(0);               // bar height, full width, align, icon position
    f.Int(4).Int(4).Int(2).Int(4).Int(4).Int(1); // offsets, spacing, radii, appearance
}

// Starts with the version and the object's ID, then the five buttons. Without the map the bytes
// end right after the appearance setting, which is where version 100 stops and where tests append
// a map of their own.
Bytes DefaultForm(std::uint32_t version = 101, bool withMap = true) {
    Form f;
    f.Int(version).Int(0).Count(5);
    f.Node(u"ABOUT", 1,
           {u"History", u"Executives", u"Board of Directors", u"Offices", u"---", u"Legal"});
    f.Node(u"SERVICES", 0,
           {u"Web Design", u"Internet Marketing", u"Hosting", u"Domain Names", u"---", u"Planning",
            u"Deployment", u"---", u"Other solutions"});
    f.Node(u"PROJECTS", 0, {u"Current projects", u"Older project", u"Under development"});
    f.Node(u"SOCIAL MEDIA", 0,
           {u"Facebook", u"Twitter", u"LinkedIn", u"---", u"YouTube", u"Instagram", u"Pinterest"});
    f.Node(u"CONTACT US", 0, {u"United Kingdom", u"France", u"Germany", u"---", u"USA"});
    DefaultSettings(f);
    if (withMap)
        f.Count(1).Str(u"-1").Str(u"8");
    return f.bytes;
}

// A default-constructed archive stores and one built from bytes loads; Serialize is the same call
// for both and follows the archive's direction.
Bytes Store(CCorvidaExtension& bar) {
    CArchive ar;
    bar.Serialize(ar);
    return ar.CopyStoredBytes();
}

// For loads that should succeed: an archive exception passes through and fails the test, and bytes
// left over fail it too. Tests that expect a failed load call Serialize themselves.
void Load(CCorvidaExtension& bar, const Bytes& bytes) {
    CArchive ar(bytes);
    bar.Serialize(ar);
    EXPECT_EQ(ar.GetRemaining(), 0u) << "the load stopped before the end";
}

// Checks the store twice: the whole against Form's bytes, and the opening against bytes typed out,
// so a mistake in Form's own encoding cannot pass unnoticed. The literal part covers the version
// at offset 0, the ID at 4, the button count at 8, and from 10 on the first button down to its
// first item.
TEST(ExtensionArchive, TheDefaultObjectIsWrittenByteForByte) {
    CCorvidaExtension bar;
    const Bytes stored = Store(bar);
    EXPECT_EQ(stored, DefaultForm());

    // The opening bytes, literally.
    const Bytes start = {0x65, 0,    0,    0,    0,    0,    0,    0,    0x05, 0x00, 0xFF, 0xFE,
                         0xFF, 0x05, 0x41, 0,    0x42, 0,    0x4F, 0,    0x55, 0,    0x54, 0,
                         0xFF, 0xFE, 0xFF, 0x00, 0xFF, 0xFE, 0xFF, 0x00, 0xFF, 0xFE, 0xFF, 0x00,
                         0x01, 0,    0,    0,    0x06, 0x00, 0xFF, 0xFE, 0xFF, 0x07, 'H',  0,
                         'i',  0,    's',  0,    't',  0,    'o',  0,    'r',  0,    'y',  0,
                         0xFF, 0xFE, 0xFF, 0x00, 0xFF, 0xFE, 0xFF, 0x00, 0xFF, 0xFE, 0xFF, 0x00,
                         0,    0,    0,    0,    0x00, 0x00};
    // Must stop the test when it fails: the next line would otherwise step past the end of a
    // shorter vector.
    ASSERT_GE(stored.size(), start.size());
    EXPECT_EQ(Bytes(stored.begin(), stored.begin() + start.size()), start);
}

// Every archived member set to a value of its own, so a swapped pair shows.
void MakeDistinct(CCorvidaExtension& bar) {
    // The 26 integers get -1000 down to -1025, so the sign has to survive the four bytes. The
    // counter runs on into the colours, which start at 0xFF000402; their set top byte shows that
    // all four bytes are kept.
    int next = 1000;
    for (int* value : {&bar.m_nID,
                       &bar.m_nFontSize,
                       &bar.m_nReserved1,
                       &bar.m_nReserved2,
                       &bar.m_nFontStyle,
                       &bar.m_nTextAlign,
                       &bar.m_nMobileIconPosition,
                       &bar.m_nBorderWidth,
                       &bar.m_nBarHeight,
                       &bar.m_nMaxHeight,
                       &bar.m_nFullWidth,
                       &bar.m_nArrowOffset,
                       &bar.m_nIconOffset,
                       &bar.m_nSpacing,
                       &bar.m_nBorderRadius,
                       &bar.m_nSubBorderRadius,
                       &bar.m_nAppearance,
                       &bar.m_nBreakpoint,
                       &bar.m_nPaddingBottom,
                       &bar.m_nPaddingLeft,
                       &bar.m_nPaddingRight,
                       &bar.m_nPaddingTop,
                       &bar.m_nSubPaddingBottom,
                       &bar.m_nSubPaddingLeft,
                       &bar.m_nSubPaddingRight,
                       &bar.m_nSubPaddingTop})
        *value = -(next++);
    for (COLORREF* colour :
         {&bar.m_crText, &bar.m_crTextHover, &bar.m_crTextActive, &bar.m_crBackground,
          &bar.m_crBackgroundHover, &bar.m_crBackgroundActive, &bar.m_crBorder,
          &bar.m_crBorderHover, &bar.m_crBorderActive, &bar.m_crSubText, &bar.m_crSubBackground,
          &bar.m_crSubTextHover, &bar.m_crSubBackgroundHover, &bar.m_crSubBorder,
          &bar.m_crSubShadow})
        *colour = 0xFF000000u + static_cast<COLORREF>(next++);
    // Ten plain units, an accented letter and a character outside the 16-bit range, which takes
    // two units: 13 in all, and that is the length stored.
    bar.m_strFontName = u"Open Sans \u00E9\U0001F600";
    // 300 units need the long form of the length, and 0x0416 has both of its bytes in use, so a
    // lost high byte shows.
    bar.m_strMobileTitle = CString(u'\u0416', 300);
    // The indices rely on the default menu: button 1 is SERVICES with nine items, 3 is SOCIAL
    // MEDIA and 4 is CONTACT US. The object passed in must still have it.
    bar.m_aButtons[1].m_aItems[2].m_strURL = u"./page.html#top";
    bar.m_aButtons[1].m_aItems[2].m_strTarget = u"_blank";
    bar.m_aButtons[3].m_strIcon = u"facebook";
    bar.m_aButtons[4].m_aItems[0].m_aItems.SetSize(2); // a third level
    bar.m_aButtons[4].m_aItems[0].m_aItems[1].m_strText = u"deep";
    bar.m_mapBreakpointData.SetAt(u"768", u"14|x");
}

// Equal bytes alone would not reveal a member that neither direction archives, since both streams
// would lack it. The comparisons of members do, because the loaded object starts from defaults
// that differ from MakeDistinct's values.
TEST(ExtensionArchive, StoringThenLoadingGivesAnEqualObject) {
    CCorvidaExtension source;
    MakeDistinct(source);
    const Bytes bytes = Store(source);

    CCorvidaExtension loaded;
    Load(loaded, bytes);
    EXPECT_EQ(Store(loaded), bytes);
    for (auto member :
         {&CCorvidaExtension::m_nID, &CCorvidaExtension::m_nFontSize,
          &CCorvidaExtension::m_nReserved2, &CCorvidaExtension::m_nPaddingTop,
          &CCorvidaExtension::m_nSubPaddingBottom, &CCorvidaExtension::m_nAppearance,
          &CCorvidaExtension::m_nBarHeight, &CCorvidaExtension::m_nMobileIconPosition})
        EXPECT_EQ(loaded.*member, source.*member);
    EXPECT_EQ(loaded.m_crSubShadow, source.m_crSubShadow);
    EXPECT_EQ(loaded.m_crText, source.m_crText);
    EXPECT_EQ(loaded.m_strFontName, source.m_strFontName);
    EXPECT_EQ(loaded.m_strMobileTitle, source.m_strMobileTitle);
    EXPECT_EQ(loaded.m_aButtons, source.m_aButtons);
    EXPECT_EQ(loaded.m_mapBreakpointData, source.m_mapBreakpointData);
}

// The bounds, the current breakpoint and the publish folders belong to the live object, not to the
// archive. Each is given a value other than its default before the load, so both a reset and an
// overwrite would show; the source's 1200 must not arrive.
TEST(ExtensionArchive, LoadingKeepsWhatIsNotStored) {
    CCorvidaExtension source;
    source.m_nCurrentBreakpoint = 1200;
    const Bytes bytes = Store(source);
    CCorvidaExtension loaded;
    const RECT rect{1, 2, 3, 4};
    loaded.Move(&rect);
    loaded.m_nCurrentBreakpoint = 768;
    loaded.m_aPublishFolders.Add(u"js|scripts");
    Load(loaded, bytes);
    EXPECT_EQ(loaded.m_rcBounds, rect);
    EXPECT_EQ(loaded.m_nCurrentBreakpoint, 768);
    EXPECT_EQ(loaded.m_aPublishFolders.GetSize(), 1);
}

// The entry is changed from the constructed 8 to 20 first, so a load that put the default back
// would be noticed. Load also checks that nothing is expected or left after the settings.
TEST(ExtensionArchive, VersionHundredEndsBeforeTheMapAndKeepsTheConstructedEntry) {
    CCorvidaExtension bar;
    bar.m_mapBreakpointData.SetAt(u"-1", u"20");
    Load(bar, DefaultForm(100, false));
    CString value;
    ASSERT_TRUE(bar.m_mapBreakpointData.Lookup(u"-1", value));
    EXPECT_EQ(value, u"20");
    EXPECT_EQ(bar.m_mapBreakpointData.GetCount(), 1);
}

// The check that matters is in Load: if 5000 were taken for a version without the map, the map's
// bytes would be left over.
TEST(ExtensionArchive, AVersionAboveTheCurrentIsReadAsTheCurrent) {
    CCorvidaExtension bar;
    Load(bar, DefaultForm(5000, true));
    EXPECT_EQ(bar.m_nFontSize, 8);
}

// Covers the three outcomes for a key: 768 is added, -1 changes from the constructed 8 to 12, and
// 1200, absent from the bytes, stays at 9.
TEST(ExtensionArchive, TheMapIsMergedIntoWhatTheObjectHolds) {
    Form f;
    Bytes bytes = DefaultForm(101, false);
    f.Count(2).Str(u"768").Str(u"14").Str(u"-1").Str(u"12");
    bytes.insert(bytes.end(), f.bytes.begin(), f.bytes.end());

    CCorvidaExtension bar;
    bar.m_mapBreakpointData.SetAt(u"1200", u"9");
    Load(bar, bytes);
    CMapStringToString expected;
    expected.SetAt(u"-1", u"12");
    expected.SetAt(u"768", u"14");
    expected.SetAt(u"1200", u"9");
    EXPECT_EQ(bar.m_mapBreakpointData, expected);
}

// The two 768 entries have 480 between them, so the repeat is not next to its first occurrence
// when it is read. The -1 entry comes from the constructor.
TEST(ExtensionArchive, OfAKeyStoredTwiceTheLaterValueWinsWhateverTheOrder) {
    Form f;
    Bytes bytes = DefaultForm(101, false);
    f.Count(3).Str(u"768").Str(u"14").Str(u"480").Str(u"10").Str(u"768").Str(u"16");
    bytes.insert(bytes.end(), f.bytes.begin(), f.bytes.end());

    CCorvidaExtension bar;
    Load(bar, bytes);
    CMapStringToString expected;
    expected.SetAt(u"-1", u"8");
    expected.SetAt(u"480", u"10");
    expected.SetAt(u"768", u"16");
    EXPECT_EQ(bar.m_mapBreakpointData, expected);
}

// Stored keys in order, as every store writes them, and out of order, as only
// a damaged or hostile file has them, with repeats among them: the map holds
// the same in each case, a repeated key with its later value.
TEST(ExtensionArchive, TheMapIsTheSameWhateverOrderTheStoredKeysComeIn) {
    using Stored = std::vector<std::pair<const char16_t*, const char16_t*>>;
    // Keys are texts and sort character by character, so 1024 comes before 480. In the last case
    // 768 goes from 1 to 14, and 1024 from 16 to 2 and back to 16; keeping either the first or the
    // smallest value would fail for at least one key.
    const struct {
        const char* order;
        Stored entries;
    } cases[] = {
        {"in order", {{u"1024", u"16"}, {u"480", u"10"}, {u"768", u"14"}}},
        {"in order with a repeat",
         {{u"1024", u"16"}, {u"480", u"9"}, {u"480", u"10"}, {u"768", u"14"}}},
        {"repeated last", {{u"1024", u"16"}, {u"480", u"10"}, {u"768", u"12"}, {u"768", u"14"}}},
        {"descending", {{u"768", u"14"}, {u"480", u"10"}, {u"1024", u"16"}}},
        {"mixed with repeats",
         {{u"768", u"1"},
          {u"1024", u"16"},
          {u"768", u"14"},
          {u"480", u"10"},
          {u"1024", u"2"},
          {u"1024", u"16"}}},
    };
    // The stored entries leave out -1, so the constructed one must still be there after each load.
    CMapStringToString expected;
    expected.SetAt(u"-1", u"8");
    expected.SetAt(u"1024", u"16");
    expected.SetAt(u"480", u"10");
    expected.SetAt(u"768", u"14");
    for (const auto& c : cases) {
        // A new form and a new object for each case, since a load merges into the map and an
        // earlier case's entries would hide a missing one.
        Form f;
        Bytes bytes = DefaultForm(101, false);
        f.Count(static_cast<std::uint32_t>(c.entries.size()));
        for (const auto& [key, value] : c.entries)
            f.Str(key).Str(value);
        bytes.insert(bytes.end(), f.bytes.begin(), f.bytes.end());
        CCorvidaExtension bar;
        Load(bar, bytes);
        EXPECT_EQ(bar.m_mapBreakpointData, expected) << c.order;
    }
}

TEST(ExtensionArchive, ALongTextUsesTheThreeByteLength) {
    CCorvidaExtension bar;
    bar.m_aButtons.SetSize(1);
    bar.m_aButtons[0].m_aItems.RemoveAll();
    bar.m_aButtons[0].m_strText = CString(u'x', 300);
    const Bytes bytes = Store(bar);
    const Bytes lengthForm = {0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01};
    // Offset 10 is where the first button's text begins: four bytes of version, four of ID and two
    // of count. 0x012C is 300.
    EXPECT_TRUE(std::equal(lengthForm.begin(), lengthForm.end(), bytes.begin() + 10));
    CCorvidaExtension loaded;
    Load(loaded, bytes);
    EXPECT_EQ(loaded.m_aButtons[0].m_strText.GetLength(), 300);
}

TEST(ExtensionArchive, SeventyThousandButtonsUseTheEscapedCount) {
    CCorvidaExtension bar;
    bar.m_aButtons.SetSize(70000);
    bar.m_aButtons[69999].m_strText = u"last";
    const Bytes bytes = Store(bar);
    // 70000 is 0x00011170, so after the escape at offset 8 come 70 11 01 00, six bytes in all.
    EXPECT_EQ(Bytes(bytes.begin() + 8, bytes.begin() + 14),
              (Bytes{0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}));
    CCorvidaExtension loaded;
    Load(loaded, bytes);
    ASSERT_EQ(loaded.m_aButtons.GetSize(), 70000);
    EXPECT_EQ(loaded.m_aButtons[69999].m_strText, u"last");
    EXPECT_EQ(loaded.m_aButtons[0].m_strText, u"ABOUT");
}

// The loaded object holds ten buttons before the load and must hold the two stored ones after it,
// unlike the map, whose entries are merged.
TEST(ExtensionArchive, LoadingReplacesTheButtonsInsteadOfAppending) {
    CCorvidaExtension source;
    source.m_aButtons.SetSize(2);
    const Bytes bytes = Store(source);
    CCorvidaExtension loaded;
    loaded.SetDefaults(); // ten buttons now
    Load(loaded, bytes);
    EXPECT_EQ(loaded.m_aButtons, source.m_aButtons);
}

// No prefix is a complete form: even the one that ends exactly before the map lacks the count that
// version 101 requires. Length 0 matters as well, as an archive over no bytes must still load, and
// fail at the version, rather than store.
TEST(ExtensionArchive, EveryTruncationOfTheDefaultBarRaisesTheArchiveError) {
    const Bytes full = DefaultForm();
    for (std::size_t length = 0; length < full.size(); ++length) {
        const Bytes prefix(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
        CCorvidaExtension bar;
        CArchive ar(prefix);
        try {
            bar.Serialize(ar);
            ADD_FAILURE() << "a prefix of " << length << " bytes loaded";
        } catch (const CArchiveException& error) {
            EXPECT_EQ(error.m_cause, CArchiveException::endOfFile) << length;
            // The reported position must lie within the bytes that were there.
            EXPECT_LE(error.m_offset, length);
        }
    }
}

TEST(ExtensionArchive, AFailedLoadKeepsWhatWasReadAndTheRestAsItWas) {
    // Up to and including the font name of a bar whose font is "Verdana".
    CCorvidaExtension source;
    source.m_strFontName = u"Verdana";
    source.m_nFontSize = 30;
    Bytes bytes = Store(source);
    CArchive probe(bytes);
    std::int32_t skip = 0;
    CString font;
    // Passes over the version and the ID; the value itself is not used.
    probe >> skip >> skip;
    // Reads the buttons back into the source, which has been stored already, so this merely moves
    // the probe to the font name.
    source.m_aButtons.Serialize(probe);
    probe >> font;
    // Leaves two of the four bytes of the font size, which follows the name. The load therefore
    // fails in the middle of an integer: the name is Verdana by then, and the size must stay at 8,
    // neither 30 nor half read.
    bytes.resize(probe.GetPosition() + 2);

    CCorvidaExtension bar;
    CArchive ar(bytes);
    EXPECT_THROW(bar.Serialize(ar), CArchiveException);
    EXPECT_EQ(bar.m_strFontName, u"Verdana");
    EXPECT_EQ(bar.m_nFontSize, 8);
}

TEST(ExtensionArchive, ThirtyBytesClaimingTwoBillionButtonsAreRefusedBeforeAllocating) {
    Form f;
    // Two billion still fits a signed 32-bit integer, so the claim cannot be turned down for being
    // negative. It has to be measured against the 16 zero bytes that remain after the count.
    f.Int(101).Int(0).Count(2'000'000'000u);
    f.bytes.resize(30, 0);
    CCorvidaExtension bar;
    CArchive ar(f.bytes);
    try {
        bar.Serialize(ar);
        ADD_FAILURE() << "no exception";
    } catch (const CArchiveException& error) {
        EXPECT_EQ(error.m_cause, CArchiveException::endOfFile);
        // Four bytes of version, four of ID and six of escaped count: the load stopped right after
        // the claim, before any button.
        EXPECT_EQ(error.m_offset, 14u);
        EXPECT_NE(std::string(error.what()).find("2000000000"), std::string::npos);
    }
}

// Peak resident memory of the process so far, in megabytes.
long PeakMegabytes() {
    // Linux gives ru_maxrss in kilobytes. It is a high-water mark that does not fall when memory
    // is freed, so a difference of two readings shows only growth beyond the highest point reached
    // earlier.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

TEST(ExtensionArchive, NestedClaimsDoNotMultiplyIntoMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's own memory hides the figure";
#endif
    // A hundred nested nodes, each claiming as many children as the megabyte
    // after them could hold; the innermost claim is met by the padding, the
    // others are not. Were each list sized to its claim up front, every level
    // would take some 20 MB before a single child was read.
    constexpr int kLevels = 100;
    constexpr std::size_t kPadding = 1 << 20;
    // An unmarked empty string is one zero byte, so the smallest node is 4 + 4 + 2 bytes.
    // Form::Str writes the marker, which is why the nodes here are put together from raw bytes.
    constexpr std::size_t kNodeBytes = 10; // four empty unmarked strings, flag, count
    Form f;
    f.Int(101).Int(0);
    for (int level = 0; level < kLevels; ++level) {
        // Each claim stays within what follows it, so a check of the count against the remaining
        // bytes lets it through: the outermost is 1049576 / 10 = 104957 children.
        const std::size_t remaining = (kLevels - level) * kNodeBytes + kPadding;
        f.Count(static_cast<std::uint32_t>(remaining / kNodeBytes));
        // The four strings and the flag of one node. Its child count is written by the next turn
        // of the loop, or after the loop for the innermost.
        f.bytes.insert(f.bytes.end(), {0, 0, 0, 0, 0, 0, 0, 0});
    }
    // 104857 children of ten zero bytes each use up all but six bytes of the padding. The list one
    // level up then asks for its second child and runs out, which raises the exception.
    f.Count(static_cast<std::uint32_t>(kPadding / kNodeBytes));
    f.bytes.resize(f.bytes.size() + kPadding, 0);

    // Read after the form is built, so that building it is not part of the growth.
    const long before = PeakMegabytes();
    {
        CCorvidaExtension bar;
        CArchive ar(f.bytes);
        EXPECT_THROW(bar.Serialize(ar), CArchiveException);
    }
    // The innermost children are really there and take memory, so some growth is due. A hundred
    // lists of 20 MB would come to about 2000 MB, far above the limit.
    EXPECT_LT(PeakMegabytes() - before, 300);
}

} // namespace

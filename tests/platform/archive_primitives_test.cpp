// The byte forms of the archive primitives, both directions, and how a loading
// archive refuses data that ends early or cannot be right.
#include "platform/base/CArchive.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
using Bytes = std::vector<std::uint8_t>;

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The little-endian code units of a text, as a marked string carries them.
Bytes Units(const std::u16string& text) {
    Bytes out;
    for (char16_t unit : text) {
        out.push_back(static_cast<std::uint8_t>(unit));
        out.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return out;
}

template <class Write> Bytes Store(Write write) {
    CArchive ar;
    write(ar);
    return ar.CopyStoredBytes();
}

TEST(ArchiveIntegers, StoreLittleEndianAndReadBack) {
    struct Case {
        std::int32_t value;
        Bytes bytes;
    };
    const Case cases[] = {
        {0, {0, 0, 0, 0}},
        {101, {0x65, 0, 0, 0}},
        {-1, {0xFF, 0xFF, 0xFF, 0xFF}},
        {0x12345678, {0x78, 0x56, 0x34, 0x12}},
        {INT32_MIN, {0, 0, 0, 0x80}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Store([&](CArchive& ar) { ar << c.value; }), c.bytes) << c.value;
        CArchive in(c.bytes);
        std::int32_t read = 7;
        in >> read;
        EXPECT_EQ(read, c.value);
        EXPECT_EQ(in.GetRemaining(), 0u);
    }
    const Bytes colour = {0x3E, 0x7D, 0xBD, 0x00};
    CArchive in(colour);
    std::uint32_t read = 0;
    in >> read;
    EXPECT_EQ(read, 0x00BD7D3Eu);
}

TEST(ArchiveCounts, UseTwoBytesBelowTheEscapeAndSixFromIt) {
    struct Case {
        std::uint32_t count;
        Bytes bytes;
    };
    const Case cases[] = {
        {0, {0x00, 0x00}},
        {5, {0x05, 0x00}},
        {0xFFFE, {0xFE, 0xFF}},
        {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Store([&](CArchive& ar) { ar.WriteCount(c.count); }), c.bytes) << c.count;
        CArchive in(c.bytes);
        EXPECT_EQ(in.ReadCount(), c.count);
        EXPECT_EQ(in.GetRemaining(), 0u);
    }
}

TEST(ArchiveStrings, CarryTheMarkAndALengthThatWidensAtItsBoundaries) {
    struct Case {
        int length;
        Bytes header; // mark and length, before the code units
    };
    const Case cases[] = {
        {0, {0xFF, 0xFE, 0xFF, 0x00}},
        {4, {0xFF, 0xFE, 0xFF, 0x04}},
        {254, {0xFF, 0xFE, 0xFF, 0xFE}},
        {255, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}},
        {300, {0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01}},
        {0xFFFD, {0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {0x10000, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        // Units of both bytes, so a swapped byte order shows.
        std::u16string text;
        for (int i = 0; i < c.length; ++i)
            text += static_cast<char16_t>(0x0141 + i % 50);
        const Bytes expected = Concat({c.header, Units(text)});
        EXPECT_EQ(Store([&](CArchive& ar) { ar << CString(text); }), expected) << c.length;

        CArchive in(expected);
        CString read = u"old";
        in >> read;
        EXPECT_EQ(read.str(), text) << c.length;
        EXPECT_EQ(in.GetRemaining(), 0u);
    }
    EXPECT_EQ(Store([](CArchive& ar) { ar << CString(u"Menu"); }),
              (Bytes{0xFF, 0xFE, 0xFF, 0x04, 0x4D, 0, 0x65, 0, 0x6E, 0, 0x75, 0}));
}

// Texts are copied in pieces whose sizes depend on the length (short ones in
// two overlapping moves, longer ones sixteen bytes at a time, long ones
// whole): every unit of every length through the one-byte form and past it
// lands where it belongs, both ways.
TEST(ArchiveStrings, EveryUnitOfEveryShortLengthRoundTrips) {
    for (int length = 0; length <= 300; ++length) {
        std::u16string text;
        for (int i = 0; i < length; ++i)
            text += static_cast<char16_t>(0x0141 + i); // each unit unlike the others
        const Bytes stored = Store([&](CArchive& ar) { ar << CString(text) << CString(u"!"); });
        const std::size_t header = length < 255 ? 4 : 6;
        ASSERT_EQ(stored.size(), header + 2 * text.size() + 6) << length;
        EXPECT_EQ(Bytes(stored.begin() + static_cast<std::ptrdiff_t>(header), stored.end() - 6),
                  Units(text))
            << length;
        CArchive in(stored);
        CString read = u"an earlier, longer text than some of these";
        CString after;
        in >> read >> after;
        EXPECT_EQ(read.str(), text) << length;
        EXPECT_EQ(after.str(), u"!") << length;
    }
}

TEST(ArchiveStrings, ReadUnmarkedEightBitTextAsWindows1252) {
    struct Case {
        Bytes bytes;
        std::u16string text;
    };
    const Case cases[] = {
        {{0x00}, u""},
        {{0x03, 'a', 'b', 'c'}, u"abc"},
        // 0x80..0x9F are the code page's own letters; others are Latin-1.
        {{0x05, 0x80, 0x93, 0x94, 0x9F, 0xE9}, u"\u20AC\u201C\u201D\u0178\u00E9"},
        // 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no letter and stay as they are.
        {{0x05, 0x81, 0x8D, 0x8F, 0x90, 0x9D}, u"\u0081\u008D\u008F\u0090\u009D"},
        // The 2-byte length of an unmarked string.
        {Concat({{0xFF, 0x00, 0x01}, Bytes(256, 'x')}), std::u16string(256, u'x')},
        // The 6-byte length of an unmarked string.
        {Concat({{0xFF, 0xFF, 0xFF, 0x03, 0x00, 0x00, 0x00}, {'x', 'y', 'z'}}), u"xyz"},
    };
    for (const Case& c : cases) {
        CArchive in(c.bytes);
        CString read;
        in >> read;
        EXPECT_EQ(read.str(), c.text);
        EXPECT_EQ(in.GetRemaining(), 0u);
    }
}

TEST(ArchiveStrings, ReadTheMarkThenAnEscapedLength) {
    // Marked strings whose length takes the 2-byte or 6-byte form even when short.
    const Bytes twoByte = {0xFF, 0xFE, 0xFF, 0xFF, 0x02, 0x00, 'h', 0, 'i', 0};
    const Bytes sixByte = {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, '!', 0};
    for (const Bytes& bytes : {twoByte, sixByte}) {
        CArchive in(bytes);
        CString read;
        in >> read;
        EXPECT_EQ(read.GetLength(), bytes == twoByte ? 2 : 1);
        EXPECT_EQ(in.GetRemaining(), 0u);
    }
}

struct BadInput {
    const char* what;
    Bytes bytes;
    CArchiveException::Cause cause;
    std::size_t offset;
};

// Reads one value of the kind the case is about: the first byte decides.
void ReadOne(CArchive& in, const std::string& what) {
    if (what.starts_with("integer")) {
        std::int32_t value = 0;
        in >> value;
    } else if (what.starts_with("count")) {
        in.ReadCount();
    } else {
        CString value;
        in >> value;
    }
}

TEST(ArchiveFailures, EarlyEndAndBadDataRaiseTheTypedException) {
    const BadInput cases[] = {
        {"integer, empty", {}, CArchiveException::endOfFile, 0},
        {"integer, three bytes", {1, 2, 3}, CArchiveException::endOfFile, 0},
        {"count, one byte", {5}, CArchiveException::endOfFile, 0},
        {"count, escape without its four bytes",
         {0xFF, 0xFF, 1, 0},
         CArchiveException::endOfFile,
         2},
        {"string, empty", {}, CArchiveException::endOfFile, 0},
        {"string, mark cut short", {0xFF, 0xFE}, CArchiveException::endOfFile, 1},
        {"string, mark without a length", {0xFF, 0xFE, 0xFF}, CArchiveException::endOfFile, 3},
        {"string, marked, units missing",
         {0xFF, 0xFE, 0xFF, 0x02, 'a', 0, 'b'},
         CArchiveException::endOfFile,
         4},
        {"string, unmarked, bytes missing", {0x04, 'a', 'b'}, CArchiveException::endOfFile, 1},
        {"string, huge length and nothing after it",
         {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
         CArchiveException::endOfFile,
         10},
        {"string, the mark twice",
         {0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0x00},
         CArchiveException::badData,
         0},
    };
    for (const BadInput& c : cases) {
        CArchive in(c.bytes);
        try {
            ReadOne(in, c.what);
            ADD_FAILURE() << c.what << ": no exception";
        } catch (const CArchiveException& error) {
            EXPECT_EQ(error.m_cause, c.cause) << c.what;
            EXPECT_EQ(error.m_offset, c.offset) << c.what;
            EXPECT_NE(std::string(error.what()).find(std::to_string(c.offset)), std::string::npos)
                << c.what << ": " << error.what();
        }
    }
}

TEST(ArchiveFailures, ACountTheRemainingBytesCannotHoldIsRefusedBeforeSizing) {
    const Bytes tenBytes(10, 0);
    CArchive in(tenBytes);
    EXPECT_NO_THROW(in.CheckCount(5, 2));
    EXPECT_NO_THROW(in.CheckCount(0, 1000));
    EXPECT_THROW(in.CheckCount(6, 2), CArchiveException);
    EXPECT_THROW(in.CheckCount(2'000'000'000u, 10), CArchiveException);
    // Beyond what an int-indexed list holds, even with bytes to spare in theory.
    try {
        in.CheckCount(0x80000000u, 0);
        ADD_FAILURE() << "no exception";
    } catch (const CArchiveException& error) {
        EXPECT_EQ(error.m_cause, CArchiveException::badData);
    }
}

// Room made ahead of reading is charged at the fewest bytes an element takes:
// counts that fit the bytes get all their room, and counts that each claim
// the whole rest (as nested ones in a crafted file can) share what is left.
TEST(ArchiveReserve, RoomAheadOfReadingStaysWithinTheBytesLoaded) {
    const Bytes hundredBytes(100, 0);
    CArchive in(hundredBytes);
    EXPECT_EQ(in.RoomToReserve(4, 10), 4u);  // 40 of 100 bytes
    EXPECT_EQ(in.RoomToReserve(10, 10), 6u); // the 60 left
    EXPECT_EQ(in.RoomToReserve(10, 10), 0u);
    EXPECT_EQ(in.RoomToReserve(1, 1), 0u);
    CArchive other(hundredBytes);
    EXPECT_EQ(other.RoomToReserve(1000, 0), 100u); // an element of no bytes is charged one
}

TEST(ArchiveNesting, LoadingRefusesValuesNestedBeyondTheLimit) {
    const Bytes none;
    CArchive in(none);
    for (int depth = 0; depth < CArchive::kMaxNesting; ++depth)
        in.EnterNested();
    EXPECT_THROW(in.EnterNested(), CArchiveException);
    in.LeaveNested();
    EXPECT_NO_THROW(in.EnterNested());
}

TEST(ArchiveFiles, StoreOnCloseAndLoadTheSameBytes) {
    const auto file = std::filesystem::path(testing::TempDir()) / "archive_file_test.bin";
    {
        CArchive out(file, CArchive::store);
        out << std::int32_t{101} << CString(u"Menu");
        out.WriteCount(70000);
        out.Close();
    }
    CArchive in(file, CArchive::load);
    std::int32_t version = 0;
    CString text;
    in >> version >> text;
    EXPECT_EQ(version, 101);
    EXPECT_EQ(text, u"Menu");
    EXPECT_EQ(in.ReadCount(), 70000u);
    EXPECT_EQ(in.GetRemaining(), 0u);
    std::filesystem::remove(file);
}

} // namespace

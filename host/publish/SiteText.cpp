/*
 * Decodes the bytes of a site file into UTF-8 and pairs the text with its parsed structure. The
 * byte-order mark selects the decoder: UTF-16 is converted, anything else must already be
 * well-formed UTF-8 and is only checked. Errors at every stage become SiteFileError, and
 * ReadSiteFile puts the file's path in front of decoding and parsing errors.
 */
#include "host/publish/SiteText.h"

#include "host/publish/SiteStructure.h"
#include "platform/base/CString.h"
#include "platform/base/FileIO.h"

#include <algorithm>
#include <string_view>

namespace {
// Takes the text decoded before the fault, so the line number is one more than the line breaks in
// it.
[[noreturn]] void Refuse(std::string_view decoded, const std::string& what) {
    const auto line = 1 + std::count(decoded.begin(), decoded.end(), '\n');
    throw SiteFileError("line " + std::to_string(line) + ": " + what);
}

std::string FromUtf16(std::span<const std::uint8_t> bytes, bool bigEndian) {
    std::string text;
    if (bytes.size() % 2 != 0)
        Refuse(text, "not valid UTF-16: the file ends in half a character");
    auto unit = [&](std::size_t at) -> char32_t {
        return bigEndian ? char32_t(bytes[at] << 8 | bytes[at + 1])
                         : char32_t(bytes[at + 1] << 8 | bytes[at]);
    };
    for (std::size_t at = 0; at < bytes.size(); at += 2) {
        char32_t c = unit(at);
        if (c >= 0xDC00 && c <= 0xDFFF)
            Refuse(text, "not valid UTF-16: a low surrogate without a high one");
        if (c >= 0xD800 && c <= 0xDBFF) {
            // The bound at + 3 makes sure both bytes of the second unit exist; at the end of the
            // file 0 is used, which fails the range test below.
            const char32_t low = at + 3 < bytes.size() ? unit(at + 2) : 0;
            if (low < 0xDC00 || low > 0xDFFF)
                Refuse(text, "not valid UTF-16: a high surrogate without a low one");
            // Each surrogate carries ten bits. D83D DE00: 0x3D shifted by 10 is 0xF400, plus 0x200
            // and 0x10000 gives U+1F600. The extra step below skips the second unit.
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            at += 2;
        }
        if (c == 0)
            Refuse(text, "a zero character, which a site structure never holds");
        AppendUtf8(text, c);
    }
    return text;
}

// The length of the UTF-8 sequence at `at`, or 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // A zero byte is left out on purpose and falls through to the final 0.
    if (lead >= 0x01 && lead < 0x80)
        return 1;
    std::size_t length = 0;
    char32_t low = 0x80;
    char32_t high = 0xBF; // the bounds of the second byte, which rule out overlong forms
    // C0 and C1 could only begin overlong forms, and 80 to BF are continuation bytes, so none of
    // them may lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 A0 80 is U+0800, the first character that needs three bytes; a smaller second byte
        // would spell a shorter character the long way.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing past U+10FFFF
    } else {
        return 0;
    }
    // The length is tested first, so a sequence cut off by the end of the text is refused before
    // its second byte is read.
    if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}
} // namespace

std::string SiteTextFromBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE)
        return FromUtf16(bytes.subspan(2), false);
    if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF)
        return FromUtf16(bytes.subspan(2), true);
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, at);
        // Only the part before the fault is passed on, which gives the fault's line.
        if (length == 0)
            Refuse(text.substr(0, at), "not UTF-8 text (a UTF-16 file needs its byte-order mark)");
        at += length;
    }
    return std::string(text);
}

SiteFile ReadSiteFile(const std::filesystem::path& file) {
    std::vector<std::uint8_t> bytes;
    try {
        // Read outside the second try block, so this error is passed on with its own message and
        // gets no path in front.
        bytes = ReadFileBytes(file);
    } catch (const CFileException& error) {
        throw SiteFileError(error.what());
    }
    try {
        std::string text = SiteTextFromBytes(bytes);
        SiteStructure structure = SiteStructure::Parse(text);
        // The structure holds its own copies of names and values, so the text can be moved once it
        // is parsed.
        return {std::move(text), std::move(structure)};
    } catch (const SiteFileError& error) {
        throw SiteFileError(file.string() + ": " + error.what());
    }
}

SiteFile SinglePageSite() {
    std::string text = SiteStructure::SinglePageText();
    SiteStructure structure = SiteStructure::Parse(text);
    return {std::move(text), std::move(structure)};
}

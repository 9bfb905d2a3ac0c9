/*
 * Turns a bar's stored links into ones a browser can follow. RewriteAll passes each link slot
 * through Rewrite, which leaves special pages to SpecialPage; that looks in a fixed script table
 * and then among the current page's neighbours in the site. IsKnownSpecialPage reads the same two
 * tables, so a name added there counts for both. LinkedLocalFile and EncodeForLink work apart from
 * this path, on file links and on paths. LinkRewriter keeps only a reference to the site, which
 * must outlive it.
 */
#include "host/publish/LinkRewriter.h"

#include "host/publish/TextUtilities.h"
#include "module/CorvidaExtension.h"

#include <algorithm>
#include <iterator>

namespace {
constexpr std::string_view kSmartLink = "smartlink://";
constexpr std::string_view kFileLink = "file://";

struct ScriptLink {
    std::string_view name;
    std::string_view href;
};
constexpr ScriptLink kScriptLinks[] = {
    {"back", "javascript:history.back()"},
    {"close", "javascript:window.close()"},
    {"print", "javascript:window.print()"},
    {"reload", "javascript:location.reload()"},
};
// The special pages that take the url of a page around the current page.
constexpr std::string_view kNeighbours[] = {"parent", "child", "next", "previous"};
} // namespace

bool IsKnownSpecialPage(std::string_view link) {
    if (!StartsWithAsciiNoCase(link, kSmartLink))
        return false;
    const std::string name = AsciiLower(link.substr(kSmartLink.size()));
    for (const ScriptLink& script : kScriptLinks) {
        if (name == script.name)
            return true;
    }
    return std::find(std::begin(kNeighbours), std::end(kNeighbours), name) != std::end(kNeighbours);
}

namespace {
// A "%" not followed by two hexadecimal digits stays as it is.
std::string PercentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie within the text: "%20" becomes a space, while a final "%2" is
        // copied unchanged.
        if (text[i] == '%' && i + 2 < text.size() && HexDigitValue(text[i + 1]) >= 0 &&
            HexDigitValue(text[i + 2]) >= 0) {
            decoded +=
                static_cast<char>(HexDigitValue(text[i + 1]) * 16 + HexDigitValue(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

bool IsFile(const std::string& path) {
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}
} // namespace

std::optional<std::string> LinkedLocalFile(std::string_view link) {
    if (!link.starts_with(kFileLink))
        return std::nullopt;
    std::string written(link.substr(kFileLink.size()));
    // The written name goes first, so a file really called "my%20doc.pdf" wins over "my doc.pdf".
    if (IsFile(written))
        return written;
    std::string_view path = link.substr(kFileLink.size());
    constexpr std::string_view kLocalHost = "localhost/";
    // One character less than the prefix keeps the slash: "localhost/home/me" becomes "/home/me".
    if (StartsWithAsciiNoCase(path, kLocalHost))
        path.remove_prefix(kLocalHost.size() - 1);
    // Only absolute paths are tried decoded; a relative one is returned as written.
    if (!path.starts_with('/'))
        return written;
    std::string decoded = PercentDecoded(path);
    // When neither name exists the written path still comes back, so the caller can tell a missing
    // file from a link that names none.
    return IsFile(decoded) ? decoded : written;
}

std::string EncodeForLink(std::string_view path) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : path) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the test for control
        // characters, so UTF-8 letters would be encoded too.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == ' ' || c == '"' || c == '#' || c == '%' ||
            c == '?') {
            encoded += '%';
            // The high half of the byte comes first: '#' is 0x23 and becomes "%23".
            encoded += kDigits[byte >> 4];
            encoded += kDigits[byte & 0xF];
        } else {
            encoded += c;
        }
    }
    return encoded;
}

std::string LinkRewriter::Rewrite(std::string_view stored) const {
    // An item without a link must not reload the page when it is clicked.
    if (stored.empty())
        return "#";
    if (StartsWithAsciiNoCase(stored, kSmartLink))
        return SpecialPage(stored.substr(kSmartLink.size()));
    return std::string(stored);
}

std::string LinkRewriter::SpecialPage(std::string_view name) const {
    const std::string lower = AsciiLower(name);
    for (const ScriptLink& link : kScriptLinks) {
        if (lower == link.name)
            return std::string(link.href);
    }
    if (std::find(std::begin(kNeighbours), std::end(kNeighbours), lower) != std::end(kNeighbours)) {
        // No such neighbour, or one without a url, gives "#" like an unknown name.
        const SiteElement* page = m_site.Neighbour(lower);
        std::string url = page ? page->Attribute("url") : std::string();
        return url.empty() ? "#" : url;
    }
    return "#";
}

void LinkRewriter::RewriteAll(CCorvidaExtension& bar) const {
    int count = bar.GetURLCount();
    for (int index = 0; index < count; ++index) {
        std::string stored = ToUtf8(bar.GetURL(index).view());
        std::string rewritten = Rewrite(stored);
        // Only changed links are written back. An empty one becomes "#", which a second pass
        // leaves alone.
        if (rewritten != stored)
            bar.SetURL(index, FromUtf8(rewritten));
    }
}

/*
 * Walks a bar's JSON form and gathers what is wrong with its colours, icons and links in one
 * vector of findings. CheckBar compares the bar's own colour pairs first, then visits m_aButtons,
 * where a NodeChecker made for the button or item stamps its subject and position on whatever the
 * check functions report. Members are read through Text and Colour, so one that is absent or of
 * the wrong type counts as empty or missing and does not stop the walk. Findings keep the order in
 * which they were added, and FindingsToJson writes them in that order.
 */
#include "host/BarChecks.h"

#include "core/ContrastRatio.h"
#include "core/IconTable.h"
#include "host/publish/LinkRewriter.h"
#include "host/publish/TextUtilities.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string_view>

namespace {
constexpr std::string_view kIconPrefix = "fa-";
constexpr std::string_view kDivider = "---";
// Compared as a whole value before WebColour is called, because WebColour drops the top byte and
// would show this as "#000000".
constexpr std::uint32_t kTransparent = 0xFF000000u;

// A node that is not a JSON object has no members to find, so its texts read as empty too.
std::string Text(const BarJson& node, const char* key) {
    const auto found = node.find(key);
    return found != node.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::optional<std::uint32_t> Colour(const BarJson& bar, const char* key) {
    const auto found = bar.find(key);
    if (found == bar.end() || !found->is_number_integer())
        return std::nullopt;
    // Keeps the low 32 bits, so a colour stored as -1 and one stored as 4294967295 both become
    // 0xFFFFFFFF.
    return static_cast<std::uint32_t>(found->get<std::int64_t>());
}

// "#3E7DBD" for 0x00BD7D3E, as the stylesheet writes it.
std::string WebColour(std::uint32_t colour) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text = "#";
    // Red sits in the lowest byte, so the shifts run upwards: 0x00BD7D3E gives 3E, then 7D, then
    // BD. Bits 24 to 31 are ignored.
    for (const int shift : {0, 8, 16}) {
        const unsigned byte = (colour >> shift) & 0xFFu;
        text += kHex[byte >> 4];
        text += kHex[byte & 0xFu];
    }
    return text;
}

// "button 2 "SERVICES"" or "item 3 "Hosting"", counted from 1.
std::string Name(const char* kind, std::size_t index, const std::string& text) {
    return std::string(kind) + " " + std::to_string(index + 1) + " \"" + text + "\"";
}

void CheckContrast(const BarJson& bar, std::vector<BarFinding>& findings) {
    for (const ContrastPair& pair : BarContrastPairs()) {
        const auto text = Colour(bar, pair.text);
        const auto background = Colour(bar, pair.background);
        // A pair is judged only when both colours are there; no default is put in for a missing
        // one.
        if (!text || !background)
            continue;
        const double ratio = ContrastRatio(*text, *background);
        // A ratio exactly at the minimum passes.
        if (ratio >= kMinimumContrast)
            continue;
        BarFinding finding;
        finding.check = BarCheck::Contrast;
        finding.subject = pair.name;
        // Kept apart from the subject, which grows below to take in the two colours, so that tools
        // can still read the bare pair name.
        finding.pair = pair.name;
        finding.textColour = WebColour(*text);
        finding.background =
            *background == kTransparent ? std::string("transparent") : WebColour(*background);
        finding.ratio = ratio;
        // "button text #FFFFFF on background #428BCA: 3.6:1, below 4.5:1"
        finding.subject += " " + finding.textColour + " on background " + finding.background;
        finding.problem = FormatContrastRatio(ratio) + ":1, below " +
                          FormatContrastRatio(kMinimumContrast) + ":1";
        findings.push_back(std::move(finding));
    }
}

// Collects the findings about one button or item.
class NodeChecker {
public:
    // The checker keeps a reference to the caller's vector, so the vector must outlive it. For a
    // finding about the button itself, `item` is 0.
    NodeChecker(std::string subject, int button, int item, std::vector<BarFinding>& findings)
        : m_subject(std::move(subject)), m_button(button), m_item(item), m_findings(findings) {}

    // Can be const although it adds a finding, since the vector is only referred to. Leaving
    // `link` out stores an empty one, which FindingsToJson then omits.
    void Add(BarCheck check, std::string problem, bool warnedOnPublish,
             const std::string& link = {}) const {
        BarFinding finding;
        finding.check = check;
        finding.subject = m_subject;
        finding.problem = std::move(problem);
        finding.button = m_button;
        finding.item = m_item;
        finding.link = link;
        finding.warnedOnPublish = warnedOnPublish;
        m_findings.push_back(std::move(finding));
    }

private:
    std::string m_subject;
    int m_button;
    int m_item;
    std::vector<BarFinding>& m_findings;
};

bool IsKnownIcon(const std::string& name) {
    // The table answers an unknown name with an empty glyph, and that is the whole test.
    return !GetIconGlyph(FromUtf8(name)).IsEmpty();
}

void CheckIcon(const BarJson& node, const NodeChecker& checker) {
    const std::string icon = Text(node, "m_strIcon");
    // No icon name at all is a valid setting and is not reported.
    if (icon.empty() || IsKnownIcon(icon))
        return;
    std::string problem = "unknown icon \"" + icon + "\", which shows nothing";
    const std::string_view view(icon);
    // The hint is given only when the rest of the name is itself known: for "fa-phone", "phone" is
    // looked up, and if that fails too the message ends after its first part.
    if (view.starts_with(kIconPrefix) && IsKnownIcon(icon.substr(kIconPrefix.size())))
        problem +=
            "; icon names are written without \"fa-\": \"" + icon.substr(kIconPrefix.size()) + "\"";
    checker.Add(BarCheck::UnknownIcon, problem, true);
}

void CheckOwnLink(const BarJson& button, std::size_t itemCount, const NodeChecker& checker) {
    // Only with exactly one item is nothing reported; none, or two and more, leave the button's
    // own link and target without effect.
    if (itemCount == 1)
        return;
    const bool link = !Text(button, "m_strURL").empty();
    const bool target = !Text(button, "m_strTarget").empty();
    if (!link && !target)
        return;
    // At least one of the two is set here, so the last branch can only mean the target alone.
    const char* what = link && target ? "its own link and target are"
                       : link         ? "its own link is"
                                      : "its own target is";
    checker.Add(BarCheck::UnusedOwnLink,
                std::string(what) + " not used: a button links through its single item, " +
                    "and this one has " +
                    (itemCount == 0 ? std::string("none") : std::to_string(itemCount)),
                true);
}

// The length of the scheme at the start of `text` ("http" of "http://..."),
// without its colon; 0 when the text does not start with one.
std::size_t SchemeLength(std::string_view text) {
    // The cast matters for UTF-8 text: bytes above 127 may be negative as char, which the
    // character functions do not accept.
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0])))
        return 0;
    std::size_t length = 1;
    while (length < text.size() &&
           (std::isalnum(static_cast<unsigned char>(text[length])) || text[length] == '+' ||
            text[length] == '-' || text[length] == '.'))
        ++length;
    return length < text.size() && text[length] == ':' ? length : 0;
}

// What the link dialog would show the link as: its scheme decides, and a link
// without one is a page link when it names a page ("./") or a bookmark ("#").
enum class LinkKind { Web, Page, Mail, File, Special };

LinkKind KindOf(std::string_view link) {
    const std::size_t colon = link.find(':');
    if (colon == std::string_view::npos)
        return link.find("./") != std::string_view::npos || link.find('#') != std::string_view::npos
                   ? LinkKind::Page
                   : LinkKind::Web;
    // Lowered so that "MAILTO:" counts as mail. A scheme not named below, such as "tel", is
    // treated as web.
    const std::string scheme = AsciiLower(link.substr(0, colon));
    if (scheme == "mailto")
        return LinkKind::Mail;
    if (scheme == "file")
        return LinkKind::File;
    if (scheme == "smartlink")
        return LinkKind::Special;
    return LinkKind::Web;
}

// "http://https://example.com" or "mailto:mailto:me@a.example": an address
// typed over its kind's prefix. "http://localhost:8080" is not one: a second
// scheme needs its "//", or is "mailto". The length of the first prefix
// ("http://"), or 0 when the scheme is not doubled.
std::size_t DoubledSchemePrefix(std::string_view link) {
    const std::size_t first = SchemeLength(link);
    if (first == 0)
        return 0;
    std::size_t prefix = first + 1;
    if (link.substr(prefix).starts_with("//"))
        prefix += 2;
    const std::string_view rest = link.substr(prefix);
    const std::size_t second = SchemeLength(rest);
    if (second == 0)
        return 0;
    // A nonzero SchemeLength means a colon stands at that place, so `second + 1` is at most the
    // length of `rest` and substr cannot throw.
    const bool doubled = rest.substr(second + 1).starts_with("//") ||
                         EqualsAsciiNoCase(rest.substr(0, second), "mailto");
    return doubled ? prefix : 0;
}

// The page a page link names, by its url as the site lists it or, as the link
// dialog finds it, by its name: the file name without its extension.
const SiteElement* FindPage(const SiteStructure& site, std::string_view pagePart) {
    // All urls are tried before any name, so an exact url on a later page wins over a matching
    // name on an earlier one.
    for (const SiteElement* page : site.Pages()) {
        if (page->Attribute("url") == pagePart)
            return page;
    }
    // Without a slash, find_last_of gives npos, and adding 1 wraps to 0, which keeps the whole
    // text. Only the last extension is cut: "./docs/price.list.html" is looked up as "price.list".
    std::string_view name = pagePart.substr(pagePart.find_last_of('/') + 1);
    if (const std::size_t dot = name.find_last_of('.'); dot != std::string_view::npos)
        name = name.substr(0, dot);
    // "docs/" and ".html" leave no name; stopping here keeps them from matching a page whose name
    // is empty.
    if (name.empty())
        return nullptr;
    for (const SiteElement* page : site.Pages()) {
        if (page->Attribute("name") == name)
            return page;
    }
    return nullptr;
}

bool HasBookmark(const SiteElement& page, std::string_view bookmark) {
    // Looks at the page's direct children only, and ignores ASCII case in both the element's name
    // and the bookmark's.
    for (const auto& child : page.children) {
        if (EqualsAsciiNoCase(child->name, "bookmark") &&
            EqualsAsciiNoCase(child->Attribute("name"), bookmark))
            return true;
    }
    return false;
}

void CheckPageLink(std::string_view link, const SiteStructure& site, const NodeChecker& checker) {
    // "./a.html#top" splits at 8 into "./a.html" and "top". Without a hash, substr takes the whole
    // link as the page part.
    const std::size_t hash = link.find('#');
    const std::string_view pagePart = link.substr(0, hash);
    // Stands for links such as "#top", which have no page part. It may be null, and then a named
    // bookmark is reported as missing.
    const SiteElement* page = site.CurrentPage();
    if (!pagePart.empty()) {
        page = FindPage(site, pagePart);
        if (!page) {
            checker.Add(BarCheck::PageNotInSite,
                        "links to the page \"" + std::string(pagePart) +
                            "\", which is not in the site",
                        false, std::string(link));
            return;
        }
    }
    // A link that ends in a bare "#" names no bookmark, so there is nothing more to look up.
    if (hash == std::string_view::npos || hash + 1 == link.size())
        return;
    const std::string bookmark(link.substr(hash + 1));
    if (page && HasBookmark(*page, bookmark))
        return;
    const std::string where =
        pagePart.empty() ? std::string("this page") : "the page \"" + std::string(pagePart) + "\"";
    checker.Add(BarCheck::MissingBookmark,
                "links to the bookmark \"" + bookmark + "\", which " + where + " does not have",
                false, std::string(link));
}

void CheckLink(const BarJson& item, const SiteStructure& site, const NodeChecker& checker) {
    const std::string link = Text(item, "m_strURL");
    if (link.empty()) {
        // A divider has no use for a link, so its empty one is passed over.
        if (Text(item, "m_strText") != kDivider)
            checker.Add(BarCheck::EmptyLink, "the link is empty, so the item goes nowhere", false);
        return;
    }
    if (const std::size_t prefix = DoubledSchemePrefix(link); prefix != 0)
        checker.Add(BarCheck::DoubledScheme,
                    "the link \"" + link +
                        "\" has its scheme twice: the address was typed after \"" +
                        link.substr(0, prefix) + "\"",
                    true, link);
    const LinkKind kind = KindOf(link);
    if (kind == LinkKind::Web && link.find_first_of(" \t") != std::string::npos)
        checker.Add(BarCheck::SpaceInAddress,
                    "the web address \"" + link +
                        "\" holds a space, which a browser does not follow as written (a space "
                        "is written %20)",
                    true, link);
    if (kind == LinkKind::Mail) {
        // The kind is Mail only when a colon was found, so this find cannot fail.
        std::string_view address = std::string_view(link).substr(link.find(':') + 1);
        // "mailto:?subject=Hi" leaves nothing before the question mark and is reported, although
        // text follows the colon.
        address = address.substr(0, address.find('?'));
        if (address.find_first_not_of(" \t") == std::string_view::npos)
            checker.Add(BarCheck::MailWithoutAddress,
                        "the e-mail link \"" + link + "\" has no address", true, link);
    }
    if (kind == LinkKind::Page)
        CheckPageLink(link, site, checker);
    if (const auto file = LinkedLocalFile(link)) {
        std::error_code error;
        // With an error code the call returns false where it would otherwise throw, so a path that
        // cannot be examined is reported like a missing file, as is a directory.
        if (!std::filesystem::is_regular_file(*file, error))
            checker.Add(BarCheck::MissingFile, "linked file not found: " + *file, true, link);
    }
    if (kind == LinkKind::Special && !IsKnownSpecialPage(link))
        checker.Add(BarCheck::UnknownSpecialPage,
                    "unknown special page \"" + link + "\" links to \"#\"", true, link);
}
} // namespace

const char* BarCheckName(BarCheck check) {
    // Has no default label, so a compiler can point out a check added to the enum without a name
    // here. The names go into the JSON output, where tools read them.
    switch (check) {
    case BarCheck::Contrast:
        return "contrast";
    case BarCheck::EmptyLink:
        return "empty-link";
    case BarCheck::DoubledScheme:
        return "doubled-scheme";
    case BarCheck::SpaceInAddress:
        return "space-in-address";
    case BarCheck::MailWithoutAddress:
        return "mail-without-address";
    case BarCheck::PageNotInSite:
        return "page-not-in-site";
    case BarCheck::MissingBookmark:
        return "missing-bookmark";
    case BarCheck::MissingFile:
        return "missing-file";
    case BarCheck::UnknownSpecialPage:
        return "unknown-special-page";
    case BarCheck::UnknownIcon:
        return "unknown-icon";
    case BarCheck::UnusedOwnLink:
        return "unused-own-link";
    }
    return "unknown";
}

std::vector<BarFinding> CheckBar(const BarJson& bar, const SiteStructure& site) {
    std::vector<BarFinding> findings;
    CheckContrast(bar, findings);
    const auto buttons = bar.find("m_aButtons");
    // Without a list of buttons the contrast findings are still returned.
    if (buttons == bar.end() || !buttons->is_array())
        return findings;
    for (std::size_t b = 0; b < buttons->size(); ++b) {
        const BarJson& button = (*buttons)[b];
        const std::string who = Name("button", b, Text(button, "m_strText"));
        const NodeChecker buttonChecker(who, static_cast<int>(b + 1), 0, findings);
        const auto items = button.find("m_aItems");
        // An m_aItems of another type counts as no items, both for the check of the button's own
        // link and for the loop.
        const bool hasItems = items != button.end() && items->is_array();
        CheckIcon(button, buttonChecker);
        CheckOwnLink(button, hasItems ? items->size() : 0, buttonChecker);
        if (!hasItems)
            continue;
        for (std::size_t i = 0; i < items->size(); ++i) {
            const BarJson& item = (*items)[i];
            // Item subjects carry the button's as well: b = 1 and i = 2 give "button 2 ..., item 3
            // ...".
            const NodeChecker itemChecker(who + ", " + Name("item", i, Text(item, "m_strText")),
                                          static_cast<int>(b + 1), static_cast<int>(i + 1),
                                          findings);
            CheckIcon(item, itemChecker);
            CheckLink(item, site, itemChecker);
        }
    }
    return findings;
}

BarJson FindingsToJson(const std::vector<BarFinding>& findings) {
    BarJson array = BarJson::array();
    for (const BarFinding& finding : findings) {
        BarJson object;
        object["check"] = BarCheckName(finding.check);
        object["message"] = finding.Line();
        if (finding.check == BarCheck::Contrast) {
            object["pair"] = finding.pair;
            object["text"] = finding.textColour;
            object["background"] = finding.background;
            // Rounded to two decimals for output only: 3.5789 becomes 357.89, then 358, then 3.58.
            object["ratio"] = std::round(finding.ratio * 100.0) / 100.0;
        }
        // Positions count from 1, so 0 means there is none and the key is left out.
        if (finding.button > 0)
            object["button"] = finding.button;
        if (finding.item > 0)
            object["item"] = finding.item;
        if (!finding.link.empty())
            object["link"] = finding.link;
        object["publishWarns"] = finding.warnedOnPublish;
        array.push_back(std::move(object));
    }
    return array;
}

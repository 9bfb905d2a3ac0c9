// Stored links as the published page addresses them, and the HTML encoding
// of button captions.
#include "output/HtmlEncode.h"
#include "tests/output/markup_text.h"

#include <gtest/gtest.h>

using namespace markup_test;

namespace {
struct LinkCase {
    const char16_t* stored;
    const char* href;
};

// The text as the markup appends it.
CString EncodeHtml(const CString& text, bool encodeQuotes) {
    CString encoded;
    AppendEncodedHtml(encoded, text.view(), encodeQuotes);
    return encoded;
}

// The publish table has to be set on the bar before this call. The checks are non-fatal, so one
// wrong link does not hide those after it, and the stored link is printed with a failure.
void ExpectRealUrls(CCorvidaExtension& bar, std::initializer_list<LinkCase> cases) {
    for (const LinkCase& c : cases)
        EXPECT_EQ(Utf8(bar.GetRealURL(c.stored)), c.href) << Utf8(CString(c.stored));
}
} // namespace

TEST(RealUrlTest, LinksWithoutALocalFilePassUnchanged) {
    CCorvidaExtension bar;
    // A table entry is an extension, a vertical bar and a sub-folder. Both extensions occur in the
    // links below, yet the links stay as they are because they do not start with the local file
    // scheme.
    CStringArray folders{u"pdf|docs", u"html|pages"};
    bar.SetPublishFolders(folders);
    ExpectRealUrls(bar, {
                            {u"http://www.example.com/files/plan.pdf",
                             "http://www.example.com/files/plan.pdf"},
                            {u"./about.html", "./about.html"},
                            {u"./about.html#team", "./about.html#team"},
                            {u"mailto:ann@example.com", "mailto:ann@example.com"},
                            {u"smartlink://previous", "smartlink://previous"},
                            {u"", ""},
                        });
}

TEST(RealUrlTest, OnlyALinkThatStartsWithTheSchemeIsALocalFile) {
    // Held anywhere else, "file://" belongs to another address: nothing of the
    // designer's disk may be named by the page.
    CCorvidaExtension bar;
    CStringArray folders{u"pdf|docs", u"|everything"};
    bar.SetPublishFolders(folders);
    // The last two cases fix how strict the test for the scheme is: a leading space is not skipped
    // and upper-case FILE does not count, so both links stay as stored.
    ExpectRealUrls(bar, {
                            {u"http://example.com/r?u=file:///home/me/.ssh/id_rsa",
                             "http://example.com/r?u=file:///home/me/.ssh/id_rsa"},
                            {u"./about.html?from=file:///home/ann/plan.pdf",
                             "./about.html?from=file:///home/ann/plan.pdf"},
                            {u"mailto:ann@example.com?body=file://C:\\plan.pdf",
                             "mailto:ann@example.com?body=file://C:\\plan.pdf"},
                            {u" file:///home/ann/plan.pdf", " file:///home/ann/plan.pdf"},
                            {u"FILE:///home/ann/plan.pdf", "FILE:///home/ann/plan.pdf"},
                        });
}

TEST(RealUrlTest, LocalFilesMoveBesideThePageOrIntoTheirSubFolder) {
    CCorvidaExtension bar;
    CStringArray folders{u"pdf|docs", u"JPG|Images"};
    bar.SetPublishFolders(folders);
    // The path is cut after its last slash or backslash, whichever comes later, and the rest is
    // looked up by extension. For the first link plan.pdf remains and pdf leads to docs, so the
    // result is ./docs/plan.pdf; the docs folder in the stored path plays no part. The extension
    // txt has no entry, so notes.txt lands beside the page.
    ExpectRealUrls(bar, {
                            {u"file:///home/ann/docs/plan.pdf", "./docs/plan.pdf"},
                            {u"file:///home/ann/notes.txt", "./notes.txt"},
                            {u"file:///plan.pdf", "./docs/plan.pdf"},
                            {u"file://C:\\Users\\ann\\plan.pdf", "./docs/plan.pdf"},
                            // The table is matched in lower case; the file keeps its name.
                            {u"file:///home/ann/Photo.JPG", "./images/Photo.JPG"},
                            // A dot in a folder is no extension of the file.
                            {u"file:///home/ann/v1.2/readme", "./readme"},
                            {u"file://C:\\Users\\ann/mixed/plan.pdf", "./docs/plan.pdf"},
                            // No folder after the scheme: nothing to replace.
                            {u"file://plan.pdf", "file://plan.pdf"},
                        });
}

TEST(RealUrlTest, WithoutAPublishTableEveryFileIsBesideThePage) {
    // No table is set here, so even a file stored in a docs folder loses that folder.
    CCorvidaExtension bar;
    ExpectRealUrls(bar, {
                            {u"file:///home/ann/docs/plan.pdf", "./plan.pdf"},
                            {u"file://C:\\docs\\plan.pdf", "./plan.pdf"},
                        });
}

TEST(RealUrlTest, MarkupLinksToTheRewrittenAddress) {
    CCorvidaExtension bar;
    CStringArray folders{u"pdf|docs"};
    bar.SetPublishFolders(folders);
    bar.m_aButtons.RemoveAll();
    bar.m_aButtons.Add(Button(u"PLAN", {Entry(u"Plan", u"file:///home/ann/plan.pdf")}));
    // Together with the button before it, this covers both ways a link reaches the page: through a
    // button with one item and through the items of a list. The last item holds the scheme inside
    // a query and must come out unchanged.
    bar.m_aButtons.Add(Button(u"FILES", {Entry(u"Plan", u"file:///home/ann/plan.pdf", u"_blank"),
                                         Entry(u"Site", u"http://example.com/"),
                                         Entry(u"Ask", u"http://example.com/?f=file:///a/b.pdf")}));
    const std::string html = Utf8(bar.GetHtml(u""));
    EXPECT_NE(html.find(Lines("         <a href=\"./docs/plan.pdf\">PLAN</a>\n")),
              std::string::npos)
        << html;
    EXPECT_NE(html.find(Lines("            <li><a href=\"./docs/plan.pdf\" "
                              "target=\"_blank\">Plan</a></li>\n")),
              std::string::npos)
        << html;
    EXPECT_NE(html.find(Lines("            <li><a href=\"http://example.com/\">Site</a></li>\n")),
              std::string::npos)
        << html;
    EXPECT_NE(html.find(Lines("            <li><a href=\"http://example.com/?f=file:///a/b.pdf\">"
                              "Ask</a></li>\n")),
              std::string::npos)
        << html;
}

// Ampersand and angle brackets are encoded in either mode, quotes and apostrophes just with the
// flag set. Text that is already encoded is encoded again. U+007F still stays; from U+0080 on, a
// character becomes a decimal reference. A surrogate pair is joined first: D83D and DE80 give hex
// 10000 + F400 + 280 = 1F680, which is 128640.
TEST(EncodeHtmlTest, EachCodeUnitByTheTable) {
    const struct {
        std::u16string text;
        bool quotes;
        const char* encoded;
    } cases[] = {
        {u"", false, ""},
        {u"Plain text 123", false, "Plain text 123"},
        {u"a&b<c>d", false, "a&amp;b&lt;c&gt;d"},
        {u"a&b<c>d", true, "a&amp;b&lt;c&gt;d"},
        {u"\"it's\"", false, "\"it's\""},
        {u"\"it's\"", true, "&quot;it&apos;s&quot;"},
        {u"&amp;", false, "&amp;amp;"},
        {u"\u007f", false, "\x7f"},
        {u"\u0080", false, "&#128;"},
        {u"caf\u00e9", false, "caf&#233;"},
        {u"\u20ac5", false, "&#8364;5"},
        {u"\uffff", false, "&#65535;"},
        // A character outside the BMP is one reference to its code point.
        {u"\U0001F680", false, "&#128640;"},
        {u"\U0001F600!", false, "&#128512;!"},
        {u"a\U00010000\U0010FFFF\U0001F680b", false, "a&#65536;&#1114111;&#128640;b"},
        // A surrogate without its partner is written as its own value.
        {std::u16string{u'x', char16_t{0xD83D}, u'y'}, false, "x&#55357;y"},
        {std::u16string{char16_t{0xDE80}, u'!'}, false, "&#56960;!"},
        {std::u16string{char16_t{0xDE80}, char16_t{0xD83D}}, false, "&#56960;&#55357;"},
        {std::u16string{char16_t{0xD83D}, char16_t{0xD83D}, char16_t{0xDE80}}, false,
         "&#55357;&#128640;"},
        {std::u16string{char16_t{0xD83D}}, true, "&#55357;"},
        {u"<\u00e9>", true, "&lt;&#233;&gt;"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8(EncodeHtml(CString(c.text), c.quotes)), c.encoded)
            << Utf8(CString(c.text)) << " quotes " << c.quotes;
    }
}

TEST(HostTextsTest, NullPointersCountAsEmptyTexts) {
    CCorvidaExtension bar;
    // The entry without an extension shows that an empty text finds no sub-folder, even though it
    // has no extension either.
    CStringArray folders{u"|everything"};
    bar.SetPublishFolders(folders);
    EXPECT_EQ(Utf8(bar.GetRealURL(nullptr)), "");
    EXPECT_EQ(Utf8(bar.GetPublishSubFolder(nullptr)), "");
    EXPECT_EQ(Utf8(bar.GetHtml(nullptr)), Utf8(bar.GetHtml(u"anything")));
    // A link is stored first, so that the empty result at the end shows the null pointer cleared
    // it. Without this step the check could pass even if SetURL ignored the call.
    bar.m_aButtons[0].m_strURL = u"./about.html";
    bar.SetURL(0, nullptr);
    EXPECT_EQ(Utf8(bar.GetURL(0)), "");
}

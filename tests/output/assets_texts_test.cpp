// The publish sub-folder table and the texts that depend on it: the head's
// script tags, the document-ready script, and the names of host-provided files.
#include "tests/output/markup_text.h"

#include <gtest/gtest.h>

using namespace markup_test;

namespace {
// Plain UTF-8 strings let a whole list be compared in one check and printed when it differs.
std::vector<std::string> Strings(const CStringArray& array) {
    std::vector<std::string> strings;
    for (const CString& element : array)
        strings.push_back(Utf8(element));
    return strings;
}
} // namespace

// The extension is what follows the last dot of the file name, so "backup.tar.gz" looks up gz and
// the dot in "v1.js/readme" does not count. It must match as a whole: jsx does not find js.
TEST(PublishFoldersTest, SubFolderByExtension) {
    const struct {
        // Order matters: when two entries name the same extension, the later one wins. The folder
        // is the text between the first and second "|", so "js|scripts|ignored" gives scripts, and
        // an entry without "|" gives no folder.
        std::vector<const char16_t*> table;
        const char16_t* file;
        const char* subFolder;
    } cases[] = {
        {{}, u"x.js", ""},
        {{u"js|scripts"}, u"x.js", "scripts"},
        {{u"js|scripts"}, u"X.JS", "scripts"},
        {{u"JS|Scripts"}, u"x.js", "scripts"},
        {{u"js|scripts", u"js|later"}, u"x.js", "later"},
        {{u"js|scripts", u"css|styles"}, u"x.css", "styles"},
        {{u"js"}, u"x.js", ""},
        {{u"js|scripts|ignored"}, u"x.js", "scripts"},
        {{u"js|assets/js"}, u"x.js", "assets/js"},
        {{u"gz|archives"}, u"backup.tar.gz", "archives"},
        {{u"js|scripts"}, u"no-extension", ""},
        {{u"js|scripts"}, u"/home/ann/v1.js/readme", ""},
        {{u"js|scripts"}, u"C:\\site.js\\readme", ""},
        {{u"pdf|docs"}, u"file:///home/ann/docs/Plan.PDF", "docs"},
        {{u"pdf|docs"}, u"file://C:\\docs\\plan.pdf", "docs"},
        {{u"pdf|docs"}, u"C:plan.pdf", "docs"},
        {{u"js|scripts"}, u"x.jsx", ""},
    };
    for (const auto& c : cases) {
        CCorvidaExtension bar;
        CStringArray table;
        for (const char16_t* entry : c.table)
            table.Add(entry);
        bar.SetPublishFolders(table);
        EXPECT_EQ(Utf8(bar.GetPublishSubFolder(c.file)), c.subFolder) << Utf8(CString(c.file));
    }
}

TEST(PublishFoldersTest, TheTableIsACopyThatLookUpsLowerCase) {
    CCorvidaExtension bar;
    CStringArray table{u"JS|Scripts", u"CSS|Styles"};
    bar.SetPublishFolders(table);
    // This changes the caller's array after it was handed over; the bar must go on answering with
    // scripts.
    table[0] = u"js|elsewhere";
    EXPECT_EQ(Utf8(bar.GetPublishSubFolder(u"x.js")), "scripts");
    EXPECT_EQ(Strings(bar.m_aPublishFolders),
              (std::vector<std::string>{"js|scripts", "css|styles"}));

    CStringArray replacement{u"png|images"};
    // A second table replaces the first one. Nothing of the js and css entries may be left.
    bar.SetPublishFolders(replacement);
    EXPECT_EQ(Strings(bar.m_aPublishFolders), (std::vector<std::string>{"png|images"}));
}

// The folder and a "/" go before each script name. Without a js entry there is no slash either, so
// the address stays relative to the page. With "js|assets/js" and "js|lib" the later entry wins
// here too, which keeps the tags in step with where the scripts are published.
TEST(HeaderHtmlTest, ScriptTagsPointIntoTheScriptsFolder) {
    const struct {
        std::vector<const char16_t*> table;
        std::string header;
    } cases[] = {
        {{},
         Lines("<script type=\"text/javascript\" src=\"collapse.js\"></script>\n"
               "<script type=\"text/javascript\" src=\"dropdown.js\"></script>\n")},
        {{u"css|styles"},
         Lines("<script type=\"text/javascript\" src=\"collapse.js\"></script>\n"
               "<script type=\"text/javascript\" src=\"dropdown.js\"></script>\n")},
        {{u"JS|Scripts"},
         Lines("<script type=\"text/javascript\" src=\"scripts/collapse.js\"></script>\n"
               "<script type=\"text/javascript\" src=\"scripts/dropdown.js\"></script>\n")},
        {{u"js|assets/js", u"js|lib"},
         Lines("<script type=\"text/javascript\" src=\"lib/collapse.js\"></script>\n"
               "<script type=\"text/javascript\" src=\"lib/dropdown.js\"></script>\n")},
    };
    for (const auto& c : cases) {
        CCorvidaExtension bar;
        CStringArray table;
        for (const char16_t* entry : c.table)
            table.Add(entry);
        bar.SetPublishFolders(table);
        EXPECT_EQ(Utf8(bar.GetHeaderHtml()), c.header);
    }
}

// A click on a link inside the open menu closes it, except on a link whose class is exactly
// dropdown-toggle, since that one opens a drop-down. The text is compared exactly, including the
// blank before one of the line ends, and $ID$ is still unreplaced in it.
TEST(DocumentReadyScriptTest, SevenLinesClosingTheMobileMenu) {
    CCorvidaExtension bar;
    EXPECT_EQ(Utf8(bar.GetDocumentReadyScript()),
              "   $(document).on('click','.$ID$-navbar-collapse.in',function(e)\r\n"
              "   {\r\n"
              "      if ($(e.target).closest('a').is('a') && "
              "($(e.target).closest('a').attr('class') != 'dropdown-toggle')) \r\n"
              "      {\r\n"
              "         $(this).collapse('hide');\r\n"
              "      }\r\n"
              "   });\r\n");
}

TEST(IncludeResourceTest, JQueryAlwaysAndTheIconFontWhenTheListShowsAnIcon) {
    CMenuItem deepIcon = Entry(u"Item");
    // The icon sits on a child of the item, so below button A it is two levels down. The search
    // covers buttons and their direct items and must miss it.
    deepIcon.m_aItems.Add(Entry(u"Deep", u"", u"", u"star"));
    const struct {
        const char* name;
        std::vector<const char16_t*> given;
        std::vector<CMenuItem> buttons;
        // Names already given keep their place. Missing ones are added behind them, jQuery before
        // the icon font, and a name that differs in case counts as missing.
        std::vector<std::string> names;
    } cases[] = {
        {"no icon", {}, {Button(u"A", {Entry(u"x"), Entry(u"y")})}, {"jquery-1.11.1.min.js"}},
        {"already named",
         {u"other.js", u"jquery-1.11.1.min.js"},
         {},
         {"other.js", "jquery-1.11.1.min.js"}},
        {"named in another case",
         {u"JQUERY-1.11.1.MIN.JS"},
         {},
         {"JQUERY-1.11.1.MIN.JS", "jquery-1.11.1.min.js"}},
        {"button icon",
         {},
         {Button(u"A"), Button(u"B", {}, 0, u"home")},
         {"jquery-1.11.1.min.js", "fontawesome-webfont.ttf"}},
        {"icon of a one-item button's item",
         {},
         {Button(u"A", {Entry(u"x", u"", u"", u"star")})},
         {"jquery-1.11.1.min.js", "fontawesome-webfont.ttf"}},
        {"drop-down item icon",
         {u"fontawesome-webfont.ttf"},
         {Button(u"A", {Entry(u"x"), Entry(u"y", u"", u"", u"star")})},
         {"fontawesome-webfont.ttf", "jquery-1.11.1.min.js"}},
        {"icon only deeper down",
         {},
         {Button(u"A", {deepIcon, Entry(u"y")})},
         {"jquery-1.11.1.min.js"}},
    };
    for (const auto& c : cases) {
        CCorvidaExtension bar;
        // The default menu goes first, so that an icon can come just from the case's own buttons.
        bar.m_aButtons.RemoveAll();
        for (const CMenuItem& button : c.buttons)
            bar.m_aButtons.Add(button);
        CStringArray names;
        for (const char16_t* name : c.given)
            names.Add(name);
        bar.IncludeResource(names);
        EXPECT_EQ(Strings(names), c.names) << c.name;
        // The second call gets its own result as input and must add nothing.
        bar.IncludeResource(names);
        EXPECT_EQ(Strings(names), c.names) << c.name << ", asked twice";
    }
}

TEST(IncludeFontsTest, TheBarsFontOnce) {
    CCorvidaExtension bar;
    bar.m_strFontName = u"Open Sans";
    // The font name is compared with case, so "open sans" does not stand in for "Open Sans". Two
    // names plus one added make three, and the repeated call adds no fourth.
    CStringArray names{u"Arial", u"open sans"};
    bar.IncludeFonts(names);
    bar.IncludeFonts(names);
    EXPECT_EQ(Strings(names), (std::vector<std::string>{"Arial", "open sans", "Open Sans"}));
}

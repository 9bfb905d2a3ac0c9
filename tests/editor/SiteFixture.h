// A small site structure for the link and page dialogs: a current page with
// bookmarks, a folder of pages, a page with a child page, and elements that
// are neither folders nor pages.
#pragma once

#include "core/SiteTree.h"
#include "platform/base/CString.h"

#include <string>

inline constexpr const char16_t* kSampleSite =
    u"<site>\r\n"
    u"  <page name=\"Home\" url=\"./index.html\" current_page=\"true\">\r\n"
    u"    <bookmark name=\"top\"/>\r\n"
    u"    <bookmark name=\"Contact\"/>\r\n"
    u"    <bookmark name=\"about\"/>\r\n"
    u"  </page>\r\n"
    u"  <FOLDER name=\"Products\">\r\n"
    u"    <page name=\"Lamps\" url=\"./products/lamps.html\">\r\n"
    u"      <bookmark name=\"top\"/>\r\n"
    u"      <bookmark name=\"prices\"/>\r\n"
    u"      <page name=\"Desk lamps\" url=\"./products/desk.html\"/>\r\n"
    u"    </page>\r\n"
    u"    <page name=\"Chairs\" url=\"./products/chairs.html\"/>\r\n"
    u"  </FOLDER>\r\n"
    u"  <group name=\"Hidden\"><page name=\"Inside a group\" url=\"./g.html\"/></group>\r\n"
    u"  <folder name=\"Archive\">\r\n"
    u"    <page name=\"chairs\" url=\"./archive/chairs.html\"/>\r\n"
    u"  </folder>\r\n"
    u"  <page name=\"page\" url=\"./page.html\"><bookmark name=\"top\"/></page>\r\n"
    u"</site>\r\n";

// The same site without a current page.
inline constexpr const char16_t* kSiteWithoutCurrentPage =
    u"<site><page name=\"page\" url=\"./page.html\"><bookmark name=\"top\"/></page></site>";

// A large site: 100 folders of 100 pages, "page0" to "page9999", each page
// with the bookmark "top"; page N of folder F is ./folderF/pageN.html (named
// as its file, so a link to it is recognised), and the last page is current.
inline CString LargeSite() {
    std::string text = "<site>\r\n";
    for (int folder = 0; folder < 100; ++folder) {
        text += "  <folder name=\"Folder " + std::to_string(folder) + "\">\r\n";
        for (int page = 0; page < 100; ++page) {
            const std::string n = std::to_string(folder * 100 + page);
            text += "    <page name=\"page" + n + "\" url=\"./folder" + std::to_string(folder) +
                    "/page" + n + ".html\"" +
                    (folder == 99 && page == 99 ? " current_page=\"true\"" : "") +
                    "><bookmark name=\"top\"/></page>\r\n";
        }
        text += "  </folder>\r\n";
    }
    return FromUtf8(text + "</site>\r\n");
}

// A site file of stray brackets, about `brackets` bytes: the bar's reader
// takes each ">" after the root element for an element nested in the one
// before, as deep as it lets elements nest.
inline CString StrayBracketSite(int brackets) {
    return FromUtf8("<site>" + std::string(static_cast<std::size_t>(brackets), '>') + "</site>");
}

// Folders nested `levels` deep below the root, "F1" outermost, with the
// current page "Deep" inside the innermost one.
inline CString NestedFolderSite(int levels) {
    std::string text = "<site>";
    for (int level = 1; level <= levels; ++level)
        text += "<folder name=\"F" + std::to_string(level) + "\">";
    text += "<page name=\"Deep\" url=\"./deep.html\" current_page=\"true\"/>";
    for (int level = 1; level <= levels; ++level)
        text += "</folder>";
    return FromUtf8(text + "</site>");
}

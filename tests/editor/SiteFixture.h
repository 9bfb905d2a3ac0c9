// A small site structure for the link and page dialogs: a current page with
// bookmarks, a folder of pages, a page with a child page, and elements that
// are neither folders nor pages.
#pragma once

#include "core/SiteTree.h"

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

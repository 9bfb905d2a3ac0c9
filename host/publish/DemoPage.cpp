/*
 * Holds the fixed wording of the sample page as two strings, a plain title and a piece of HTML.
 */
#include "host/publish/DemoPage.h"

std::string DemoTitle() {
    return "Lumivex sample page";
}

// A fragment without html or body tags, which the caller has to put inside a page. Its heading
// spells the title out again, so a change to DemoTitle belongs here too.
std::string DemoBodyHtml() {
    return "<h1>Lumivex sample page</h1>\r\n"
           "<p>This page shows a Lumivex navigation bar as a page designer publishes it. "
           "In a wide window the buttons stand in one row; point at one to see its hover "
           "colours and click it to open its drop-down list.</p>\r\n"
           "<p>Make the window narrower than the bar's breakpoint, or open the page on a "
           "phone, and the bar folds into its header: the title and the toggle button with "
           "three bars. The toggle opens the menu, the buttons' lists open inside it, and "
           "choosing an entry closes the menu again.</p>\r\n"
           "<p>The bar's look, its buttons and their links are edited in the bar's "
           "properties; publishing the page again writes the new bar.</p>\r\n";
}

/*
 * Builds the page as one string, in the order a browser reads it: style sheets, host scripts, the
 * bar's head markup, its ready script, then the bar and the content. The title and the file paths
 * are escaped here; the bar's markup, its scripts and the body go in unchanged, so they must
 * already be valid HTML or script. The layout rules are a separate text for the style sheet and
 * share the page-bar, page-width and page-content class names with the markup.
 */
#include "host/publish/PageTemplate.h"

namespace {
constexpr const char* kEol = "\r\n";
}

// Works one character at a time, so the "&" of an entity it has just added is not escaped again:
// "a&lt;" becomes "a&amp;lt;". A single quote passes through unchanged, so attribute values must
// stand in double quotes, as RenderPage writes them.
std::string EscapeHtml(std::string_view text) {
    std::string result;
    for (char c : text) {
        switch (c) {
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        case '"':
            result += "&quot;";
            break;
        default:
            result += c;
        }
    }
    return result;
}

std::string PageStyleRules(int pageWidth) {
    std::string width = std::to_string(pageWidth);
    std::string css;
    css += "body{margin:0;font-family:Arial,Helvetica,sans-serif;font-size:14px;line-height:1.5;"
           "color:#333333;background-color:#ffffff;}\r\n";
    css += ".page-bar{position:relative;z-index:1000;}\r\n";
    css += ".page-bar.page-width{max-width:" + width + "px;margin:0 auto;}\r\n";
    // The bar's element is 100% wide with a border of its own; the page counts
    // that border inside the width, so a full-width bar never scrolls sideways.
    css += ".page-bar>div{box-sizing:border-box;}\r\n";
    css += ".page-content{max-width:" + width +
           "px;margin:0 auto;padding:8px 16px;box-sizing:border-box;}\r\n";
    return css;
}

std::string RenderPage(const PageContent& page) {
    std::string html;
    html += "<!DOCTYPE html>\r\n<html lang=\"en\">\r\n<head>\r\n";
    html += "<meta charset=\"utf-8\">\r\n";
    html += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n";
    html += "<title>" + EscapeHtml(page.title) + "</title>\r\n";
    // Order matters: where rules are equally specific, a later sheet overrides an earlier one.
    for (const std::string& href : page.styleSheets)
        html += "<link href=\"" + EscapeHtml(href) + "\" rel=\"stylesheet\">" + kEol;
    for (const std::string& src : page.scripts)
        html += "<script type=\"text/javascript\" src=\"" + EscapeHtml(src) + "\"></script>" + kEol;
    html += page.barHeaderHtml;
    // With no script the whole handler is left out. Otherwise it needs jQuery's $, so it has to
    // follow the host's scripts.
    if (!page.readyScript.empty()) {
        html += "<script type=\"text/javascript\">\r\n$(document).ready(function()\r\n{\r\n";
        html += page.readyScript;
        html += "});\r\n</script>\r\n";
    }
    html += "</head>\r\n<body>\r\n";
    // The bar is the page's navigation landmark.
    html += page.barFullWidth ? "<nav class=\"page-bar\">\r\n"
                              : "<nav class=\"page-bar page-width\">\r\n";
    html += page.barHtml;
    html += "\r\n</nav>\r\n";
    html += "<main class=\"page-content\">\r\n" + page.bodyHtml + "</main>\r\n";
    html += "</body>\r\n</html>\r\n";
    return html;
}

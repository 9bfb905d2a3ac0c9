// Appends style rules to one growing text in the layout every generated
// stylesheet of the bar shares: selector lines as given, "{", declarations
// indented by three blanks, "}", and CR LF after every line.
#pragma once

#include "platform/base/CString.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

class CStylesheetWriter {
public:
    // Writes into `text`, after whatever it already holds.
    explicit CStylesheetWriter(CString& text) : m_text(text) {}

    // The selector lines of a rule, each exactly as given (a trailing
    // blank belongs to the line), then the opening brace.
    void Begin(std::initializer_list<std::u16string_view> selectors);
    // A media rule's opening line, "@media (" + feature + ": " + width + "px) "
    // with its trailing blank, then the opening brace. The width is wide so
    // that one past the largest stored breakpoint is written as it is.
    void BeginMedia(std::u16string_view feature, long long width);
    // The closing brace of a rule or a media rule.
    void End();

    // One declaration line: three blanks, the parts joined, CR LF.
    template <typename... Parts> void Declare(const Parts&... parts) {
        Put(u"   ");
        (Put(parts), ...);
        Put(u"\r\n");
    }
    // The border-top and border-bottom colour pair that paints a caret.
    void DeclareCaretColour(const CString& colour);
    // The two rules that clear floats after an element: generated content
    // shown as a table on `before` (its first line) and `after`, then
    // "clear: both;" on `after` alone.
    void ClearFloats(std::u16string_view before, std::u16string_view after);

    // A whole line written exactly as given, followed by CR LF.
    void Line(std::u16string_view line);

    // Replaces every occurrence of a class name in all the text written so
    // far, keeping the room reserved for what follows.
    void RenameAll(std::u16string_view from, std::u16string_view to);

    CString& Text() { return m_text; }

    void Put(const CString& part) { m_text += part.view(); }
    void Put(std::u16string_view part) { m_text += part; }
    template <std::size_t N> void Put(const char16_t (&literal)[N]) {
        m_text.Append(literal, static_cast<int>(N - 1));
    }

private:
    CString& m_text;
};

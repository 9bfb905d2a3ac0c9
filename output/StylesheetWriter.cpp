/*
 * Builds rules by appending text in call order: Begin or BeginMedia opens a block, Declare fills
 * it and End closes it, with no open block remembered, so each opening call needs its own End from
 * the caller.
 */
#include "output/StylesheetWriter.h"

#include "output/ValueFormat.h"

void CStylesheetWriter::Begin(std::initializer_list<std::u16string_view> selectors) {
    for (std::u16string_view selector : selectors)
        Line(selector);
    Put(u"{\r\n");
}

void CStylesheetWriter::BeginMedia(std::u16string_view feature, long long width) {
    Put(u"@media (");
    Put(feature);
    Put(u": ");
    Put(FormatLong(width));
    Put(u"px) \r\n{\r\n");
}

void CStylesheetWriter::End() {
    Put(u"}\r\n");
}

void CStylesheetWriter::DeclareCaretColour(const CString& colour) {
    Declare(u"border-top-color: ", colour, u";");
    Declare(u"border-bottom-color: ", colour, u";");
}

// Only `before` carries the comma, since `after` also serves alone as the selector of the second
// rule.
void CStylesheetWriter::ClearFloats(std::u16string_view before, std::u16string_view after) {
    Begin({before, after});
    Declare(u"content: \" \";");
    Declare(u"display: table;");
    End();
    Begin({after});
    Declare(u"clear: both;");
    End();
}

void CStylesheetWriter::Line(std::u16string_view line) {
    Put(line);
    Put(u"\r\n");
}

void CStylesheetWriter::RenameAll(std::u16string_view from, std::u16string_view to) {
    const int reserved = m_text.GetAllocLength();
    if (m_text.Replace(from, to) > 0)
        m_text.Preallocate(reserved);
}

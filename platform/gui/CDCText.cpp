// Text output of the DC: one line placed in a rectangle, and its extent.
#include "platform/gui/CDCPainter.h"
#include "platform/gui/QtText.h"

#include <QString>

namespace {
// Drops the single ampersands that mark mnemonics; "&&" stands for one.
QString WithoutPrefixes(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            // The second ampersand of a pair is skipped with its first, so "A&&&B" gives "A&B":
            // the pair draws one and the third is dropped as a mnemonic mark. A lone ampersand at
            // the end of the text is dropped too.
            if (i + 1 < text.size() && text[i + 1] == u'&')
                out += u'&';
            else
                continue;
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}
} // namespace

// Measures the line after the prefixes are gone, so dropped ampersands take no room in the
// placing. The rectangle is read and never changed; a null one draws nothing and returns 0.
int CDC::DrawText(const CString& text, RECT* rect, UINT format) {
    if (!rect)
        return 0;
    QString line = ToQString(text);
    if (!(format & DT_NOPREFIX))
        line = WithoutPrefixes(line);
    const QFontMetrics& metrics = m_fontData->Metrics();
    const int width = metrics.horizontalAdvance(line);
    const int height = m_fontData->CellHeight();

    int x = rect->left;
    // DT_CENTER wins over DT_RIGHT when both are set. Text 40 wide in a rectangle from 10 to 110
    // starts at 10 + (100 - 40) / 2 = 40; text wider than the rectangle starts left of it.
    if (format & DT_CENTER)
        x = rect->left + (rect->right - rect->left - width) / 2;
    else if (format & DT_RIGHT)
        x = rect->right - width;
    int y = rect->top;
    if (format & DT_VCENTER)
        y = rect->top + (rect->bottom - rect->top - height) / 2;
    else if (format & DT_BOTTOM)
        y = rect->bottom - height;

    QPainter& painter = m_painter->painter;
    const bool clipToRect = !(format & DT_NOCLIP);
    if (clipToRect) {
        const QRect box = NormalisedRect(rect->left, rect->top, rect->right, rect->bottom);
        // With a clip region selected the rectangle only narrows it; without one it replaces
        // whatever clip the painter has. ApplyClip below puts the DC's own clip back, so the
        // narrowing does not reach later drawing.
        painter.setClipRect(box, m_hasClip ? Qt::IntersectClip : Qt::ReplaceClip);
    }
    if (m_bkMode == OPAQUE)
        painter.fillRect(QRect(x, y, width, height), ToQColor(m_bkColour));
    if (m_painter->fontOnPainter != m_fontData) {
        painter.setFont(m_fontData->Font());
        m_painter->fontOnPainter = m_fontData;
    }
    painter.setPen(ToQColor(m_textColour));
    // The painter takes the baseline, not the top of the text, hence the ascent added to y.
    painter.drawText(QPoint(x, y + m_fontData->CellAscent()), line);
    if (clipToRect)
        ApplyClip();
    return height;
}

// Ampersands are counted as they stand, unlike in DrawText, which drops mnemonic marks before it
// measures.
SIZE CDC::GetTextExtent(const CString& text) const {
    const QFontMetrics& metrics = m_fontData->Metrics();
    const QString line = ToQString(text);
    return SIZE{metrics.horizontalAdvance(line), m_fontData->CellHeight()};
}

BOOL CDC::GetTextExtentPoint32(const char16_t* text, int length, SIZE* size) const {
    // A null text is accepted only with length 0 and measures as an empty string.
    if (!size || (!text && length > 0) || length < 0)
        return 0;
    *size = GetTextExtent(CString(std::u16string_view(text ? text : u"", length)));
    return 1;
}

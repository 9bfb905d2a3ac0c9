/*
 * Cuts single fields out of a text by the positions of its bars.
 */
#include "core/SeparatedFields.h"

CString FirstField(const CString& text) {
    const int bar = text.Find(u'|');
    return bar < 0 ? text : text.Left(bar);
}

CString SecondField(const CString& text) {
    const int first = text.Find(u'|');
    if (first < 0)
        return {};
    const int second = text.Find(u'|', first + 1);
    // For "14|a|b", bars at 2 and 4 give Mid(3, 1), which is "a".
    return second < 0 ? text.Mid(first + 1) : text.Mid(first + 1, second - first - 1);
}

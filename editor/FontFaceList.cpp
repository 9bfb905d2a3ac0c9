/*
 * Filters the reported faces into a new list and sorts it by name with FaceNameLess.
 */
#include "editor/FontFaceList.h"

#include <algorithm>
#include <iterator>

bool FaceNameLess(const CString& a, const CString& b) {
    const int folded = a.CompareNoCase(b.view());
    if (folded != 0)
        return folded < 0;
    // Names that differ only in case get a fixed order here, independent of the report.
    return a < b;
}

std::vector<LOGFONT> ListedFontFaces(std::vector<LOGFONT> reported) {
    std::vector<LOGFONT> listed;
    listed.reserve(reported.size());
    std::copy_if(reported.begin(), reported.end(), std::back_inserter(listed),
                 [](const LOGFONT& font) { return font.lfFaceName[0] != u'@'; });
    // Stable, so entries with the same name keep their reported order.
    std::stable_sort(listed.begin(), listed.end(), [](const LOGFONT& a, const LOGFONT& b) {
        return FaceNameLess(CString(a.lfFaceName), CString(b.lfFaceName));
    });
    return listed;
}

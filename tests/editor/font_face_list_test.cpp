// The font picker's entries: vertical variants left out, sorted as a sorted
// combo box sorts whatever order the platform reports the faces in.
#include "editor/FontFaceList.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Turns bare names into reported faces, runs them through ListedFontFaces and compares the names
// that come back, in order. Every face gets the charset 128, so a face rebuilt from its name alone
// could be told from the one reported.
std::vector<LOGFONT> Faces(std::initializer_list<const char16_t*> names) {
    std::vector<LOGFONT> faces;
    for (const char16_t* name : names) {
        LOGFONT font;
        SetFaceName(font, name);
        font.lfCharSet = 128;
        faces.push_back(font);
    }
    return faces;
}

std::vector<std::u16string> Names(const std::vector<LOGFONT>& faces) {
    std::vector<std::u16string> names;
    for (const LOGFONT& face : faces)
        names.emplace_back(face.lfFaceName);
    return names;
}

TEST(FontFaceList, SkipsVerticalVariantsAndSortsWithoutRegardToCase) {
    struct Case {
        std::vector<LOGFONT> reported;
        std::vector<std::u16string> listed;
    };
    // In the first case a comparison by character code would put "arial" (0x61) behind "Verdana"
    // (0x56); ignoring case puts it first. In the second, "DejaVu Sans" stands before the longer
    // names it begins.
    const Case cases[] = {
        {Faces({u"Verdana", u"@MS Mincho", u"arial", u"MS Mincho", u"Courier New", u"@Gulim"}),
         {u"arial", u"Courier New", u"MS Mincho", u"Verdana"}},
        {Faces({u"DejaVu Sans", u"dejavu sans mono", u"DejaVu Sans Condensed", u"Cantarell"}),
         {u"Cantarell", u"DejaVu Sans", u"DejaVu Sans Condensed", u"dejavu sans mono"}},
        {Faces({u"@only vertical"}), {}},
        {Faces({u"Mail@Home", u"A"}), {u"A", u"Mail@Home"}}, // only a leading "@" counts
    };
    for (const Case& c : cases) {
        const std::vector<LOGFONT> listed = ListedFontFaces(c.reported);
        EXPECT_EQ(Names(listed), c.listed);
        // For the case with an empty result this loop does not run, so the name comparison above
        // is its whole check.
        for (const LOGFONT& face : listed)
            EXPECT_EQ(face.lfCharSet, 128) << "each entry keeps the description reported for it";
    }
}

} // namespace

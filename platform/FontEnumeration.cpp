#include "platform/FontEnumeration.h"

#include "platform/GuiApplication.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <string>

namespace {

// Faces a page names that this system draws with a metric-compatible face:
// the DC resolves each to its stand-in, so the font picker offers them too.
struct StandIn {
    const char16_t* face;
    const char16_t* drawnWith;
};
constexpr StandIn kStandIns[] = {
    {u"Arial", u"Liberation Sans"},
    {u"Arial Narrow", u"Liberation Sans Narrow"},
    {u"Courier New", u"Liberation Mono"},
    {u"Times New Roman", u"Liberation Serif"},
};

LOGFONT FaceDescription(const QString& family) {
    LOGFONT face;
    const std::u16string name = family.toStdU16String();
    SetFaceName(face, name.c_str());
    face.lfWeight = FW_NORMAL;
    face.lfCharSet = DEFAULT_CHARSET;
    return face;
}

} // namespace

std::vector<LOGFONT> EnumFontFaces() {
    EnsureGuiApplication();
    const QStringList families = QFontDatabase::families();
    std::vector<LOGFONT> faces;
    for (const QString& family : families) {
        if (!QFontDatabase::isPrivateFamily(family))
            faces.push_back(FaceDescription(family));
    }
    for (const StandIn& standIn : kStandIns) {
        const QString face = QString::fromUtf16(standIn.face);
        if (!families.contains(face, Qt::CaseInsensitive) &&
            families.contains(QString::fromUtf16(standIn.drawnWith)))
            faces.push_back(FaceDescription(face));
    }
    return faces;
}

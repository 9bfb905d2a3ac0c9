#include "platform/gui/FontEnumeration.h"

#include "platform/gui/GuiApplication.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QString>
#include <QStringList>
#include <string>
#include <utility>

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

// Names the font library lists beside the faces, each drawn with whatever
// face the system's configuration maps it to.
constexpr const char16_t* kGenericNames[] = {u"Sans Serif", u"Serif", u"Monospace"};

bool IsGenericName(const QString& family) {
    for (const char16_t* generic : kGenericNames) {
        if (family.compare(QString::fromUtf16(generic), Qt::CaseInsensitive) != 0)
            continue;
        // A face that really carries the name draws with itself.
        QFont font(family);
        font.setStyleStrategy(QFont::NoFontMerging);
        return QFontInfo(font).family().compare(family, Qt::CaseInsensitive) != 0;
    }
    return false;
}

FontFacesHook& CurrentHook() {
    static FontFacesHook hook;
    return hook;
}

LOGFONT FaceDescription(const QString& family) {
    LOGFONT face;
    const std::u16string name = family.toStdU16String();
    SetFaceName(face, name.c_str());
    face.lfWeight = FW_NORMAL;
    face.lfCharSet = DEFAULT_CHARSET;
    return face;
}

} // namespace

ScopedFontFacesHook::ScopedFontFacesHook(FontFacesHook hook)
    : ScopedHook(CurrentHook(), std::move(hook)) {}

std::vector<LOGFONT> EnumFontFaces() {
    if (const FontFacesHook& hook = CurrentHook())
        return hook();
    EnsureGuiApplication();
    const QStringList families = QFontDatabase::families();
    std::vector<LOGFONT> faces;
    for (const QString& family : families) {
        if (!QFontDatabase::isPrivateFamily(family) && !IsGenericName(family))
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

#include "core/CorvidaExtension.h"
#include "platform/CArchive.h"

namespace {
// The archive version this build writes; 100 and below end before the breakpoint map.
constexpr std::int32_t kArchiveVersion = 101;
constexpr std::int32_t kLastVersionWithoutBreakpoints = 100;
// A map entry is at least two empty, unmarked strings.
constexpr std::size_t kMinMapEntryBytes = 2;

// The integer members in archive order, values 4 to 45 less the two strings.
template <class Object, class Visit> void ForEachArchivedValue(Object& o, Visit&& visit) {
    visit(o.m_strFontName);
    for (auto* value : {&o.m_nFontSize, &o.m_nReserved1})
        visit(*value);
    for (auto* colour :
         {&o.m_crText, &o.m_crTextHover, &o.m_crTextActive, &o.m_crBackground,
          &o.m_crBackgroundHover, &o.m_crBackgroundActive, &o.m_crBorder, &o.m_crBorderHover,
          &o.m_crBorderActive, &o.m_crSubText, &o.m_crSubBackground, &o.m_crSubTextHover,
          &o.m_crSubBackgroundHover, &o.m_crSubBorder, &o.m_crSubShadow})
        visit(*colour);
    for (auto* value : {&o.m_nFontStyle, &o.m_nReserved2, &o.m_nBorderWidth, &o.m_nSubPaddingLeft,
                        &o.m_nSubPaddingTop, &o.m_nSubPaddingRight, &o.m_nSubPaddingBottom,
                        &o.m_nPaddingLeft, &o.m_nPaddingTop, &o.m_nPaddingRight,
                        &o.m_nPaddingBottom, &o.m_nBreakpoint, &o.m_nMaxHeight})
        visit(*value);
    visit(o.m_strMobileTitle);
    for (auto* value : {&o.m_nBarHeight, &o.m_nFullWidth, &o.m_nTextAlign, &o.m_nMobileIconPosition,
                        &o.m_nArrowOffset, &o.m_nIconOffset, &o.m_nSpacing, &o.m_nBorderRadius,
                        &o.m_nSubBorderRadius, &o.m_nAppearance})
        visit(*value);
}

struct Storer {
    CArchive& ar;
    void operator()(const CString& value) { ar << value; }
    void operator()(int value) { ar << static_cast<std::int32_t>(value); }
    void operator()(COLORREF value) { ar << static_cast<std::uint32_t>(value); }
};

struct Loader {
    CArchive& ar;
    void operator()(CString& value) { ar >> value; }
    void operator()(int& value) {
        std::int32_t read = 0;
        ar >> read;
        value = read;
    }
    void operator()(COLORREF& value) {
        std::uint32_t read = 0;
        ar >> read;
        value = read;
    }
};
} // namespace

void CCorvidaExtension::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << kArchiveVersion << static_cast<std::int32_t>(m_nID);
        m_aButtons.Serialize(ar);
        ForEachArchivedValue(*this, Storer{ar});
        ar.WriteCount(static_cast<std::uint32_t>(m_mapBreakpointData.GetCount()));
        for (const auto& [key, value] : m_mapBreakpointData)
            ar << key << value;
        return;
    }

    std::int32_t version = 0;
    std::int32_t id = 0;
    ar >> version >> id;
    m_nID = id;
    m_aButtons.RemoveAll();
    m_aButtons.Serialize(ar);
    ForEachArchivedValue(*this, Loader{ar});
    if (version <= kLastVersionWithoutBreakpoints)
        return;
    const std::uint32_t count = ar.ReadCount();
    ar.CheckCount(count, kMinMapEntryBytes);
    for (std::uint32_t i = 0; i < count; ++i) {
        CString key;
        CString value;
        ar >> key >> value;
        m_mapBreakpointData.SetAt(key, value);
    }
}

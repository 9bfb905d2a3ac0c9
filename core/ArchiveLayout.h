// The bar's archive form: the bytes one Serialize call writes. The object
// stores and loads it (core/ExtensionArchive.cpp); the host turns the same
// bytes into JSON and back (host/BarJson.cpp), so both read the version, the
// order of the stored members and the smallest sizes from here.
//
// The lists are macros, X(...) once for each entry, so that the object can
// visit its members and the host can name them from one list.
#pragma once

#include <cstddef>
#include <cstdint>

// The version this build writes, always first.
inline constexpr std::int32_t kArchiveVersion = 101;
// Archives of this version and older were written before the breakpoint map
// existed: they end after the appearance.
inline constexpr std::int32_t kLastVersionWithoutBreakpoints = 100;

// The form in which a member is stored.
enum class ArchivedForm {
    Integer,      // 4 bytes, signed
    Colour,       // 4 bytes, 0x00BBGGRR
    String,       // the marked UTF-16 form
    Buttons,      // a count, then each button as a menu node
    BreakpointMap // a count, then each entry's key and value strings
};

// Every stored member after the version, in archive order: X(member, form).
// The paddings stand left, top, right, bottom, the drop-down list's first,
// unlike their order in the object.
#define LVX_ARCHIVED_MEMBERS(X)                                                                    \
    X(m_nID, Integer)                                                                              \
    X(m_aButtons, Buttons)                                                                         \
    X(m_strFontName, String)                                                                       \
    X(m_nFontSize, Integer)                                                                        \
    X(m_nReserved1, Integer)                                                                       \
    X(m_crText, Colour)                                                                            \
    X(m_crTextHover, Colour)                                                                       \
    X(m_crTextActive, Colour)                                                                      \
    X(m_crBackground, Colour)                                                                      \
    X(m_crBackgroundHover, Colour)                                                                 \
    X(m_crBackgroundActive, Colour)                                                                \
    X(m_crBorder, Colour)                                                                          \
    X(m_crBorderHover, Colour)                                                                     \
    X(m_crBorderActive, Colour)                                                                    \
    X(m_crSubText, Colour)                                                                         \
    X(m_crSubBackground, Colour)                                                                   \
    X(m_crSubTextHover, Colour)                                                                    \
    X(m_crSubBackgroundHover, Colour)                                                              \
    X(m_crSubBorder, Colour)                                                                       \
    X(m_crSubShadow, Colour)                                                                       \
    X(m_nFontStyle, Integer)                                                                       \
    X(m_nReserved2, Integer)                                                                       \
    X(m_nBorderWidth, Integer)                                                                     \
    X(m_nSubPaddingLeft, Integer)                                                                  \
    X(m_nSubPaddingTop, Integer)                                                                   \
    X(m_nSubPaddingRight, Integer)                                                                 \
    X(m_nSubPaddingBottom, Integer)                                                                \
    X(m_nPaddingLeft, Integer)                                                                     \
    X(m_nPaddingTop, Integer)                                                                      \
    X(m_nPaddingRight, Integer)                                                                    \
    X(m_nPaddingBottom, Integer)                                                                   \
    X(m_nBreakpoint, Integer)                                                                      \
    X(m_nMaxHeight, Integer)                                                                       \
    X(m_strMobileTitle, String)                                                                    \
    X(m_nBarHeight, Integer)                                                                       \
    X(m_nFullWidth, Integer)                                                                       \
    X(m_nTextAlign, Integer)                                                                       \
    X(m_nMobileIconPosition, Integer)                                                              \
    X(m_nArrowOffset, Integer)                                                                     \
    X(m_nIconOffset, Integer)                                                                      \
    X(m_nSpacing, Integer)                                                                         \
    X(m_nBorderRadius, Integer)                                                                    \
    X(m_nSubBorderRadius, Integer)                                                                 \
    X(m_nAppearance, Integer)                                                                      \
    X(m_mapBreakpointData, BreakpointMap)

struct ArchivedMember {
    const char* name;
    ArchivedForm form;
};

// The same list as data, for readers that know the members by name only.
inline constexpr ArchivedMember kArchivedMembers[] = {
#define LVX_ARCHIVED_MEMBER_ENTRY(member, form) {#member, ArchivedForm::form},
    LVX_ARCHIVED_MEMBERS(LVX_ARCHIVED_MEMBER_ENTRY)
#undef LVX_ARCHIVED_MEMBER_ENTRY
};

// The texts of a menu node in archive order, X(member); in the bar's form the
// active flag and then the children follow them.
#define LVX_MENU_NODE_TEXTS(X) X(m_strText) X(m_strURL) X(m_strTarget) X(m_strIcon)

inline constexpr const char* kMenuNodeTexts[] = {
#define LVX_MENU_NODE_TEXT_NAME(member) #member,
    LVX_MENU_NODE_TEXTS(LVX_MENU_NODE_TEXT_NAME)
#undef LVX_MENU_NODE_TEXT_NAME
};

// The fewest bytes one button or item can take: four one-byte string lengths
// (an empty string without the UTF-16 mark), the active flag and an empty
// child count.
inline constexpr std::size_t kMinMenuItemBytes = 4 * 1 + 4 + 2;
// The fewest bytes one breakpoint map entry can take: two such empty strings.
inline constexpr std::size_t kMinBreakpointEntryBytes = 2;

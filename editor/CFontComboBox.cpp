/*
 * Fills a combo box with font faces and ties each entry, through its item data, to a description
 * held in m_fontCopies.
 */
#include "editor/CFontComboBox.h"

#include "editor/FontFaceList.h"
#include "platform/gui/FontEnumeration.h"

CFontComboBox::CFontComboBox() = default;

CFontComboBox::~CFontComboBox() = default;

void CFontComboBox::PreSubclassWindow() {
    for (const LOGFONT& face : ListedFontFaces(EnumFontFaces())) {
        const int index = AddString(CString(face.lfFaceName));
        if (index < 0)
            continue;
        // Each copy has its own allocation, so the pointers in the item data stay valid as the
        // vector grows.
        m_fontCopies.push_back(std::make_unique<LOGFONT>(face));
        SetItemData(index, reinterpret_cast<DWORD_PTR>(m_fontCopies.back().get()));
    }
}

const LOGFONT* CFontComboBox::GetFontDescription(int index) const {
    if (index < 0 || index >= GetCount())
        return nullptr;
    const DWORD_PTR data = GetItemData(index);
    // The item data is matched against the owned copies, so an entry reset to 0 gives null.
    for (const std::unique_ptr<LOGFONT>& copy : m_fontCopies) {
        if (reinterpret_cast<DWORD_PTR>(copy.get()) == data)
            return copy.get();
    }
    return nullptr;
}

void CFontComboBox::FreeFontCopies() {
    for (int index = 0; index < GetCount(); ++index)
        SetItemData(index, 0);
    m_fontCopies.clear();
}

void CFontComboBox::OnDestroy() {
    FreeFontCopies();
    CComboBox::OnDestroy();
}

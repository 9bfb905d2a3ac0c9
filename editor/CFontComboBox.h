// The font picker: a drop-down list (sorted by its style) of the installed
// font faces, filled when it is bound to its window. Each entry's item data
// points to the description the enumeration reported for its face; the
// control owns these copies and frees them with its window.
#pragma once

#include "platform/base/GdiTypes.h"
#include "platform/gui/CComboBox.h"

#include <memory>
#include <vector>

class CFontComboBox : public CComboBox {
public:
    CFontComboBox();
    ~CFontComboBox() override;

    // The description of an entry's face, or null.
    const LOGFONT* GetFontDescription(int index) const;

    void PreSubclassWindow() override;
    void OnDestroy() override;

private:
    void FreeFontCopies();

    std::vector<std::unique_ptr<LOGFONT>> m_fontCopies;
};

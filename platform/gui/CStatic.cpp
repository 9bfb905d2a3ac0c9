/*
 * Makes label widgets at run time, binds them to a CStatic and reports the size their text needs.
 */
#include "platform/gui/CStatic.h"

#include "platform/gui/QtText.h"
#include "platform/gui/WidgetHook.h"
#include "platform/gui/WindowHandle.h"

#include <QLabel>

BOOL CStatic::Create(const CString& text, DWORD style, const RECT& rect, CWnd* parent, int id) {
    if (HasWindow() || !parent || !parent->Widget())
        return 0;
    auto* label = new Hooked<QLabel>(parent->Widget());
    label->plainFactory = [] { return std::make_unique<CStatic>(); };
    label->controlId = id;
    // Must be set before SubclassWindow below, which reads the object's style from this property.
    label->setProperty("lumivexStyle", static_cast<uint>(style));
    label->setText(ToQString(text));
    const Qt::Alignment horizontal = (style & SS_RIGHT) == SS_RIGHT     ? Qt::AlignRight
                                     : (style & SS_CENTER) == SS_CENTER ? Qt::AlignHCenter
                                                                        : Qt::AlignLeft;
    label->setAlignment(horizontal | Qt::AlignVCenter);
    label->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    label->setVisible((style & WS_VISIBLE) != 0);
    return SubclassWindow(HandleOf(label));
}

SIZE CStatic::GetIdealSize() const {
    const auto* label = qobject_cast<const QLabel*>(Widget());
    if (!label)
        return SIZE{0, 0};
    // Zero by zero is the answer when the bound widget is not a QLabel.
    const QSize size = label->sizeHint();
    return SIZE{size.width(), size.height()};
}

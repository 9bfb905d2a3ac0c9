#include "platform/gui/ThemeParts.h"

#include "platform/gui/CDC.h"
#include "platform/gui/GuiApplication.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {
// Whether the style draws anything for a combo box's drop-down arrow.
bool StyleDrawsComboArrow(QStyle* style) {
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QStyleOptionComboBox option;
        option.rect = QRect(0, 0, 24, 24);
        option.subControls = QStyle::SC_ComboBoxArrow;
        option.state = QStyle::State_Enabled;
        style->drawComplexControl(QStyle::CC_ComboBox, &option, &painter);
    }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}
} // namespace

bool IsStyleThemed() {
    EnsureGuiApplication();
    QStyle* style = QApplication::style();
    // The classic style stands for the platform without visual styles.
    if (!style || style->name().compare(QStringLiteral("windows"), Qt::CaseInsensitive) == 0)
        return false;
    static QStyle* checked = nullptr;
    static bool draws = false;
    if (checked != style) {
        checked = style;
        draws = StyleDrawsComboArrow(style);
    }
    return draws;
}

void DrawComboDropDownButton(CDC& dc, const RECT& rect, int state) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0)
        return;
    // A whole combo box is drawn beside the DC, four parts wide, and its right
    // part (the drop-down button) copied in: the DC's painter owns its picture.
    // It is drawn with as many pixels as the DC has, so that on a dense screen
    // the arrow is as fine as the screen, not a small one enlarged.
    const int whole = width * 4;
    const double ratio = dc.GetDevicePixelRatio();
    QImage image(static_cast<int>(whole * ratio), static_cast<int>(height * ratio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(QApplication::palette().color(QPalette::Button));
    {
        QPainter painter(&image);
        QStyleOptionComboBox option;
        option.rect = QRect(0, 0, whole, height);
        option.palette = QApplication::palette();
        option.state = state == CBXS_DISABLED ? QStyle::State_None : QStyle::State_Enabled;
        if (state == CBXS_PRESSED)
            option.state |= QStyle::State_Sunken | QStyle::State_On;
        if (state == CBXS_HOT)
            option.state |= QStyle::State_MouseOver;
        option.subControls = QStyle::SC_ComboBoxArrow | QStyle::SC_ComboBoxFrame;
        option.activeSubControls =
            state == CBXS_PRESSED ? QStyle::SC_ComboBoxArrow : QStyle::SC_None;
        QApplication::style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter);
    }
    QImage button = image.copy(static_cast<int>((whole - width) * ratio), 0,
                               static_cast<int>(width * ratio), image.height());
    button.setDevicePixelRatio(ratio);
    dc.DrawImage(rect, button);
}

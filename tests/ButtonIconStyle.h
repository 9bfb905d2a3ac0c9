// While alive, the application's style puts a picture on every standard
// dialog button, as some desktops' styles do; the style the test had comes
// back afterwards.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QProxyStyle>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

class ButtonIconStyle {
public:
    ButtonIconStyle() : m_previous(QApplication::style()->name()) {
        QApplication::setStyle(new IconsOnButtons(QStyleFactory::create(m_previous)));
    }
    ~ButtonIconStyle() { QApplication::setStyle(QStyleFactory::create(m_previous)); }
    ButtonIconStyle(const ButtonIconStyle&) = delete;
    ButtonIconStyle& operator=(const ButtonIconStyle&) = delete;

private:
    class IconsOnButtons : public QProxyStyle {
    public:
        using QProxyStyle::QProxyStyle;
        int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                      QStyleHintReturn* returned) const override {
            if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
                return 1;
            return QProxyStyle::styleHint(hint, option, widget, returned);
        }
    };
    QString m_previous;
};

// The texts of the visible push buttons in `dialog` that show a picture.
inline QStringList ButtonsWithIcons(QWidget& dialog) {
    QStringList texts;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->isVisible() && !button->icon().isNull())
            texts << button->text();
    return texts;
}

// The texts of the visible push buttons in `dialog` that have no mnemonic.
inline QStringList ButtonsWithoutMnemonics(QWidget& dialog) {
    QStringList texts;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        QString text = button->text();
        if (button->isVisible() && !text.remove(QStringLiteral("&&")).contains(u'&'))
            texts << button->text();
    }
    return texts;
}

// Whether a control's caption reads whole: the width its text needs inside
// it (the mnemonic mark left out) and the width it has, for labels, check
// boxes, push buttons and group boxes.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

inline QString Displayed(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// The width a control's caption needs inside it, and the width it has.
struct Fit {
    int needed = 0;
    int available = 0;
};

inline Fit CaptionFit(QWidget& widget) {
    const QFontMetrics metrics = widget.fontMetrics();
    QStyle* style = widget.style();
    if (auto* label = qobject_cast<QLabel*>(&widget))
        return {metrics.horizontalAdvance(Displayed(label->text())), label->contentsRect().width()};
    if (auto* check = qobject_cast<QCheckBox*>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        const QRect text = style->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
        return {metrics.horizontalAdvance(Displayed(check->text())), text.width()};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                           2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        return {metrics.horizontalAdvance(Displayed(button->text())) + margin, button->width()};
    }
    if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect title =
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        return {title.right() + 1, group->width()};
    }
    return {0, widget.width()};
}

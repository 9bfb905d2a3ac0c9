/*
 * Clears push button icons, and gives mnemonics in two passes: first collecting the letters that
 * labels and buttons hold, then marking free ones.
 */
#include "platform/gui/DialogButtons.h"

#include <QAbstractButton>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QWidget>

namespace {
// The letter after the single '&' of a text, lower case; a null character
// when the text has none ("&&" is a literal ampersand).
QChar MnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        // Steps over the pair's second '&'; otherwise "A&&B" would yield 'b'.
        ++i;
    }
    return {};
}
} // namespace

void RemoveButtonIcons(QWidget& dialog) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        button->setIcon(QIcon());
}

void GiveButtonsMnemonics(QWidget& dialog) {
    QSet<QChar> used;
    const auto labels = dialog.findChildren<QLabel*>();
    for (const QLabel* label : labels)
        if (const QChar letter = MnemonicOf(label->text()); !letter.isNull())
            used.insert(letter);
    // Covers check boxes and radio buttons too, before any letter is given out, so no existing
    // mnemonic is taken twice.
    const auto buttons = dialog.findChildren<QAbstractButton*>();
    for (const QAbstractButton* button : buttons)
        if (const QChar letter = MnemonicOf(button->text()); !letter.isNull())
            used.insert(letter);
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        const QString text = button->text();
        // A text with "&&" or a trailing '&' is also left unchanged.
        if (!MnemonicOf(text).isNull() || text.contains(u'&'))
            continue;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar letter = text[i].toLower();
            if (text[i].isLetterOrNumber() && !used.contains(letter)) {
                // Reserved at once: after "Save" takes 's', "Stop" becomes "S&top". A text with no
                // free letter stays without a mnemonic.
                used.insert(letter);
                button->setText(text.left(i) + u'&' + text.mid(i));
                break;
            }
        }
    }
}

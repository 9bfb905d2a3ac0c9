/*
 * Shows the checks' findings in a list and reports which one was picked. The constructor builds
 * the whole dialog, and both ways of choosing, activating a row and pressing Properties, run
 * Choose, which stores the row and accepts. Closing rejects and leaves the stored row at -1, so
 * the caller reads it once exec has returned. Without findings the same dialog says that the
 * checks pass, over an empty list and with Properties disabled.
 */
#include "host/design/CheckDialog.h"

#include "host/CountText.h"
#include "platform/gui/DialogButtons.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// The room the screen of `window` has, or the primary screen's.
QRect ScreenRect(const QWidget* window) {
    const QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}
} // namespace

CheckDialog::CheckDialog(const std::vector<std::string>& findings, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Check"));
    const int count = static_cast<int>(findings.size());
    const QString mend = tr("Choose one to open the bar's properties and mend it.");
    auto* summary = new QLabel(
        count == 0 ? tr("Every check passes.")
                   : tr("%1. %2").arg(QString::fromStdString(
                                          CountText(findings.size(), "check fails", "checks fail")),
                                      mend));
    summary->setWordWrap(true);

    m_list = new QListWidget;
    m_list->setAccessibleName(tr("Findings"));
    for (const std::string& finding : findings)
        m_list->addItem(QString::fromStdString(finding));
    // Wide enough for the longest finding and tall enough for sixteen, as far
    // as the screen has room.
    const QRect screen = ScreenRect(parent);
    const int frame = 2 * m_list->frameWidth();
    const int scrollBar = m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int width = std::max(360, m_list->sizeHintForColumn(0) + frame + scrollBar + 8);
    // Four rows at the least, so a short list still looks like one. An empty list has no row 0 and
    // its row hint is -1; the floor of 1 below keeps the height positive then.
    const int rows = std::clamp(count, 4, 16);
    const int height = rows * std::max(1, m_list->sizeHintForRow(0)) + frame;
    // On a screen of 1024 by 768 the minimum stops at 819 by 384, and a longer list scrolls.
    m_list->setMinimumSize(std::min(width, screen.width() * 4 / 5),
                           std::min(height, screen.height() / 2));
    m_list->setCurrentRow(count == 0 ? -1 : 0);
    summary->setBuddy(m_list);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    m_properties = buttons->addButton(tr("&Properties..."), QDialogButtonBox::AcceptRole);
    m_properties->setEnabled(count != 0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    m_properties->setDefault(count != 0);
    RemoveButtonIcons(*this);
    GiveButtonsMnemonics(*this);
    m_list->setFocus();

    connect(m_list, &QListWidget::itemActivated, this, &CheckDialog::Choose);
    connect(m_properties, &QPushButton::clicked, this, &CheckDialog::Choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void CheckDialog::Choose() {
    // -1 when no row is current; the dialog then stays open.
    m_chosen = m_list->currentRow();
    if (m_chosen >= 0)
        accept();
}

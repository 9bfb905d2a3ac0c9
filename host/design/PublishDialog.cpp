/*
 * Asks for a folder and passes it to the publisher function given by the caller, which does the
 * writing. The constructor builds the controls and connects them: every edit of the folder's text
 * goes through UpdateButtons, whether typed or set by Browse, and the accept button runs Publish,
 * which closes the dialog only on success.
 */
#include "host/design/PublishDialog.h"

#include "platform/gui/DialogButtons.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

PublishDialog::PublishDialog(const std::filesystem::path& folder, Publisher publisher,
                             QWidget* parent)
    : QDialog(parent), m_publisher(std::move(publisher)) {
    setWindowTitle(tr("Publish"));
    auto* explanation =
        new QLabel(tr("The page with the bar, its stylesheet and its scripts are written into "
                      "this folder. Files you placed there yourself stay."));
    explanation->setWordWrap(true);

    m_folder = new QLineEdit(QString::fromStdString(folder.string()));
    m_folder->setMinimumWidth(360);
    auto* label = new QLabel(tr("&Folder:"));
    label->setBuddy(m_folder);
    m_folder->setAccessibleName(tr("Folder"));
    auto* browse = new QPushButton(tr("&Browse..."));
    // Push buttons in a dialog are auto-default and would take over Enter while focused; this
    // leaves Enter to Publish.
    browse->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->addWidget(m_folder, 1);
    row->addWidget(browse);
    auto* form = new QFormLayout;
    form->addRow(label, row);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    // The accept role makes the box emit accepted(), which is connected to Publish below rather
    // than to accept().
    m_publish = buttons->addButton(tr("&Publish"), QDialogButtonBox::AcceptRole);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Enter publishes; the button must stand in the dialog before it can be
    // its default.
    m_publish->setDefault(true);
    RemoveButtonIcons(*this);
    GiveButtonsMnemonics(*this);
    m_folder->setFocus();
    // Tab goes the way the controls read, the buttons as the box lays them out.
    QWidget* previous = browse;
    // The chain starts here, field to Browse, and the loop appends each button of the box to the
    // one before.
    QWidget::setTabOrder(m_folder, browse);
    for (QAbstractButton* button : buttons->buttons()) {
        QWidget::setTabOrder(previous, button);
        previous = button;
    }

    connect(browse, &QPushButton::clicked, this, &PublishDialog::Browse);
    connect(buttons, &QDialogButtonBox::accepted, this, &PublishDialog::Publish);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_folder, &QLineEdit::textChanged, this, &PublishDialog::UpdateButtons);
    // The field got its text before textChanged was connected, so the button's first state is set
    // by hand.
    UpdateButtons();
}

std::filesystem::path PublishDialog::Folder() const {
    // Spaces round a typed or pasted path are dropped, as UpdateButtons does when it decides
    // whether there is a folder at all.
    return m_folder->text().trimmed().toStdString();
}

std::filesystem::path PublishDialog::DefaultFolder(const std::filesystem::path* barFile) {
    if (!barFile)
        return std::filesystem::path(QDir::homePath().toStdString()) / "lumivex-site";
    // stem() removes just the last extension: "bars/menu.v2.lvx" gives "bars/menu.v2-site".
    return barFile->parent_path() / (barFile->stem().string() + "-site");
}

void PublishDialog::Browse() {
    // Qt's own dialog, like the module's, so it behaves the same everywhere.
    const QString chosen = QFileDialog::getExistingDirectory(
        this, tr("Publish Into"), m_folder->text(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    // Empty when the choice was cancelled; the folder entered before then stays.
    if (!chosen.isEmpty())
        m_folder->setText(chosen);
}

void PublishDialog::Publish() {
    if (m_publisher(Folder(), *this))
        accept();
}

void PublishDialog::UpdateButtons() {
    m_publish->setEnabled(!m_folder->text().trimmed().isEmpty());
}

// Asks where to publish the bar's page: a folder, by default one beside the
// bar file, typed or chosen with Browse.
#pragma once

#include <QDialog>
#include <filesystem>

class QLineEdit;

class PublishDialog : public QDialog {
    Q_OBJECT

public:
    PublishDialog(const std::filesystem::path& folder, QWidget* parent = nullptr);
    std::filesystem::path Folder() const;

    // The folder a bar's page goes to unless the designer picks another: one
    // named after the bar beside its file ("bar.lvx" publishes into "bar-site"),
    // or "lumivex-site" in the home folder for a bar not saved yet.
    static std::filesystem::path DefaultFolder(const std::filesystem::path* barFile);

private:
    void Browse();
    void UpdateButtons();

    QLineEdit* m_folder = nullptr;
    QPushButton* m_publish = nullptr;
};

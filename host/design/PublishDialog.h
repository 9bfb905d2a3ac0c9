// Asks where to publish the bar's page: a folder, by default one beside the
// bar file, typed or chosen with Browse. Publish publishes into it; the
// dialog closes once the page is published and stays open otherwise, so that
// another folder can be chosen.
#pragma once

#include <QDialog>
#include <filesystem>
#include <functional>

class QLineEdit;

class PublishDialog : public QDialog {
    Q_OBJECT

public:
    // Publishes into the chosen folder, asking over `dialog` what it must;
    // true once the page is published, false when it is not (having said why,
    // or having been cancelled).
    using Publisher = std::function<bool(const std::filesystem::path& folder, QWidget& dialog)>;

    PublishDialog(const std::filesystem::path& folder, Publisher publisher,
                  QWidget* parent = nullptr);
    std::filesystem::path Folder() const;

    // The folder a bar's page goes to unless the designer picks another: one
    // named after the bar beside its file ("bar.lvx" publishes into "bar-site"),
    // or "lumivex-site" in the home folder for a bar not saved yet.
    static std::filesystem::path DefaultFolder(const std::filesystem::path* barFile);

private:
    void Browse();
    void UpdateButtons();
    void Publish();

    Publisher m_publisher;
    QLineEdit* m_folder = nullptr;
    QPushButton* m_publish = nullptr;
};

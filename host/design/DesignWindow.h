// The stand-in host's design window for one bar: the page view with the bar
// on it, the breakpoint selector, the bar's properties, undo and redo, the
// bar file, publishing and the manual.
#pragma once

#include "host/publish/PagePublisher.h"

#include <QMainWindow>
#include <filesystem>
#include <optional>

class BarDocument;
class PagePreview;
class PageView;
class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QSplitter;
class StatusLine;

// Where the browser pane stands.
enum class PreviewPlacement { Beside, Below };

class DesignWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit DesignWindow(BarDocument& document, QWidget* parent = nullptr);

    PageView& View() { return *m_view; }
    PagePreview& Preview() { return *m_preview; }

    // The commands, as the menus and the toolbar run them. Each asks what it
    // needs (a file name, a folder, whether to save) with the usual dialogs.
    void NewBar();
    void OpenBar();
    bool SaveBar();
    bool SaveBarAs();
    void PublishBar();
    void EditProperties();
    void OpenManual();
    void SelectBreakpoint(int index);
    // Lists what the checks find; choosing a finding opens Properties.
    void CheckBar();
    // Shows or hides the browser pane, and places it; both are remembered.
    void ShowPreview(bool shown);
    void PlacePreview(PreviewPlacement placement);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void UpdateTitle();
    void UpdateStatus();
    // Counts the checks' findings in the status line; runs when the bar's
    // settings may have changed, not at every step of a resize.
    void UpdateChecks();
    // Asks whether to save unsaved changes; false when the designer cancels
    // or the save fails.
    bool MaybeSave();
    void ShowError(const QString& title, const QString& message);
    // Says the bar is saved in `file`, until it changes again.
    void ShowSaved(const std::filesystem::path& file);
    // The same, over a dialog of the window's.
    void ShowError(QWidget& over, const QString& title, const QString& message);
    // Publishes into `folder`, asking over the Publish dialog whether to
    // replace files Lumivex did not write there and saying why a publish
    // fails; nothing when it is not published.
    std::optional<PublishResult> PublishInto(const std::filesystem::path& folder, QWidget& dialog);

    BarDocument& m_document;
    PageView* m_view = nullptr;
    PagePreview* m_preview = nullptr;
    QSplitter* m_splitter = nullptr;
    StatusLine* m_statusLine = nullptr;
    QLabel* m_sizeLabel = nullptr;   // the object's size, the page's width and the layout shown
    QLabel* m_editsLabel = nullptr;  // the breakpoint whose font size Properties set
    QLabel* m_checksLabel = nullptr; // how many checks fail
    QComboBox* m_breakpointBox = nullptr;
    QActionGroup* m_breakpointActions = nullptr;
    std::optional<std::filesystem::path> m_publishFolder;
    QString m_savedMessage;

    QAction* m_newAction = nullptr;
    QAction* m_openAction = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_saveAsAction = nullptr;
    QAction* m_publishAction = nullptr;
    QAction* m_quitAction = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    QAction* m_propertiesAction = nullptr;
    QAction* m_checkAction = nullptr;
    QAction* m_manualAction = nullptr;
    QAction* m_previewAction = nullptr;
    QAction* m_besideAction = nullptr;
    QAction* m_belowAction = nullptr;
};

/*
 * Builds the design window around one BarDocument and runs its commands. The actions are made
 * first, as the menus and the toolbar only arrange them. Commands change the document, whose
 * signals then bring the title, the status line and the count of failing checks up to date. New,
 * Open and closing the window pass through MaybeSave, so unsaved changes are dropped only when the
 * designer says so. Commands that open dialogs hold a BackToPage, which returns the keys to the
 * drawing at their end.
 */
#include "host/design/DesignWindow.h"

#include "host/BarFile.h"
#include "host/CountText.h"
#include "host/design/BarDocument.h"
#include "host/design/CheckDialog.h"
#include "host/design/PagePreview.h"
#include "host/design/PageView.h"
#include "host/design/PublishDialog.h"
#include "host/design/StatusLine.h"
#include "host/design/ToolbarPicture.h"
#include "host/publish/StagedPage.h"
#include "platform/base/WinTypes.h"
#include "platform/gui/AccessibleNames.h"
#include "platform/gui/CFileDialog.h"
#include "platform/gui/DialogButtons.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <memory>

namespace {
constexpr const char* kBarFileFilter = "Bar files (*.lvx);;All files (*)";

QString ToQString(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// The standard keys of the platform, with `fallback` added where the platform
// has none or lacks it, so the documented keys work everywhere.
QList<QKeySequence> StandardKeys(QKeySequence::StandardKey key, const QKeySequence& fallback) {
    // The platform's keys stay in front, as a menu shows the first key of the list; the fallback
    // goes last and is not added twice.
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (!keys.contains(fallback))
        keys.append(fallback);
    return keys;
}

// The module's toolbar bitmap (24-bit rows of blue, green, red) as an icon,
// with the pixels of the screen's density.
QIcon ToolbarIcon(const LoadedModule& module) {
    // The bitmap is owned here and freed on return, on the early return too.
    std::unique_ptr<BitmapData> bitmap(module.Exports().GetToolbarBitmap());
    // The buffer must hold every pixel that QImage will read: 16 by 16 needs 768 bytes. The cast
    // makes the product a size_t, so large sizes do not overflow an int. An empty icon is a valid
    // result, which CreateToolBar allows for.
    if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0 ||
        bitmap->bgr.size() < static_cast<std::size_t>(bitmap->width) * bitmap->height * 3)
        return {};
    // The row length is given because the rows are packed: 15 pixels take 45 bytes, where QImage
    // by itself would expect rows padded to 48. QImage only refers to the buffer here and does not
    // copy it.
    const QImage image(bitmap->bgr.data(), bitmap->width, bitmap->height,
                       static_cast<qsizetype>(bitmap->width) * 3, QImage::Format_BGR888);
    // The picture copies the pixels before the bitmap goes.
    return ToolbarPicture(image);
}

// Gives the keys back to the page view when a command's dialogs have closed,
// whatever the window system made active meanwhile.
class BackToPage {
public:
    // Declare it before the command's dialog: locals end in reverse order, so the dialog is gone
    // before the destructor below moves the focus. Nested guards, as when SaveBar calls SaveBarAs,
    // just repeat the same two calls.
    BackToPage(QWidget& window, QWidget& view) : m_window(window), m_view(view) {}
    ~BackToPage() {
        m_window.activateWindow();
        m_view.setFocus(Qt::OtherFocusReason);
    }
    BackToPage(const BackToPage&) = delete;
    BackToPage& operator=(const BackToPage&) = delete;

private:
    QWidget& m_window;
    QWidget& m_view;
};

// The window's own choices, kept for the next time it opens.
QSettings WindowSettings() {
    // Built in the return itself, as a QSettings can be neither copied nor moved. Each caller gets
    // its own object, which writes its changes out when it ends.
    return {QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Corvida"),
            QStringLiteral("lumivex-edit")};
}
constexpr const char* kPreviewShownKey = "preview/shown";
constexpr const char* kPreviewPlacementKey = "preview/placement";

enum class SaveChoice { Overwrite, SaveAs, Cancel };

// Asks how to save when the file cannot simply be replaced: under another
// name, or (where `offerOverwrite`) over it after all. Save As is the
// default, as it loses nothing.
SaveChoice AskHowToSave(QWidget* parent, const QString& question, bool offerOverwrite) {
    QMessageBox box(QMessageBox::Warning, QObject::tr("Save Bar"), question, QMessageBox::NoButton,
                    parent);
    QAbstractButton* overwrite =
        offerOverwrite ? box.addButton(QObject::tr("&Overwrite"), QMessageBox::DestructiveRole)
                       : nullptr;
    QAbstractButton* saveAs = box.addButton(QObject::tr("Save &As..."), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(qobject_cast<QPushButton*>(saveAs));
    RemoveButtonIcons(box);
    GiveButtonsMnemonics(box);
    box.exec();
    // Whatever is not one of the two named buttons counts as Cancel, Escape included. `overwrite`
    // is null when it was not offered, and the test for that keeps it from matching a null
    // clickedButton.
    if (box.clickedButton() == saveAs)
        return SaveChoice::SaveAs;
    if (overwrite && box.clickedButton() == overwrite)
        return SaveChoice::Overwrite;
    return SaveChoice::Cancel;
}

// A key of 1024 reads "1024 px (page)" for the widest breakpoint and "1024 px" otherwise. Callers
// pass true for index 0, so the list has to start with the page's width.
QString BreakpointName(const HostBreakpoint& breakpoint, bool widest) {
    return widest ? QObject::tr("%1 px (page)").arg(breakpoint.key)
                  : QObject::tr("%1 px").arg(breakpoint.key);
}
} // namespace

// Keeps a reference to the document, which must outlive the window. The order matters: the view
// and the preview come before the actions that show and place them, the actions before the menus
// and the toolbar, and the labels before the first Update calls, which write to them.
DesignWindow::DesignWindow(BarDocument& document, QWidget* parent)
    : QMainWindow(parent), m_document(document) {
    m_view = new PageView(m_document);
    auto* scroller = new QScrollArea;
    scroller->setWidget(m_view);
    // The view keeps its own size and the area scrolls over it, which is why adjustSize must run
    // whenever the bar changes.
    scroller->setWidgetResizable(false);
    scroller->setBackgroundRole(QPalette::Mid);
    // The view takes the keys; the scroll area needs none of its own.
    scroller->setFocusPolicy(Qt::NoFocus);
    m_preview = new PagePreview(m_document);
    m_splitter = new QSplitter;
    // Otherwise a pane could be dragged down to nothing while the Page Preview action still showed
    // it as on.
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(scroller);
    m_splitter->addWidget(m_preview);
    // The drawing and the page share the room.
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 1);
    setCentralWidget(m_splitter);

    CreateActions();
    CreateMenus();
    CreateToolBar();
    m_statusLine = new StatusLine(*statusBar());
    m_checksLabel = m_statusLine->AddLabel(QStringLiteral("checksStatus"));
    m_editsLabel = m_statusLine->AddLabel(QStringLiteral("propertiesStatus"));
    m_sizeLabel = m_statusLine->AddLabel(QStringLiteral("layoutStatus"));
    statusBar()->addPermanentWidget(m_statusLine, 1);

    connect(m_view, &PageView::PropertiesRequested, this, &DesignWindow::EditProperties);
    // The view takes its new size before the status line is written.
    connect(&m_document, &BarDocument::Changed, this, [this] {
        m_view->adjustSize();
        UpdateStatus();
    });
    connect(&m_document, &BarDocument::FileChanged, this, &DesignWindow::UpdateTitle);
    // A confirmed change, an undo or redo, and another bar: each a new index.
    connect(&m_document.UndoStack(), &QUndoStack::indexChanged, this, &DesignWindow::UpdateChecks);
    connect(&m_document, &BarDocument::FileChanged, this, &DesignWindow::UpdateChecks);
    connect(&m_document, &BarDocument::ModifiedChanged, this, [this](bool modified) {
        setWindowModified(modified);
        // "Saved" holds only while the bar is as saved.
        if (modified && !m_savedMessage.isEmpty() &&
            statusBar()->currentMessage() == m_savedMessage)
            statusBar()->clearMessage();
    });

    // The signals connected above tell of later changes only, so the first state is filled in by
    // hand.
    m_view->adjustSize();
    UpdateTitle();
    UpdateStatus();
    UpdateChecks();
    // Any stored placement but "beside" counts as below, a missing one included.
    const QSettings settings = WindowSettings();
    const bool beside = settings.value(QString::fromLatin1(kPreviewPlacementKey)).toString() ==
                        QStringLiteral("beside");
    // Hidden the first time: the window opens as the drawing alone, and F12
    // brings the page in.
    const bool shown = settings.value(QString::fromLatin1(kPreviewShownKey), false).toBool();
    (beside ? m_besideAction : m_belowAction)->setChecked(true);
    // When `shown` is true this sends toggled and so runs ShowPreview; when it is false the action
    // is unchecked already and sends nothing. The pane is therefore also set directly below. The
    // placement actions listen to triggered, which setChecked does not send, so the orientation is
    // set by hand as well.
    m_previewAction->setChecked(shown);
    m_splitter->setOrientation(beside ? Qt::Horizontal : Qt::Vertical);
    m_preview->setVisible(shown);
    // One pane needs the page, its inset on both sides and 40 px more. For a page of 1024 px that
    // is 1064 px plus the insets; two such panes side by side pass the limit, so the window opens
    // 1200 px wide. Only a preview below the drawing asks for the greater height.
    const int pageWidth = m_document.PageWidth() + 2 * PageView::kPageInset + 40;
    resize(std::min(shown && beside ? 2 * pageWidth : pageWidth, 1200),
           shown && !beside ? 860 : 560);
    QWidget::setTabOrder(m_view, m_breakpointBox);
    m_view->setFocus(Qt::OtherFocusReason);
    // Focus given to the window itself goes on to the drawing.
    setFocusProxy(m_view);
}

// Makes the actions and connects them, but places none. Their shortcuts work only once CreateMenus
// has added them to a menu, as Qt ignores the keys of an action that belongs to no widget.
void DesignWindow::CreateActions() {
    m_newAction = new QAction(tr("&New"), this);
    m_newAction->setShortcuts(QKeySequence::New);
    connect(m_newAction, &QAction::triggered, this, &DesignWindow::NewBar);

    m_openAction = new QAction(tr("&Open..."), this);
    m_openAction->setShortcuts(QKeySequence::Open);
    connect(m_openAction, &QAction::triggered, this, &DesignWindow::OpenBar);

    m_saveAction = new QAction(tr("&Save"), this);
    m_saveAction->setShortcuts(QKeySequence::Save);
    connect(m_saveAction, &QAction::triggered, this, &DesignWindow::SaveBar);

    m_saveAsAction = new QAction(tr("Save &As..."), this);
    // Desktops that name no Save As key (Qt's default scheme names none) get
    // the one GNOME and KDE use.
    m_saveAsAction->setShortcuts(
        StandardKeys(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    connect(m_saveAsAction, &QAction::triggered, this, &DesignWindow::SaveBarAs);

    m_publishAction = new QAction(tr("&Publish..."), this);
    m_publishAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    m_publishAction->setStatusTip(tr("Publish a page with the bar and open it in the browser"));
    connect(m_publishAction, &QAction::triggered, this, &DesignWindow::PublishBar);

    m_quitAction = new QAction(tr("&Quit"), this);
    m_quitAction->setShortcuts(
        StandardKeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    connect(m_quitAction, &QAction::triggered, this, &QWidget::close);

    // The undo stack enables and disables these two actions, adds the name of the step to their
    // text and runs them, so they need no connection here.
    m_undoAction = m_document.UndoStack().createUndoAction(this, tr("&Undo"));
    m_undoAction->setShortcuts(
        StandardKeys(QKeySequence::Undo, QKeySequence(Qt::CTRL | Qt::Key_Z)));
    m_redoAction = m_document.UndoStack().createRedoAction(this, tr("&Redo"));
    m_redoAction->setShortcuts(
        StandardKeys(QKeySequence::Redo, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));

    m_propertiesAction = new QAction(ToolbarIcon(m_document.Module()), tr("&Properties..."), this);
    // Return and the keypad's Enter are separate keys to Qt, so both are listed.
    m_propertiesAction->setShortcuts(
        {QKeySequence(Qt::ALT | Qt::Key_Return), QKeySequence(Qt::ALT | Qt::Key_Enter)});
    m_propertiesAction->setStatusTip(tr("Edit the bar's buttons and style"));
    connect(m_propertiesAction, &QAction::triggered, this, &DesignWindow::EditProperties);

    m_checkAction = new QAction(tr("&Check..."), this);
    m_checkAction->setShortcut(QKeySequence(Qt::Key_F7));
    m_checkAction->setStatusTip(tr("List what makes the bar hard to read or its links broken"));
    connect(m_checkAction, &QAction::triggered, this, &DesignWindow::CheckBar);

    m_manualAction = new QAction(tr("Lumivex &Manual"), this);
    m_manualAction->setShortcuts(QKeySequence::HelpContents);
    connect(m_manualAction, &QAction::triggered, this, &DesignWindow::OpenManual);

    m_previewAction = new QAction(tr("Page &Preview"), this);
    m_previewAction->setCheckable(true);
    m_previewAction->setShortcut(QKeySequence(Qt::Key_F12));
    m_previewAction->setStatusTip(tr("Show the page as the browser shows it, beside the drawing"));
    // Connected to toggled, so a check set from code moves the pane too. ShowPreview checks the
    // action in its turn, but toggled is sent only on a change, so the two do not call each other
    // without end.
    connect(m_previewAction, &QAction::toggled, this, &DesignWindow::ShowPreview);
    // An action made with a group as its parent joins that group, and a group is exclusive by
    // default: checking one placement unchecks the other.
    auto* placements = new QActionGroup(this);
    m_besideAction = new QAction(tr("Preview &Beside"), placements);
    m_belowAction = new QAction(tr("Preview B&elow"), placements);
    for (QAction* action : placements->actions())
        action->setCheckable(true);
    // Connected to triggered, not toggled: PlacePreview checks the action itself, and that must
    // not run it again.
    connect(m_besideAction, &QAction::triggered, this,
            [this] { PlacePreview(PreviewPlacement::Beside); });
    connect(m_belowAction, &QAction::triggered, this,
            [this] { PlacePreview(PreviewPlacement::Below); });

    // The actions stand in the order of the document's breakpoints, and SelectBreakpoint looks
    // them up by index, so nothing else may join this group.
    m_breakpointActions = new QActionGroup(this);
    const auto& breakpoints = m_document.Breakpoints();
    for (std::size_t i = 0; i < breakpoints.size(); ++i) {
        auto* action = new QAction(BreakpointName(breakpoints[i], i == 0), m_breakpointActions);
        action->setCheckable(true);
        action->setChecked(static_cast<int>(i) == m_document.BreakpointIndex());
        // Index 0 gets Ctrl+1 and index 8 gets Ctrl+9; a tenth breakpoint is reached from the menu
        // or the box only.
        if (i < 9)
            action->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + i)));
        // The index is captured by value, as `i` is gone by the time the action runs.
        connect(action, &QAction::triggered, this,
                [this, index = static_cast<int>(i)] { SelectBreakpoint(index); });
    }
}

// Puts each action into a menu, which also brings its shortcut to life. An action made in
// CreateActions but left out here would have a dead key unless another widget held it.
void DesignWindow::CreateMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addActions({m_newAction, m_openAction, m_saveAction, m_saveAsAction});
    file->addSeparator();
    file->addAction(m_publishAction);
    file->addSeparator();
    file->addAction(m_quitAction);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->addActions({m_undoAction, m_redoAction});
    edit->addSeparator();
    edit->addAction(m_propertiesAction);

    QMenu* bar = menuBar()->addMenu(tr("&Bar"));
    bar->addAction(m_checkAction);

    QMenu* breakpoints = menuBar()->addMenu(tr("Screen &width"));
    breakpoints->addActions(m_breakpointActions->actions());

    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->addAction(m_previewAction);
    view->addSeparator();
    view->addActions({m_besideAction, m_belowAction});

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(m_manualAction);
}

void DesignWindow::CreateToolBar() {
    QToolBar* tools = addToolBar(tr("Design"));
    tools->setObjectName(QStringLiteral("design"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The module's picture at its own size, which the screen's density then
    // enlarges with pixels of its own (ToolbarPicture), never by stretching.
    const QList<QSize> sizes = m_propertiesAction->icon().availableSizes();
    // An empty icon, from a module without a usable bitmap, has no sizes; the toolbar then keeps
    // its default.
    if (!sizes.isEmpty())
        tools->setIconSize(sizes.constFirst());
    tools->addAction(m_propertiesAction);
    tools->addSeparator();

    m_breakpointBox = new QComboBox;
    // Filled from the actions in their order, so a row of the box is also the index of a
    // breakpoint.
    for (QAction* action : m_breakpointActions->actions())
        m_breakpointBox->addItem(action->text());
    m_breakpointBox->setCurrentIndex(m_document.BreakpointIndex());
    // Tab goes from the page view to the list and back, and its mnemonic
    // reaches it too.
    m_breakpointBox->setFocusPolicy(Qt::StrongFocus);
    // The host's screen widths, not the bar's own fold width (its Style
    // page's Breakpoint).
    auto* label = new QLabel(tr("&Screen width:"));
    label->setBuddy(m_breakpointBox);
    label->setContentsMargins(4, 0, 4, 0);
    // Read by its label, not by its current entry.
    ReadComboBoxByItsName(*m_breakpointBox, tr("Screen width"));
    tools->addWidget(label);
    tools->addWidget(m_breakpointBox);
    // The box sends activated only when the user picks an entry. SelectBreakpoint can therefore
    // set the current index without being called again.
    connect(m_breakpointBox, &QComboBox::activated, this, &DesignWindow::SelectBreakpoint);
}

// The one path for the menu, the box and callers from outside. The box and the menu are set from
// the index the document reports afterwards, not from the argument, so both show the breakpoint
// the document really has. `index` counts from 0, the page's own width.
void DesignWindow::SelectBreakpoint(int index) {
    m_document.SelectBreakpoint(index);
    m_breakpointBox->setCurrentIndex(m_document.BreakpointIndex());
    m_breakpointActions->actions().at(m_document.BreakpointIndex())->setChecked(true);
    UpdateStatus();
}

// May be called directly or through the action's toggled signal. Called directly with a new value,
// it runs once more inside setChecked; the second pass finds the action already set and ends with
// the same state.
void DesignWindow::ShowPreview(bool shown) {
    m_previewAction->setChecked(shown);
    m_preview->setVisible(shown);
    WindowSettings().setValue(QString::fromLatin1(kPreviewShownKey), shown);
}

// Checks the action as well, so that a call from outside the menu leaves the right entry marked.
// It does not show a hidden preview; the new placement is seen when the pane is next shown.
void DesignWindow::PlacePreview(PreviewPlacement placement) {
    const bool beside = placement == PreviewPlacement::Beside;
    (beside ? m_besideAction : m_belowAction)->setChecked(true);
    m_splitter->setOrientation(beside ? Qt::Horizontal : Qt::Vertical);
    WindowSettings().setValue(QString::fromLatin1(kPreviewPlacementKey),
                              beside ? QStringLiteral("beside") : QStringLiteral("below"));
}

void DesignWindow::UpdateTitle() {
    const auto& file = m_document.File();
    const QString name = file ? QString::fromStdString(file->filename().string()) : tr("Untitled");
    // Qt replaces the [*] with an asterisk while the window is marked as modified and with nothing
    // otherwise, so the title must keep this marker for unsaved changes to show.
    setWindowTitle(tr("%1[*] - Corvida").arg(name));
    setWindowModified(m_document.IsModified());
}

void DesignWindow::UpdateStatus() {
    const QRect object = m_document.ObjectRect();
    const int fold = m_document.FoldWidth();
    // The fold width itself belongs to the phone layout: with a fold at 600 px, an object of 600
    // px is shown as phone and one of 601 px as desktop.
    const QString layout = object.width() <= fold
                               ? tr("phone layout (the bar folds at %1 px)").arg(fold)
                               : tr("desktop layout");
    m_sizeLabel->setText(tr("%1 \u00d7 %2 px \u00b7 page %3 px \u00b7 %4")
                             .arg(object.width())
                             .arg(object.height())
                             .arg(m_document.PageWidth())
                             .arg(layout));
    const int index = m_document.BreakpointIndex();
    // Index 0 is the widest breakpoint, so it gets the "(page)" name, as in the menu and the box.
    m_editsLabel->setText(
        tr("Properties set the font size for %1")
            .arg(BreakpointName(m_document.Breakpoints()[static_cast<std::size_t>(index)],
                                index == 0)));
    // Comes after both labels have their new texts, so that the line is arranged for these.
    m_statusLine->Rearrange();
}

namespace {
// A message box whose buttons are text only and each have a mnemonic, as the
// module's dialogs do.
QMessageBox::StandardButton Ask(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                const QString& text,
                                QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                QMessageBox::StandardButton byDefault = QMessageBox::NoButton) {
    // The result is the standard button pressed. Escape gives Cancel where the box has that
    // button, which is what lets MaybeSave treat both alike. With NoButton as the default, Qt
    // picks the default button itself.
    QMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(byDefault);
    RemoveButtonIcons(box);
    GiveButtonsMnemonics(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
} // namespace

// Without findings the label is emptied and hidden, so the status line speaks of checks only when
// one fails.
void DesignWindow::UpdateChecks() {
    const auto count = static_cast<int>(m_document.Findings().size());
    m_checksLabel->setText(
        count == 0 ? QString()
                   : tr("%1: see Bar > Check")
                         .arg(QString::fromStdString(CountText(static_cast<std::size_t>(count),
                                                               "check fails", "checks fail"))));
    m_checksLabel->setVisible(count != 0);
    m_statusLine->Rearrange();
}

void DesignWindow::CheckBar() {
    std::vector<std::string> lines;
    for (const BarFinding& finding : m_document.Findings())
        lines.push_back(finding.Line());
    // Only whether a finding was chosen is carried out of the block, not which one: Properties
    // opens in the same way for each.
    bool mend = false;
    {
        // The block ends the dialog and gives the focus back before EditProperties opens dialogs
        // of its own.
        const BackToPage back(*this, *m_view);
        CheckDialog dialog(lines, this);
        mend = dialog.exec() == QDialog::Accepted && dialog.Chosen() >= 0;
    }
    if (mend)
        EditProperties();
}

void DesignWindow::ShowError(const QString& title, const QString& message) {
    ShowError(*this, title, message);
}

// The text also goes to the status bar, without a time limit, so it can still be read once the box
// is closed. `over` is the widget the box belongs to: an open dialog passes itself, so that the
// box stands above it and not behind.
void DesignWindow::ShowError(QWidget& over, const QString& title, const QString& message) {
    statusBar()->showMessage(message);
    Ask(&over, QMessageBox::Warning, title, message);
}

// True means that the caller may drop the bar. With a new, modified bar, Save leads through
// SaveBar to SaveBarAs; if that dialog is cancelled, false comes back all the way, and New, Open
// or closing stops with the bar as it was.
bool DesignWindow::MaybeSave() {
    if (!m_document.IsModified())
        return true;
    const auto& file = m_document.File();
    const QString name =
        file ? QString::fromStdString(file->filename().string()) : tr("the new bar");
    const auto answer = Ask(
        this, QMessageBox::Warning, tr("Unsaved Changes"), tr("Save the changes to %1?").arg(name),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save)
        return SaveBar();
    return answer == QMessageBox::Discard;
}

void DesignWindow::NewBar() {
    const BackToPage back(*this, *m_view);
    if (!MaybeSave())
        return;
    m_document.NewBar();
    // A "Saved" or "Opened" message would speak of the bar that has just been replaced.
    statusBar()->clearMessage();
}

void DesignWindow::OpenBar() {
    const BackToPage back(*this, *m_view);
    if (!MaybeSave())
        return;
    // Asked for after MaybeSave, which may have given the bar a file through Save As; the dialog
    // then starts in that file's folder.
    const auto& file = m_document.File();
    QFileDialog dialog(this, tr("Open Bar"), file ? ToQString(file->parent_path()) : QString(),
                       tr(kBarFileFilter));
    // Set before the other properties, as Qt advises for this option: it decides which dialog they
    // apply to.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    ShowFileColumnsWhole(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString chosen = dialog.selectedFiles().constFirst();
    try {
        m_document.Open(chosen.toStdString());
        statusBar()->showMessage(tr("Opened %1").arg(chosen));
    } catch (const BarFileError& error) {
        ShowError(tr("Open Bar"), QString::fromStdString(error.ForPeople()));
    }
}

// Returns true only when the bar has been written, here or by SaveBarAs; MaybeSave relies on this
// before it lets a bar go. A bar without a file goes straight to Save As.
bool DesignWindow::SaveBar() {
    const BackToPage back(*this, *m_view);
    if (!m_document.File())
        return SaveBarAs();
    const QString name = ToQString(m_document.File()->filename());
    // Asked before writing, as Save would replace what the other program wrote. Overwrite leaves
    // the switch and goes on to save; the other two answers return.
    if (m_document.FileChangedOnDisk()) {
        switch (AskHowToSave(
            this, tr("%1 was changed by another program. Overwrite it, or Save As?").arg(name),
            true)) {
        case SaveChoice::Overwrite:
            break;
        case SaveChoice::SaveAs:
            return SaveBarAs();
        case SaveChoice::Cancel:
            return false;
        }
    }
    try {
        m_document.Save();
        ShowSaved(*m_document.File());
        return true;
    } catch (const BarFileReadOnlyError& error) {
        statusBar()->showMessage(QString::fromStdString(error.what()));
        if (AskHowToSave(this, tr("%1 is read-only. Save the bar under another name?").arg(name),
                         false) == SaveChoice::SaveAs)
            return SaveBarAs();
        return false;
    } catch (const BarFileError& error) {
        ShowError(tr("Save Bar"), QString::fromStdString(error.ForPeople()));
        return false;
    }
}

// Keeps the text so that the ModifiedChanged handler can tell its own message from a later one,
// such as "Published", and clears only its own.
void DesignWindow::ShowSaved(const std::filesystem::path& file) {
    m_savedMessage = tr("Saved %1").arg(ToQString(file));
    statusBar()->showMessage(m_savedMessage);
}

// Also the way out for SaveBar when the bar has no file or cannot be written to it. Returns false
// on cancel and on failure alike; a failure has been shown by then.
bool DesignWindow::SaveBarAs() {
    const BackToPage back(*this, *m_view);
    QFileDialog dialog(this, tr("Save Bar As"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr(kBarFileFilter));
    // Added when the typed name has no suffix: "menu" is saved as "menu.lvx".
    dialog.setDefaultSuffix(QStringLiteral("lvx"));
    // Starts from the present file, folder and name both; a new bar starts without a name.
    if (const auto& file = m_document.File())
        dialog.selectFile(ToQString(*file));
    ShowFileColumnsWhole(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const std::filesystem::path chosen = dialog.selectedFiles().constFirst().toStdString();
    try {
        m_document.SaveAs(chosen);
        ShowSaved(chosen);
        return true;
    } catch (const BarFileError& error) {
        ShowError(tr("Save Bar"), QString::fromStdString(error.ForPeople()));
        return false;
    }
}

namespace {
// Asks whether to publish over files of `folder` that Lumivex did not write,
// naming them. Cancel, the default, loses nothing.
bool AskToReplace(QWidget& parent, const std::filesystem::path& folder,
                  const std::vector<std::string>& files) {
    // Keeps the box short enough for the screen. Of 12 files the first ten are named and a last
    // line counts the other 2; the detailed text then lists all 12.
    constexpr std::size_t kFilesNamed = 10;
    QStringList named;
    for (std::size_t i = 0; i < files.size() && i < kFilesNamed; ++i)
        named << QString::fromStdString(files[i]);
    if (files.size() > kFilesNamed)
        named << QObject::tr("and %1 more")
                     .arg(QString::fromStdString(
                         CountText(files.size() - kFilesNamed, "file", "files")));
    QMessageBox box(QMessageBox::Warning, QObject::tr("Publish"),
                    QObject::tr("%1 holds files that Lumivex did not publish. Publishing replaces "
                                "them:\n\n%2")
                        .arg(ToQString(folder), named.join(QStringLiteral("\n"))),
                    QMessageBox::NoButton, &parent);
    if (files.size() > kFilesNamed) {
        QStringList all;
        for (const std::string& file : files)
            all << QString::fromStdString(file);
        box.setDetailedText(all.join(QStringLiteral("\n")));
    }
    QAbstractButton* replace = box.addButton(QObject::tr("&Replace"), QMessageBox::DestructiveRole);
    box.setDefaultButton(box.addButton(QMessageBox::Cancel));
    RemoveButtonIcons(box);
    GiveButtonsMnemonics(box);
    box.exec();
    // Cancel and Escape both give false, and nothing is replaced.
    return box.clickedButton() == replace;
}
} // namespace

// Runs at most twice. The first try may replace only files that were published before; if others
// stand in the way and the designer agrees, the second may replace any file. Should the second
// still meet the same error, the test of `over` ends the loop instead of asking again. Other
// errors are shown over the dialog and end it at once.
std::optional<PublishResult> DesignWindow::PublishInto(const std::filesystem::path& folder,
                                                       QWidget& dialog) {
    PublishOver over = PublishOver::PublishedFiles;
    for (;;) {
        try {
            return m_document.Publish(folder, over);
        } catch (const UnpublishedFilesError& error) {
            if (over == PublishOver::AnyFile || !AskToReplace(dialog, folder, error.Files()))
                return std::nullopt;
            over = PublishOver::AnyFile;
        } catch (const std::exception& error) {
            ShowError(dialog, tr("Publish"),
                      tr("Not published: %1").arg(QString::fromStdString(error.what())));
            return std::nullopt;
        }
    }
}

void DesignWindow::PublishBar() {
    const BackToPage back(*this, *m_view);
    const auto& file = m_document.File();
    // The dialog's callback writes to these two by reference, so they are declared ahead of the
    // dialog and outlive it.
    std::filesystem::path folder;
    std::optional<PublishResult> published;
    // Publishing happens inside the callback, while the dialog is still open, so questions and
    // errors appear over it and its return value tells the dialog whether a page came out. The
    // folder offered is the last one published to in this window, or else the default for the
    // bar's file, with null for a bar that has none.
    PublishDialog dialog(
        m_publishFolder.value_or(PublishDialog::DefaultFolder(file ? &*file : nullptr)),
        [&](const std::filesystem::path& chosen, QWidget& over) {
            folder = chosen;
            published = PublishInto(chosen, over);
            return published.has_value();
        },
        this);
    if (dialog.exec() != QDialog::Accepted || !published)
        return;
    // Remembered only after success, so a folder that failed or was cancelled is not offered next
    // time.
    m_publishFolder = folder;
    PublishResult& result = *published;
    // Let go here, before the page is announced and opened, and not at the end of the method with
    // the rest of the result.
    result.finishing.reset();
    const QString page = ToQString(result.page);
    if (result.warnings.empty()) {
        statusBar()->showMessage(tr("Published %1").arg(page));
    } else {
        statusBar()->showMessage(
            tr("Published %1 with %2")
                .arg(page, QString::fromStdString(
                               CountText(result.warnings.size(), "warning", "warnings"))));
        QStringList lines;
        for (const std::string& warning : result.warnings)
            lines << QString::fromStdString(warning);
        Ask(this, QMessageBox::Information, tr("Publish"),
            tr("The page is published. Please check:\n\n%1").arg(lines.join(QStringLiteral("\n"))));
    }
    // Opened last, once the warnings have been read, so that the browser does not come up over
    // them.
    QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}

void DesignWindow::EditProperties() {
    const BackToPage back(*this, *m_view);
    // The title, the status line and the checks are not touched here: the document's signals
    // update them when something changes.
    m_document.EditProperties(this);
}

void DesignWindow::OpenManual() {
    const BackToPage back(*this, *m_view);
    const std::filesystem::path manual = m_document.ManualFile();
    // Checked first, so that a missing manual is named in a message instead of being handed to the
    // desktop.
    if (!std::filesystem::is_regular_file(manual)) {
        ShowError(tr("Lumivex Manual"),
                  tr("The manual is not installed: %1 is missing.").arg(ToQString(manual)));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(manual)));
}

// Quit arrives here too, through close(). Ignoring the event keeps the window open, which is the
// answer to a cancelled question as well as to a save that failed.
void DesignWindow::closeEvent(QCloseEvent* event) {
    if (MaybeSave())
        event->accept();
    else
        event->ignore();
}

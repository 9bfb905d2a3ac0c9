// The design window's document: one bar placed on a page, the file it comes
// from, and the undo history of what the designer did to it. The bar is known
// only through the module's exported operations, as a host knows it.
#pragma once

#include "host/BarChecks.h"
#include "host/BarFile.h"
#include "host/ModuleLoader.h"
#include "host/design/DesignSetup.h"
#include "host/publish/PagePublisher.h"

#include <QObject>
#include <QRect>
#include <QUndoStack>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

class QWidget;

// Everything one undo step restores: the bar's stored bytes and the object's
// size on the page.
struct BarSnapshot {
    std::vector<std::uint8_t> bytes;
    int width = 0;
    int requestedHeight = 0; // 0: the height follows the bar's minimum
    bool operator==(const BarSnapshot&) const = default;
};

// Which files of the folder a publish may replace: only the ones an earlier
// publish wrote, or any (as `publish --force` does).
enum class PublishOver { PublishedFiles, AnyFile };

// Whether a resize is a step of its own on the undo stack or continues the
// resize just before it.
enum class ResizeStep { OfItsOwn, ContinuesThePrevious };

class BarDocument : public QObject {
    Q_OBJECT

public:
    // Where the object stands on the page, and how far it stays from the
    // page's right edge when it is new.
    static constexpr int kObjectMargin = 20;
    // The tallest object the page holds, whatever size a bar asks for: the
    // largest picture `preview` draws. A bar taller than this is cut off.
    static constexpr int kMaxObjectHeight = 16384;

    // Starts with a new bar. Throws BreakpointError for a bad setup.
    BarDocument(const LoadedModule& module, DesignSetup setup, QObject* parent = nullptr);
    ~BarDocument() override;

    const LoadedModule& Module() const { return m_module; }

    // ---- Files ----
    // A new bar with the defaults, not yet saved anywhere.
    void NewBar();
    // Replaces the bar with the file's; throws BarFileError and keeps the
    // current bar when the file cannot be read or is not a bar.
    void Open(const std::filesystem::path& file);
    // A new bar that Save writes to `file` (which does not exist yet).
    void NewBarAt(const std::filesystem::path& file);
    // Writes the bar through a temporary file renamed into place; throws
    // BarFileError and keeps the document unsaved when that fails.
    void Save();
    void SaveAs(const std::filesystem::path& file);
    const std::optional<std::filesystem::path>& File() const { return m_file; }
    // Whether another program (or another window) wrote the file since this
    // document opened or saved it: saving now would lose that program's work.
    bool FileChangedOnDisk() const;
    // Whether saving would change the file: the bar's stored bytes differ
    // from the ones last opened or saved. The object's size on the page is
    // not in the file, so a resize alone leaves this false.
    bool IsModified() const { return m_modified; }

    // ---- The object on the page ----
    CCorvidaExtension& Bar() { return *m_bar; }
    // The page is as wide as the current breakpoint: the page width itself,
    // or a narrower screen's width.
    int PageWidth() const { return BreakpointKey(); }
    // The object's rectangle on the page, in pixels. On a narrower page the
    // object takes the same share of the room between the margins as on the
    // widest one.
    QRect ObjectRect() const;
    // The smallest size the bar reports, within what the page can hold.
    QSize MinimumSize() const;
    // The width and height a resize may set, for a wish of `size`.
    QSize BoundedSize(QSize size) const;
    // The width at which the bar folds into its phone header (its own
    // breakpoint, a Style setting): it folds when no wider than this.
    int FoldWidth();

    // A resize as an undo step, of its own or added to the resize just before
    // it (the repeats of a held key), so that one undo takes back the whole.
    void Resize(QSize size, ResizeStep kind = ResizeStep::OfItsOwn);
    // A resize by dragging: the object follows every move, and the drag as a
    // whole becomes one undo step when it ends.
    void BeginDrag();
    void DragTo(QSize size);
    void EndDrag();

    // ---- Breakpoints ----
    const std::vector<HostBreakpoint>& Breakpoints() const { return m_breakpoints; }
    int BreakpointIndex() const { return m_breakpointIndex; }
    int BreakpointKey() const { return m_breakpoints[m_breakpointIndex].key; }
    // Makes a breakpoint current: the page takes its width, the bar shows its
    // font size (or the nearest wider breakpoint's, until it has its own),
    // and properties confirmed from now on store their size for it.
    void SelectBreakpoint(int index);

    // ---- Commands ----
    // Runs the bar's property sheet over `parent`; a confirmed change is one
    // undo step. True when the bar changed.
    bool EditProperties(QWidget* parent);
    QUndoStack& UndoStack() { return m_undo; }

    // The bar's page, published as `lumivex publish` publishes it. Throws what
    // PublishPage throws (UnpublishedFilesError for files of the folder that
    // `over` does not let it replace); the folder is then left as it was.
    PublishResult Publish(const std::filesystem::path& outDir,
                          PublishOver over = PublishOver::PublishedFiles);
    // What Publish hands to the publisher, without the folder.
    PublishRequest PageRequest();

    // What `lumivex check` finds in the bar, with the site the window was
    // opened with.
    std::vector<BarFinding> Findings();

    // The module's manual, beside the module.
    std::filesystem::path ManualFile() const;

    // Applies a snapshot: loads its bytes into a fresh object when they differ
    // from the bar's, so that the bar is exactly as the snapshot has it.
    void Restore(const BarSnapshot& snapshot);
    BarSnapshot Snapshot();
    // The bytes the file gets: the bar with the page's breakpoint current,
    // whichever breakpoint the window shows, so that saving, publishing and
    // undo do not depend on it.
    std::vector<std::uint8_t> PageBytes();

signals:
    // The bar or its rectangle changed: the view redraws.
    void Changed();
    // The document now stands for another file, or for none.
    void FileChanged();
    void ModifiedChanged(bool modified);

private:
    void Replace(LoadedModule::ObjectPtr bar, std::optional<std::filesystem::path> file);
    // Hands the bar the host's context and its rectangle.
    void Prepare(CCorvidaExtension& bar);
    void PlaceObject();
    // The object's width on a page `pageWidth` wide, for a width of `width`
    // on a page `from` wide.
    static int ScaledWidth(int width, int from, int pageWidth);
    QSize BoundedSizeOn(QSize size, int pageWidth) const;
    // Ends a resize that BeginDrag began: one step, or part of the one before.
    void EndResize(ResizeStep kind);
    void PushStep(const BarSnapshot& before, const BarSnapshot& after,
                  ResizeStep kind = ResizeStep::OfItsOwn);
    // Takes the bar's current bytes as the file's, or compares with them.
    void MarkSaved();
    void UpdateModified();

    const LoadedModule& m_module;
    DesignSetup m_setup;
    std::vector<HostBreakpoint> m_breakpoints;
    int m_breakpointIndex = 0;
    std::vector<int> m_sizeKeys; // the keys the bar keeps each breakpoint's size under
    LoadedModule::ObjectPtr m_bar;
    std::optional<std::filesystem::path> m_file;
    std::optional<FileStamp> m_fileStamp; // the file as this document last read or wrote it
    int m_width = 0; // on the widest page; ObjectRect scales it to the current one
    int m_requestedHeight = 0;
    std::optional<BarSnapshot> m_dragStart;
    std::vector<std::uint8_t> m_savedBytes;
    bool m_modified = false;
    QUndoStack m_undo;
};

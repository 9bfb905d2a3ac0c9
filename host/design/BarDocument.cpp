#include "host/design/BarDocument.h"

#include "host/BarFile.h"
#include "host/BarJson.h"
#include "host/BarPreview.h"
#include "host/publish/NodeModules.h"
#include "module/CorvidaExtension.h"
#include "platform/base/CString.h"
#include "platform/gui/WindowHandle.h"

#include <QUndoCommand>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// One thing the designer did: the snapshots before and after it. The change
// has already happened when the step is pushed, so its first redo does nothing.
class BarStep : public QUndoCommand {
public:
    // Resizes share an id so that the stack offers them to each other for
    // merging; only a resize that continues the one before it merges.
    static constexpr int kResizeId = 1;

    BarStep(BarDocument& document, BarSnapshot before, BarSnapshot after, const QString& text,
            bool resize, ResizeStep kind)
        : QUndoCommand(text), m_document(document), m_before(std::move(before)),
          m_after(std::move(after)), m_id(resize ? kResizeId : -1), m_kind(kind) {}

    void undo() override { m_document.Restore(m_before); }
    void redo() override {
        if (m_applied)
            m_document.Restore(m_after);
        m_applied = true;
    }
    int id() const override { return m_id; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const BarStep*>(other);
        if (next->m_kind != ResizeStep::ContinuesThePrevious)
            return false;
        m_after = next->m_after;
        return true;
    }

private:
    BarDocument& m_document;
    BarSnapshot m_before;
    BarSnapshot m_after;
    int m_id;
    ResizeStep m_kind;
    bool m_applied = false;
};

RECT ToRect(const QRect& rect) {
    return RECT{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}
} // namespace

BarDocument::BarDocument(const LoadedModule& module, DesignSetup setup, QObject* parent)
    : QObject(parent), m_module(module), m_setup(std::move(setup)),
      m_breakpoints(m_setup.Breakpoints()) {
    PrepareBarDrawing();
    // Only a step, done or undone, changes the bytes the file would get.
    connect(&m_undo, &QUndoStack::indexChanged, this, &BarDocument::UpdateModified);
    NewBar();
}

BarDocument::~BarDocument() {
    // The steps restore into this document; they go before the bar does.
    m_undo.clear();
}

void BarDocument::NewBar() {
    Replace(m_module.CreateObject(), std::nullopt);
}

void BarDocument::NewBarAt(const std::filesystem::path& file) {
    Replace(m_module.CreateObject(), file);
}

void BarDocument::Open(const std::filesystem::path& file) {
    // Taken before reading: a change made while the file is read shows at
    // the next save.
    std::optional<FileStamp> stamp = StampOfFile(file);
    Replace(LoadBarFile(m_module, file), file);
    m_fileStamp = stamp;
}

void BarDocument::Replace(LoadedModule::ObjectPtr bar, std::optional<std::filesystem::path> file) {
    m_undo.clear();
    Prepare(*bar);
    m_bar = std::move(bar);
    m_file = std::move(file);
    m_fileStamp = m_file ? StampOfFile(*m_file) : std::nullopt;
    m_width = BoundedSizeOn({m_setup.pageWidth - 2 * kObjectMargin, 0}, m_setup.pageWidth).width();
    m_requestedHeight = 0;
    PlaceObject();
    // Drawing measures the bar's row height, which the bar stores: a bar is
    // drawn before anything is compared with it.
    MeasureBarHeight(*m_bar, ObjectRect().width());
    MarkSaved();
    emit FileChanged();
    emit Changed();
}

void BarDocument::Prepare(CCorvidaExtension& bar) {
    if (!m_setup.siteText.empty())
        bar.SetSiteStructure(FromUtf8(m_setup.siteText).GetString());
    m_sizeKeys = BarSizeKeys(bar, m_breakpoints);
    MakeBreakpointCurrent(bar, m_sizeKeys, static_cast<std::size_t>(m_breakpointIndex));
}

std::vector<std::uint8_t> BarDocument::PageBytes() {
    if (m_breakpointIndex == 0)
        return BarBytes(*m_bar);
    // The stored font size and the row height drawing measures are the
    // page's; the current breakpoint comes back afterwards.
    MakeBreakpointCurrent(*m_bar, m_sizeKeys, 0);
    MeasureBarHeight(*m_bar, std::max(m_width, 1));
    std::vector<std::uint8_t> bytes = BarBytes(*m_bar);
    MakeBreakpointCurrent(*m_bar, m_sizeKeys, static_cast<std::size_t>(m_breakpointIndex));
    MeasureBarHeight(*m_bar, ObjectRect().width());
    return bytes;
}

void BarDocument::Save() {
    WriteBarFile(PageBytes(), m_file.value());
    m_fileStamp = StampOfFile(*m_file);
    MarkSaved();
}

void BarDocument::SaveAs(const std::filesystem::path& file) {
    WriteBarFile(PageBytes(), file);
    m_file = file;
    m_fileStamp = StampOfFile(file);
    MarkSaved();
    emit FileChanged();
}

bool BarDocument::FileChangedOnDisk() const {
    if (!m_file)
        return false;
    // A file that went, or a folder in its place, is no one's work to lose:
    // the save itself says what it can.
    const std::optional<FileStamp> now = StampOfFile(*m_file);
    return now && now != m_fileStamp;
}

void BarDocument::MarkSaved() {
    m_savedBytes = PageBytes();
    UpdateModified();
}

void BarDocument::UpdateModified() {
    if (!m_bar)
        return;
    const bool modified = PageBytes() != m_savedBytes;
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit ModifiedChanged(modified);
}

QSize BarDocument::MinimumSize() const {
    int width = 0;
    int height = 0;
    m_bar->GetMinimumSize(width, height);
    // A stored padding or border near the integer limits makes the minimum
    // huge; the page could neither place nor draw it.
    return {std::clamp(width, 1, kMaxPageWidth), std::clamp(height, 1, kMaxObjectHeight)};
}

QSize BarDocument::BoundedSize(QSize size) const {
    return BoundedSizeOn(size, PageWidth());
}

QSize BarDocument::BoundedSizeOn(QSize size, int pageWidth) const {
    const QSize minimum = MinimumSize();
    // The object stays on the page; a bar whose minimum is wider than the
    // page still gets its minimum.
    const int widest = std::max(minimum.width(), pageWidth - kObjectMargin);
    return {std::clamp(size.width(), minimum.width(), widest),
            std::clamp(size.height(), minimum.height(), kMaxObjectHeight)};
}

int BarDocument::ScaledWidth(int width, int from, int pageWidth) {
    if (from == pageWidth)
        return width;
    const auto room = [](int page) { return std::max(page - 2 * kObjectMargin, 1); };
    return static_cast<int>(std::lround(static_cast<double>(width) * room(pageWidth) / room(from)));
}

QRect BarDocument::ObjectRect() const {
    const QSize size = BoundedSize({ScaledWidth(m_width, m_setup.pageWidth, PageWidth()),
                                    std::max(m_requestedHeight, MinimumSize().height())});
    return {kObjectMargin, kObjectMargin, size.width(), size.height()};
}

int BarDocument::FoldWidth() {
    return BarBytesToJson(BarBytes(*m_bar)).at("m_nBreakpoint").get<int>();
}

void BarDocument::PlaceObject() {
    const RECT rect = ToRect(ObjectRect());
    m_bar->Move(&rect);
}

void BarDocument::Resize(QSize size, ResizeStep kind) {
    BeginDrag();
    DragTo(size);
    EndResize(kind);
}

void BarDocument::BeginDrag() {
    m_dragStart = Snapshot();
}

void BarDocument::DragTo(QSize size) {
    const QSize bounded = BoundedSize(size);
    const int requested = bounded.height() > MinimumSize().height() ? bounded.height() : 0;
    const int width = ScaledWidth(bounded.width(), PageWidth(), m_setup.pageWidth);
    if (width == m_width && requested == m_requestedHeight)
        return;
    m_width = width;
    m_requestedHeight = requested;
    PlaceObject();
    emit Changed();
}

void BarDocument::EndDrag() {
    EndResize(ResizeStep::OfItsOwn);
}

void BarDocument::EndResize(ResizeStep kind) {
    if (!m_dragStart)
        return;
    BarSnapshot before = std::move(*m_dragStart);
    m_dragStart.reset();
    BarSnapshot after = Snapshot();
    if (after.width != before.width || after.requestedHeight != before.requestedHeight)
        PushStep(before, after, kind);
}

void BarDocument::SelectBreakpoint(int index) {
    if (index < 0 || index >= static_cast<int>(m_breakpoints.size()) || index == m_breakpointIndex)
        return;
    m_breakpointIndex = index;
    MakeBreakpointCurrent(*m_bar, m_sizeKeys, static_cast<std::size_t>(index));
    PlaceObject();
    emit Changed();
}

std::vector<BarFinding> BarDocument::Findings() {
    // The colours and links are the same at every breakpoint.
    const SiteStructure site = SiteStructure::Parse(
        m_setup.siteText.empty() ? SiteStructure::SinglePageText() : m_setup.siteText);
    return CheckBar(BarBytesToJson(BarBytes(*m_bar)), site);
}

bool BarDocument::EditProperties(QWidget* parent) {
    BarSnapshot before = Snapshot();
    m_bar->Properties(HandleOf(parent));
    // The sheet may change the bar's minimum height and its row height, which
    // the next drawing measures: place and measure before comparing.
    PlaceObject();
    MeasureBarHeight(*m_bar, ObjectRect().width());
    BarSnapshot after = Snapshot();
    const bool changed = after.bytes != before.bytes;
    if (changed)
        PushStep(before, after);
    emit Changed();
    return changed;
}

void BarDocument::PushStep(const BarSnapshot& before, const BarSnapshot& after, ResizeStep kind) {
    const bool resize = before.bytes == after.bytes;
    m_undo.push(
        new BarStep(*this, before, after, resize ? tr("Resize") : tr("Properties"), resize, kind));
}

BarSnapshot BarDocument::Snapshot() {
    return {PageBytes(), m_width, m_requestedHeight};
}

void BarDocument::Restore(const BarSnapshot& snapshot) {
    if (snapshot.bytes != PageBytes()) {
        // A fresh object, as a host opening the bar has: loading into the
        // current one would merge its breakpoint sizes with the stored ones.
        LoadedModule::ObjectPtr bar = LoadBarBytes(m_module, snapshot.bytes, "the undo step");
        Prepare(*bar);
        m_bar = std::move(bar);
    }
    m_width = snapshot.width;
    m_requestedHeight = snapshot.requestedHeight;
    PlaceObject();
    emit Changed();
}

PublishResult BarDocument::Publish(const std::filesystem::path& outDir, PublishOver over) {
    PublishRequest request = PageRequest();
    request.outDir = outDir;
    request.force = over == PublishOver::AnyFile;
    return PublishPage(m_module, request);
}

PublishRequest BarDocument::PageRequest() {
    PublishRequest request;
    request.barBytes = PageBytes();
    request.siteFile = m_setup.siteFile;
    request.breakpoints = m_setup.narrowerBreakpoints;
    request.pageWidth = m_setup.pageWidth;
    request.nodeModules = NodeModulesFolder();
    return request;
}

std::filesystem::path BarDocument::ManualFile() const {
    std::filesystem::path manual = m_module.File();
    return manual.replace_extension(".pdf");
}

#include "host/design/PagePreview.h"

#include "host/design/BarDocument.h"
#include "host/publish/PagePublisher.h"

#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#if LUMIVEX_WEBENGINE
#include "host/design/PageScheme.h"

#include <QCoreApplication>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <cstdlib>
#include <unistd.h>

namespace {
// The engine takes its settings when the application starts, so they are
// made before: the scheme the page is served by, the shared contexts it
// renders with, and, for a process of the superuser, which Chromium's
// sandbox refuses, no sandbox.
const bool kEnginePrepared = [] {
    if (::geteuid() == 0)
        ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    RegisterPageScheme();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
}();

QString TerminationText(QWebEnginePage::RenderProcessTerminationStatus status) {
    switch (status) {
    case QWebEnginePage::NormalTerminationStatus:
        return QObject::tr("ended");
    case QWebEnginePage::AbnormalTerminationStatus:
        return QObject::tr("failed");
    case QWebEnginePage::CrashedTerminationStatus:
        return QObject::tr("crashed");
    case QWebEnginePage::KilledTerminationStatus:
        return QObject::tr("was killed");
    }
    return QObject::tr("stopped");
}
} // namespace

struct PagePreview::Engine {
    PageSchemeHandler scheme;
    QWebEngineProfile profile;
    QWebEnginePage* page = nullptr;
    QWebEngineView* view = nullptr;
    QTimer refresh;
    std::map<std::string, std::string> carriedScripts;
    std::vector<std::uint8_t> shownBytes;
    int shownWidth = 0;
    int generation = 0;
    bool loading = false;
    bool stale = true;
    bool stopped = false;
};

PagePreview::PagePreview(BarDocument& document, QWidget* parent)
    : QWidget(parent), m_document(document) {
    (void)kEnginePrepared;
    m_problem = new QLabel;
    m_problem->setWordWrap(false);
    m_problem->setContentsMargins(6, 4, 6, 4);
    m_problem->hide();
    m_scroller = new QScrollArea;
    m_scroller->setWidgetResizable(true);
    m_scroller->setBackgroundRole(QPalette::Mid);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_problem);
    layout->addWidget(m_scroller, 1);
    setAccessibleName(tr("Page Preview"));

    try {
        m_engine = std::make_unique<Engine>();
        m_engine->carriedScripts = CarriedScripts(m_document.Module());
    } catch (const std::exception& error) {
        ShowProblem(tr("Page Preview cannot show the page: %1").arg(error.what()));
        return;
    }
    // A profile of its own, off the record: nothing of the page is kept on disk.
    m_engine->profile.installUrlSchemeHandler(kPageScheme, &m_engine->scheme);
    m_engine->view = new QWebEngineView;
    m_engine->page = new QWebEnginePage(&m_engine->profile, m_engine->view);
    m_engine->view->setPage(m_engine->page);
    // The keys stay with the drawing, whose shortcuts they are, until the
    // designer clicks into the page.
    m_engine->page->settings()->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    m_engine->view->setFocusPolicy(Qt::ClickFocus);
    m_engine->view->setAccessibleName(tr("The published page"));
    m_scroller->setWidget(m_engine->view);

    connect(m_engine->page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        m_engine->loading = false;
        if (m_engine->stopped)
            return;
        if (!ok) {
            ShowProblem(tr("Page Preview cannot show the page: the engine did not load it"));
            return;
        }
        m_problem->hide();
        if (m_engine->stale)
            ScheduleRefresh();
        else
            emit PageShown();
    });
    connect(m_engine->page, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int exitCode) {
                m_engine->stopped = true;
                m_engine->loading = false;
                ShowProblem(tr("Page Preview stopped: the browser engine's page process %1 "
                               "(exit code %2); the drawing works as before")
                                .arg(TerminationText(status))
                                .arg(exitCode));
            });
    m_engine->refresh.setSingleShot(true);
    m_engine->refresh.setInterval(0);
    connect(&m_engine->refresh, &QTimer::timeout, this, &PagePreview::Refresh);
    connect(&m_document, &BarDocument::Changed, this, &PagePreview::ScheduleRefresh);
    // The first page starts loading now, before the window is shown, not
    // from the event loop: the view puts the engine's drawing surface, which
    // the window must present through the graphics stack, into the window as
    // its first page starts. A window already on screen without one is
    // destroyed and made again for it, which flashes it and drops the
    // keyboard focus the window had, and any key typed in between.
    Refresh();
}

PagePreview::~PagePreview() {
    if (m_engine && m_engine->view) {
        // The page goes before the profile it belongs to.
        delete m_scroller->takeWidget();
        m_engine->view = nullptr;
        m_engine->page = nullptr;
    }
}

QWidget* PagePreview::PageWidget() const {
    return m_engine && !m_engine->stopped ? m_engine->view : nullptr;
}

QImage PagePreview::PageImage() const {
    QWidget* view = PageWidget();
    return view ? view->grab().toImage() : QImage();
}

bool PagePreview::IsCurrent() const {
    return m_engine && m_engine->view && !m_engine->stale && !m_engine->loading;
}

void PagePreview::ScheduleRefresh() {
    if (!m_engine || !m_engine->view || m_engine->stopped)
        return;
    m_engine->stale = true;
    // Several changes in one go, a drag's moves, make one page; a page still
    // loading is followed by the newest.
    if (!m_engine->loading)
        m_engine->refresh.start();
}

void PagePreview::Refresh() {
    if (!m_engine || !m_engine->view || m_engine->stopped || m_engine->loading || !m_engine->stale)
        return;
    m_engine->stale = false;
    const int width = m_document.PageWidth();
    m_engine->view->setFixedWidth(width);
    PublishRequest request = m_document.PageRequest();
    if (m_engine->generation > 0 && *request.barBytes == m_engine->shownBytes &&
        width == m_engine->shownWidth) {
        // A resize of the object: the published page is the same.
        emit PageShown();
        return;
    }
    PageInMemory page;
    try {
        page = RenderPageInMemory(m_document.Module(), request, m_engine->carriedScripts);
    } catch (const std::exception& error) {
        ShowProblem(tr("Page Preview cannot show the page: %1").arg(error.what()));
        return;
    }
    m_engine->shownBytes = std::move(*request.barBytes);
    m_engine->shownWidth = width;
    m_engine->loading = true;
    const int generation = ++m_engine->generation;
    m_engine->scheme.Publish(generation, std::move(page));
    m_engine->page->load(PageUrl(generation));
}

#else

struct PagePreview::Engine {};

PagePreview::PagePreview(BarDocument& document, QWidget* parent)
    : QWidget(parent), m_document(document) {
    m_problem = new QLabel;
    m_problem->setContentsMargins(6, 4, 6, 4);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_problem);
    layout->addStretch(1);
    setAccessibleName(tr("Page Preview"));
    ShowProblem(tr("Page Preview needs Qt WebEngine, which this lumivex was built without"));
}

PagePreview::~PagePreview() = default;

QWidget* PagePreview::PageWidget() const {
    return nullptr;
}

QImage PagePreview::PageImage() const {
    return {};
}

bool PagePreview::IsCurrent() const {
    return false;
}

void PagePreview::ScheduleRefresh() {}

void PagePreview::Refresh() {}

#endif

QString PagePreview::Problem() const {
    return m_problem->isHidden() ? QString() : m_problem->text();
}

void PagePreview::ShowProblem(const QString& line) {
    m_problem->setText(line);
    m_problem->setToolTip(line);
    m_problem->show();
}

// The page as a browser shows it, beside the drawing: the page `publish`
// would write for the bar, rendered by Qt WebEngine at the current screen
// width, with hover, drop-downs and the phone menu working. The page is
// served from memory; it follows every change of the bar and of the screen
// width. Without a working engine the pane says why in one line.
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

class BarDocument;
class QLabel;
class QScrollArea;

class PagePreview : public QWidget {
    Q_OBJECT

public:
    explicit PagePreview(BarDocument& document, QWidget* parent = nullptr);
    ~PagePreview() override;

    // Why the page does not show, in one line; empty while it does.
    QString Problem() const;
    // The engine's view of the page, which takes the clicks and the hover;
    // null without an engine.
    QWidget* PageWidget() const;
    // The page as the engine shows it now; a null image without an engine.
    QImage PageImage() const;
    // Whether the page of the latest change has loaded.
    bool IsCurrent() const;

signals:
    // The page of the latest change has loaded and is shown.
    void PageShown();

private:
    void ScheduleRefresh();
    void Refresh();
    void ShowProblem(const QString& line);

    struct Engine;
    BarDocument& m_document;
    QLabel* m_problem = nullptr;
    QScrollArea* m_scroller = nullptr;
    std::unique_ptr<Engine> m_engine;
};

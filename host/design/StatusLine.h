// The design window's status line: the status bar's message and the window's
// own labels (the failing checks, the breakpoint Properties edit, the layout
// the page shows) side by side while the window is wide enough, and on more
// rows when it is not. A label wider than the whole line on its own wraps
// within it. So every label reads whole at every width the window takes,
// where a status bar would cut the last one off.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

class QLabel;
class QStatusBar;

class StatusLine : public QWidget {
    Q_OBJECT

public:
    // Shows `bar`'s messages as its first label; belongs in `bar` as its one
    // permanent widget, which takes the whole width.
    explicit StatusLine(QStatusBar& bar);

    // A label of its own, after the ones before; a hidden one takes no room.
    QLabel* AddLabel(const QString& objectName);

    // Lays the labels out again at once, after their texts changed.
    void Rearrange();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Shows the status bar's message in the message label, fitted to `width`.
    void ShowMessageWithin(int width);
    // Places the shown labels in rows as wide as the line.
    void Arrange();
    int ArrangedHeight(int width) const;

    QString m_fullMessage;
    QLabel* m_message = nullptr;
    std::vector<QLabel*> m_labels;
};

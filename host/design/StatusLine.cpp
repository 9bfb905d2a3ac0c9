#include "host/design/StatusLine.h"

#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QStatusBar>
#include <algorithm>

namespace {
// Room between two labels on a row, and between two rows.
constexpr int kGap = 16;
constexpr int kRowGap = 2;

struct Placed {
    QLabel* label;
    QRect rect;
};

int Margins(const QLabel& label) {
    const QMargins margins = label.contentsMargins();
    return margins.left() + margins.right() + 2 * label.margin();
}

// The size of `text` in `font`, wrapped within `width` (or on one line where
// `width` is 0). The layouts ask for the line's height many times at each
// step of a resize and at each change of the bar, and laying text out is the
// dear part, so the answers are kept (a few hundred at most).
QSize TextSize(const QLabel& label, int width) {
    static QHash<QString, QSize> known;
    const QString key =
        label.font().key() + QChar(0) + QString::number(width) + QChar(0) + label.text();
    if (const auto found = known.constFind(key); found != known.constEnd())
        return *found;
    if (known.size() > 512)
        known.clear();
    const QSize size = width == 0
                           ? label.fontMetrics()
                                 .boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX),
                                               Qt::AlignLeft | Qt::TextSingleLine, label.text())
                                 .size()
                           : label.fontMetrics()
                                 .boundingRect(QRect(0, 0, width, QWIDGETSIZE_MAX),
                                               Qt::AlignLeft | Qt::TextWordWrap, label.text())
                                 .size();
    known.insert(key, size);
    return size;
}

// The label's width with its text on one line.
int OneLineWidth(const QLabel& label) {
    return TextSize(label, 0).width() + Margins(label);
}

// The label's height with its text wrapped within `width`.
int WrappedHeight(const QLabel& label, int width) {
    const QMargins margins = label.contentsMargins();
    const int inner = std::max(1, width - Margins(label));
    return TextSize(label, inner).height() + margins.top() + margins.bottom() + 2 * label.margin();
}

// The shown labels in rows `width` wide, each row as high as its tallest.
std::vector<Placed> Rows(const std::vector<QLabel*>& labels, int width, int* height) {
    std::vector<Placed> placed;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (QLabel* label : labels) {
        if (label->isHidden() || label->text().isEmpty())
            continue;
        const int natural = OneLineWidth(*label);
        const int labelWidth = std::min(natural, width);
        if (x > 0 && x + kGap + labelWidth > width) {
            y += rowHeight + kRowGap;
            x = 0;
            rowHeight = 0;
        }
        if (x > 0)
            x += kGap;
        const int labelHeight = WrappedHeight(*label, labelWidth);
        placed.push_back({label, QRect(x, y, labelWidth, labelHeight)});
        x += labelWidth;
        rowHeight = std::max(rowHeight, labelHeight);
    }
    *height = y + rowHeight;
    return placed;
}
} // namespace

StatusLine::StatusLine(QStatusBar& bar) : QWidget(&bar) {
    m_message = AddLabel(QStringLiteral("statusMessage"));
    m_message->hide();
    connect(&bar, &QStatusBar::messageChanged, this, [this](const QString& message) {
        m_fullMessage = message;
        m_message->setToolTip(message);
        m_message->setAccessibleName(message);
        m_message->setVisible(!message.isEmpty());
        ShowMessageWithin(width());
    });
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QLabel* StatusLine::AddLabel(const QString& objectName) {
    auto* label = new QLabel(this);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    m_labels.push_back(label);
    return label;
}

int StatusLine::ArrangedHeight(int width) const {
    int height = 0;
    Rows(m_labels, width, &height);
    return std::max(height, fontMetrics().height());
}

int StatusLine::heightForWidth(int width) const {
    return ArrangedHeight(width);
}

QSize StatusLine::sizeHint() const {
    // All of it on one row.
    int width = 0;
    for (QLabel* label : m_labels) {
        if (!label->isHidden() && !label->text().isEmpty())
            width += (width > 0 ? kGap : 0) + OneLineWidth(*label);
    }
    return {width, ArrangedHeight(std::max(width, 1))};
}

QSize StatusLine::minimumSizeHint() const {
    // Any width: the labels wrap.
    return {0, fontMetrics().height()};
}

bool StatusLine::event(QEvent* event) {
    // A label's text or visibility changed: the rows, and perhaps the line's height.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        Arrange();
    }
    return QWidget::event(event);
}

void StatusLine::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Arrange();
}

void StatusLine::Rearrange() {
    updateGeometry();
    Arrange();
}

void StatusLine::ShowMessageWithin(int width) {
    // A long path may break after any of its slashes; a part of it wider
    // than the whole line alone is cut short in its middle, the tooltip
    // holding it whole.
    const QFontMetrics metrics = m_message->fontMetrics();
    const int room = std::max(1, width - Margins(*m_message));
    QStringList parts = m_fullMessage.split(u'/');
    for (QString& part : parts) {
        if (metrics.horizontalAdvance(part) > room)
            part = metrics.elidedText(part, Qt::ElideMiddle, room);
    }
    const QString shown = parts.join(QStringLiteral("/\u200b"));
    if (m_message->text() != shown)
        m_message->setText(shown);
}

void StatusLine::Arrange() {
    ShowMessageWithin(width());
    int height = 0;
    for (const Placed& item : Rows(m_labels, width(), &height)) {
        // Only what changes: a label told again asks for another layout, and
        // the line would lay itself out for ever.
        const bool wrap = item.rect.width() < OneLineWidth(*item.label);
        if (item.label->wordWrap() != wrap)
            item.label->setWordWrap(wrap);
        if (item.label->geometry() != item.rect)
            item.label->setGeometry(item.rect);
    }
    // The window's layout asks the status bar for its minimum height, not for
    // its height at a width: the rows at this width are the minimum.
    height = std::max(height, fontMetrics().height());
    if (minimumHeight() != height)
        setMinimumHeight(height);
}

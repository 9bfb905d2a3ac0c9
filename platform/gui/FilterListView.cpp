#include "platform/gui/FilterListView.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>

FilterListView::FilterListView(QComboBox* combo) : m_combo(combo), m_searchLine(new QLabel(this)) {
    m_searchLine->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_searchLine->setBackgroundRole(QPalette::Base);
    m_searchLine->setAutoFillBackground(true);
    m_searchLine->setAccessibleName(QStringLiteral("Search"));
    m_searchLine->hide();
}

void FilterListView::Install() {
    const QPointer<QAbstractItemDelegate> delegate = m_combo->itemDelegate();
    m_combo->setView(this);
    // The box gives a new view the plain delegate; its entries keep their drawing.
    if (delegate)
        setItemDelegate(delegate);
    // Filters installed later are asked first: Escape reaches this view before
    // the box's list closes on it.
    installEventFilter(this);
}

bool FilterListView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != this ||
        (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress))
        return QListView::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // While there is a text, Escape clears it rather than closing the list;
    // and with every entry hidden, Enter has nothing to take and the list
    // stays open. Taken before the shortcut that closes the list, the key
    // then arrives here as a key press.
    const bool clears = key->key() == Qt::Key_Escape && !m_filter.isEmpty();
    const bool takesNothing = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                              !m_filter.isEmpty() && !currentIndex().isValid();
    if (event->type() == QEvent::ShortcutOverride) {
        if (clears || takesNothing)
            key->accept();
        return clears || takesNothing;
    }
    if (clears)
        ClearFilter();
    if (clears || takesNothing)
        return true;
    if (key->key() == Qt::Key_Backspace && !m_filter.isEmpty()) {
        SetFilter(m_filter.chopped(1));
        return true;
    }
    const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const QString text = key->text();
    if ((key->modifiers() & commands) == 0 && !text.isEmpty() && text.at(0).isPrint()) {
        SetFilter(m_filter + text);
        return true;
    }
    return false;
}

void FilterListView::ClearFilter() {
    SetFilter(QString());
}

void FilterListView::SetFilter(const QString& text) {
    m_filter = text;
    QAbstractItemModel* entries = model();
    const int column = m_combo->modelColumn();
    for (int row = 0; row < entries->rowCount(rootIndex()); ++row) {
        const QString entry = entries->index(row, column, rootIndex()).data().toString();
        setRowHidden(row, !entry.contains(m_filter, Qt::CaseInsensitive));
    }
    m_searchLine->setText(m_filter);
    m_searchLine->setVisible(!m_filter.isEmpty());
    PlaceSearchLine();
    HighlightShownEntry();
}

void FilterListView::HighlightShownEntry() {
    const QModelIndex current = currentIndex();
    if (current.isValid() && !isRowHidden(current.row())) {
        scrollTo(current);
        return;
    }
    QAbstractItemModel* entries = model();
    for (int row = 0; row < entries->rowCount(rootIndex()); ++row) {
        if (!isRowHidden(row)) {
            setCurrentIndex(entries->index(row, m_combo->modelColumn(), rootIndex()));
            scrollTo(currentIndex());
            return;
        }
    }
    // Nothing is shown: Enter finds no entry to take.
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
}

void FilterListView::PlaceSearchLine() {
    const int height = m_searchLine->isVisible() ? m_searchLine->sizeHint().height() : 0;
    setViewportMargins(0, height, 0, 0);
    m_searchLine->setGeometry(0, 0, width(), height);
}

void FilterListView::hideEvent(QHideEvent* event) {
    // However the list closed, it opens again whole.
    ClearFilter();
    QListView::hideEvent(event);
}

void FilterListView::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    PlaceSearchLine();
}

// The opened list of a drop-down that narrows as the user types: the entries
// whose text holds the typed text, in any case, stay in their places and the
// others are hidden. Backspace takes the last letter back, Escape clears the
// text (a second Escape closes the list), and the list shows every entry again
// when it closes. The entries themselves, their order and the box's choice by
// index are untouched: hiding is all the filter does.
#pragma once

#include <QListView>

class QComboBox;
class QLabel;

class FilterListView : public QListView {
public:
    explicit FilterListView(QComboBox* combo);
    // Installs the view in the box; its keys are heard before the box's own list handling.
    void Install();
    QString FilterText() const { return m_filter; }
    void ClearFilter();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void SetFilter(const QString& text);
    // Keeps the highlight on a shown entry, so that Enter takes one the user sees.
    void HighlightShownEntry();
    void PlaceSearchLine();

    QComboBox* m_combo;
    QLabel* m_searchLine;
    QString m_filter;
};

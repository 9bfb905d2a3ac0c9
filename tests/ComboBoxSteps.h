// Choosing from a drop-down as a user does, never by emitting its signals:
// the list opens with Alt+Down (or a click on the box), the arrows move to
// the entry and Enter (or a click on it) takes it; a closed list steps with
// the arrow keys, each going to whichever control has the focus then.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

// Moves the open list's highlight to `index` with the arrow keys.
inline void HighlightInOpenList(QComboBox& combo, int index) {
    QAbstractItemView* list = combo.view();
    ASSERT_TRUE(list->isVisible()) << "the list did not open";
    if (!list->currentIndex().isValid())
        QTest::keyClick(list, Qt::Key_Home);
    while (list->currentIndex().row() < index && list->currentIndex().row() + 1 < combo.count())
        QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex().row() > index)
        QTest::keyClick(list, Qt::Key_Up);
    ASSERT_EQ(list->currentIndex().row(), index) << "the list has no entry " << index;
}

// Focuses the box, opens its list with Alt+Down, moves to the entry and
// takes it with Enter.
inline void ChooseWithKeys(QComboBox& combo, int index) {
    if (!combo.hasFocus())
        combo.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&combo, Qt::Key_Down, Qt::AltModifier);
    HighlightInOpenList(combo, index);
    QTest::keyClick(combo.view(), Qt::Key_Return);
    EXPECT_FALSE(combo.view()->isVisible()) << "Enter left the list open";
}

// Opens the list with a click on the box and clicks the entry.
inline void ChooseWithMouse(QComboBox& combo, int index) {
    QTest::mouseClick(&combo, Qt::LeftButton);
    QAbstractItemView* list = combo.view();
    ASSERT_TRUE(list->isVisible()) << "the click did not open the list";
    const QModelIndex entry = list->model()->index(index, combo.modelColumn());
    ASSERT_TRUE(entry.isValid()) << "the list has no entry " << index;
    list->scrollTo(entry);
    const QPoint centre = list->visualRect(entry).center();
    // The list ignores a release near the click that opened it until the
    // pointer has moved away, and one that follows the opening closely: the
    // hand goes across the list to the entry, in its own time.
    const QRect area = list->viewport()->rect();
    const bool nearerTheTop = (centre - area.topLeft()).manhattanLength() <
                              (area.bottomRight() - centre).manhattanLength();
    QTest::mouseMove(list->viewport(), nearerTheTop ? area.bottomRight() : area.topLeft());
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    QTest::mouseMove(list->viewport(), centre);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    EXPECT_FALSE(list->isVisible()) << "the click left the list open";
}

// Steps the closed list with Down (steps > 0) or Up (steps < 0).
inline void Step(QComboBox& combo, int steps) {
    if (!combo.hasFocus())
        combo.setFocus(Qt::TabFocusReason);
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    for (int i = 0; i > steps; --i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
}

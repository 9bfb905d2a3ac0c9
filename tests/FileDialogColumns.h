// Whether Qt's own file dialog, open on a folder, shows its Size and Date
// Modified columns whole: every entry's text of those columns has the room it
// asks for, and the list shows all its columns without scrolling sideways.
#pragma once

#include <QAbstractItemModel>
#include <QFileDialog>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

inline void ExpectFileColumnsWhole(QFileDialog& dialog, int entries) {
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(list, nullptr);
    QAbstractItemModel& model = *list->model();
    // The folder is read in the background.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.rowCount(list->rootIndex()) >= entries; }))
        << "the folder's " << entries << " entries were listed";
    const QHeaderView& header = *list->header();
    for (const int column : {1, 3}) {
        const QString title = model.headerData(column, Qt::Horizontal).toString();
        EXPECT_GE(header.sectionSize(column), header.sectionSizeHint(column))
            << title.toStdString();
        for (int row = 0; row < model.rowCount(list->rootIndex()); ++row) {
            const QModelIndex index = model.index(row, column, list->rootIndex());
            EXPECT_GE(header.sectionSize(column), list->sizeHintForIndex(index).width())
                << title.toStdString() << ": " << model.data(index).toString().toStdString();
        }
    }
    EXPECT_LE(header.length(), list->viewport()->width()) << "the list scrolls sideways";
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
}

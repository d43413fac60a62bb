#pragma once

#include <QAbstractItemView>
#include <QtTest>

namespace voskel::test {

// What a list view shows, read through its model: the rows' count and
// texts, the current row and the selected rows.
inline QModelIndex RowIndex(const QAbstractItemView& list, int row) { return list.model()->index(row, 0); }
inline int RowCount(const QAbstractItemView& list) { return list.model()->rowCount(); }
inline QString RowText(const QAbstractItemView& list, int row) {
  return RowIndex(list, row).data().toString();
}
inline int CurrentRow(const QAbstractItemView& list) { return list.currentIndex().row(); }
inline QModelIndexList SelectedRows(const QAbstractItemView& list) {
  return list.selectionModel()->selectedRows();
}
inline bool IsSelected(const QAbstractItemView& list, int row) {
  return list.selectionModel()->isSelected(RowIndex(list, row));
}
inline QRect RowRect(const QAbstractItemView& list, int row) { return list.visualRect(RowIndex(list, row)); }

// A mouse click on a row of a list, at the row's centre.
inline void ClickRow(QAbstractItemView* list, int row, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, mods, RowRect(*list, row).center());
}

inline void DoubleClickRow(QAbstractItemView* list, int row) {
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, RowRect(*list, row).center());
}

}  // namespace voskel::test

#pragma once

#include <QListWidget>
#include <QtTest>

namespace voskel::test {

// A mouse click on a row of a list, at the row's centre.
inline void ClickRow(QListWidget* list, int row, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, mods, list->visualItemRect(list->item(row)).center());
}

inline void DoubleClickRow(QListWidget* list, int row) {
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                     list->visualItemRect(list->item(row)).center());
}

}  // namespace voskel::test

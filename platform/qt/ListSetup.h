#pragma once

#include <QListView>

namespace voskel::qt {

// What the list box and the folder list share: one selected row, kept in
// the order given, not editable, one line a row without elision, rows of one
// height (so long lists fill fast), and the focus by Tab and by click.
inline void SetUpSingleSelectionList(QListView& list) {
  list.setSelectionMode(QAbstractItemView::SingleSelection);
  list.setEditTriggers(QAbstractItemView::NoEditTriggers);
  list.setTextElideMode(Qt::ElideNone);
  list.setWordWrap(false);
  list.setUniformItemSizes(true);
  list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list.setFocusPolicy(Qt::StrongFocus);
}

// The selection command of such a list: a click below the last row (no
// index), Ctrl+click and Ctrl+Space would take the selection away, so the
// user can only move it.
inline QItemSelectionModel::SelectionFlags KeepingTheSelection(const QModelIndex& index,
                                                               QItemSelectionModel::SelectionFlags flags) {
  if (!index.isValid()) return QItemSelectionModel::NoUpdate;
  if (flags.testFlag(QItemSelectionModel::Deselect) && !flags.testFlag(QItemSelectionModel::Select)) {
    return QItemSelectionModel::NoUpdate;
  }
  return flags;
}

}  // namespace voskel::qt

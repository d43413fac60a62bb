#include "platform/qt/ListBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

#include "platform/Failure.h"
#include "platform/qt/ListSetup.h"
#include "platform/qt/QtText.h"

namespace voskel {

namespace {

// Makes keep the one selected and current row again after the model has
// moved things around, or leaves no row selected when keep is null. Qt
// selects a neighbour of a removed current row on its own.
void RestoreSelection(QListWidget& list, QListWidgetItem* keep) {
  const QSignalBlocker blocker(&list);
  if (keep != nullptr) {
    list.setCurrentItem(keep, QItemSelectionModel::ClearAndSelect);
  } else {
    list.clearSelection();
    list.selectionModel()->clearCurrentIndex();
  }
}

QListWidgetItem* SelectedItem(const QListWidget& list) {
  const QList<QListWidgetItem*> selected = list.selectedItems();
  return selected.isEmpty() ? nullptr : selected.first();
}

// Rows that one PageUp or PageDown moves: a screenful less one, at least one.
int PageStep(const QListWidget& list) {
  const int rowHeight = std::max(1, list.sizeHintForRow(0));
  return std::max(1, list.viewport()->height() / rowHeight - 1);
}

}  // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
  SetUpSingleSelectionList(*this);
  // Only the user's mouse clicks and type-ahead get here: every change made
  // from code runs with the signals blocked.
  connect(this, &QListWidget::itemSelectionChanged, this, [this] {
    if (ListIndex() != lastClickIndex_) RaiseClick();
  });
}

void ListBox::AddItem(const std::string& text) { AddItem(text, ListCount()); }

void ListBox::AddItem(const std::string& text, std::int16_t index) {
  if (index < 0 || index > count()) throw InvalidPosition();
  const QSignalBlocker blocker(this);
  insertItem(index, ToQt(text));
}

void ListBox::RemoveItem(std::int16_t index) {
  if (index < 0 || index >= count()) throw InvalidPosition();
  QListWidgetItem* selected = SelectedItem(*this);
  QListWidgetItem* removed = nullptr;
  {
    const QSignalBlocker blocker(this);
    removed = takeItem(index);
  }
  RestoreSelection(*this, selected == removed ? nullptr : selected);
  delete removed;
  lastClickIndex_ = ListIndex();
}

std::string ListBox::List(std::int16_t index) const {
  const QListWidgetItem* row = index >= 0 ? item(index) : nullptr;
  return row != nullptr ? FromQt(row->text()) : std::string();
}

std::int16_t ListBox::ListCount() const { return static_cast<std::int16_t>(count()); }

std::int16_t ListBox::ListIndex() const {
  const QModelIndexList rows = selectionModel()->selectedIndexes();
  return rows.isEmpty() ? std::int16_t{-1} : static_cast<std::int16_t>(rows.first().row());
}

void ListBox::SetListIndex(std::int16_t index) {
  if (index < -1 || index >= count()) throw InvalidPropertyValue();
  RestoreSelection(*this, index >= 0 ? item(index) : nullptr);
  if (index >= 0) scrollToItem(item(index));
  RaiseClick();
}

void ListBox::OnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

void ListBox::OnGotFocus(std::function<void()> handler) { onGotFocus_ = std::move(handler); }

void ListBox::RaiseClick() {
  lastClickIndex_ = ListIndex();
  if (onClick_) onClick_();
}

void ListBox::keyPressEvent(QKeyEvent* event) {
  // Qt moves from its current row, which need not be the selected one (a
  // list entered with Tab has row 0 current and nothing selected): the
  // moves start from the selection instead.
  const int last = count() - 1;
  const int selected = ListIndex();
  const bool none = selected < 0;
  int target = 0;
  switch (event->key()) {
    case Qt::Key_Down:
      target = none ? 0 : std::min(selected + 1, last);
      break;
    case Qt::Key_Up:
      target = none ? 0 : std::max(selected - 1, 0);
      break;
    case Qt::Key_PageDown:
      target = none ? 0 : std::min(selected + PageStep(*this), last);
      break;
    case Qt::Key_PageUp:
      target = none ? 0 : std::max(selected - PageStep(*this), 0);
      break;
    case Qt::Key_Home:
      target = 0;
      break;
    case Qt::Key_End:
      target = last;
      break;
    default:
      QListWidget::keyPressEvent(event);
      return;
  }
  event->accept();
  if (last < 0) return;
  RestoreSelection(*this, item(target));
  scrollToItem(item(target));
  if (target != selected) RaiseClick();
}

void ListBox::focusInEvent(QFocusEvent* event) {
  QListWidget::focusInEvent(event);
  // Getting the focus back with the window (or from a closed popup or
  // message box) is not a new visit.
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
  if (onGotFocus_) onGotFocus_();
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const {
  // A click below the last row hits no row; Qt would clear the selection.
  if (!index.isValid()) return QItemSelectionModel::NoUpdate;
  return KeepingTheSelection(QListWidget::selectionCommand(index, event));
}

}  // namespace voskel

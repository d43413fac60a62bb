#include "platform/qt/ListBox.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>
#include <utility>

#include "platform/Failure.h"
#include "platform/KeyCodes.h"
#include "platform/qt/ListSetup.h"
#include "platform/qt/TextRows.h"

namespace voskel {

namespace {

// Marks a change made from code for its duration.
class Quietly {
 public:
  explicit Quietly(bool& quiet) : quiet_(quiet), was_(quiet) { quiet_ = true; }
  ~Quietly() { quiet_ = was_; }
  Quietly(const Quietly&) = delete;
  Quietly& operator=(const Quietly&) = delete;

 private:
  bool& quiet_;
  bool was_;
};

}  // namespace

ListBox::ListBox(QWidget* parent) : UniformRowsView(parent), rows_(new TextRows(this)) {
  setModel(rows_);
  SetUpSingleSelectionList(*this);
  // Only the user's mouse clicks and type-ahead get here: every change made
  // from code is quiet.
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    if (!quiet_ && ListIndex() != lastClickIndex_) RaiseClick();
  });
}

void ListBox::AddItem(const std::string& text) { AddItem(text, ListCount()); }

void ListBox::AddItem(const std::string& text, std::int16_t index) {
  if (index < 0 || index > rows_->rowCount()) throw InvalidPosition();
  const Quietly quietly(quiet_);
  rows_->Insert(index, text);
}

void ListBox::RemoveItem(std::int16_t index) {
  if (index < 0 || index >= rows_->rowCount()) throw InvalidPosition();
  const int selected = ListIndex();
  {
    const Quietly quietly(quiet_);
    rows_->Remove(index);
  }
  // Qt selects a neighbour of a removed current row on its own.
  RestoreSelection(selected == index ? -1 : selected - (selected > index ? 1 : 0));
  lastClickIndex_ = ListIndex();
}

std::string ListBox::List(std::int16_t index) const {
  return index >= 0 && index < rows_->rowCount() ? rows_->At(index) : std::string();
}

std::string ListBox::SetList(std::int16_t index, std::string text) {
  if (index < 0 || index >= rows_->rowCount()) throw InvalidPosition();
  const Quietly quietly(quiet_);
  return rows_->Replace(index, std::move(text));
}

std::int16_t ListBox::ListCount() const { return static_cast<std::int16_t>(rows_->rowCount()); }

std::int16_t ListBox::ListIndex() const {
  const QModelIndexList rows = selectionModel()->selectedIndexes();
  return rows.isEmpty() ? std::int16_t{-1} : static_cast<std::int16_t>(rows.first().row());
}

void ListBox::SetListIndex(std::int16_t index) {
  if (index < -1 || index >= rows_->rowCount()) throw InvalidPropertyValue();
  RestoreSelection(index);
  if (index >= 0) scrollTo(IndexOfRow(index));
  RaiseClick();
}

void ListBox::OnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

void ListBox::OnGotFocus(std::function<void()> handler) { onGotFocus_ = std::move(handler); }

void ListBox::RestoreSelection(int row) {
  const Quietly quietly(quiet_);
  if (row >= 0) {
    selectionModel()->setCurrentIndex(IndexOfRow(row), QItemSelectionModel::ClearAndSelect);
  } else {
    selectionModel()->clear();
  }
}

void ListBox::RaiseClick() {
  lastClickIndex_ = ListIndex();
  if (onClick_) onClick_();
}

void ListBox::OnKeyDown(KeyDownHandler handler) { onKeyDown_ = std::move(handler); }

void ListBox::SetMenu(std::vector<MenuCommand> commands) { menu_ = std::move(commands); }

void ListBox::OnDragRow(std::function<void(std::int16_t, std::int16_t)> handler) {
  onDragRow_ = std::move(handler);
}

namespace {

// The key code KeyDown receives for a Qt key: letters and digits as their
// ASCII codes, the few named keys the window acts on, 0 for the rest.
std::int16_t KeyCodeOf(int qtKey) {
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
    return static_cast<std::int16_t>(qtKey);
  }
  switch (qtKey) {
    case Qt::Key_Delete:
      return key::kDelete;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return key::kReturn;
    default:
      return 0;
  }
}

std::int16_t ShiftOf(Qt::KeyboardModifiers modifiers) {
  return static_cast<std::int16_t>((modifiers.testFlag(Qt::ShiftModifier) ? shift::kShift : 0) |
                                   (modifiers.testFlag(Qt::ControlModifier) ? shift::kCtrl : 0) |
                                   (modifiers.testFlag(Qt::AltModifier) ? shift::kAlt : 0));
}

}  // namespace

void ListBox::keyPressEvent(QKeyEvent* event) {
  if (const std::int16_t code = KeyCodeOf(event->key()); onKeyDown_ && code != 0) {
    std::int16_t KeyCode = code;
    std::int16_t Shift = ShiftOf(event->modifiers());
    onKeyDown_(KeyCode, Shift);
    if (KeyCode == 0) {
      event->accept();
      return;
    }
  }
  // Qt moves from its current row, which need not be the selected one (a
  // list entered with Tab has row 0 current and nothing selected): the
  // moves start from the selection instead.
  const int last = rows_->rowCount() - 1;
  const int selected = ListIndex();
  const bool none = selected < 0;
  const int page = std::max(1, VisibleRows() - 1);  // a screenful less one
  int target = 0;
  switch (event->key()) {
    case Qt::Key_Down:
      target = none ? 0 : std::min(selected + 1, last);
      break;
    case Qt::Key_Up:
      target = none ? 0 : std::max(selected - 1, 0);
      break;
    case Qt::Key_PageDown:
      target = none ? 0 : std::min(selected + page, last);
      break;
    case Qt::Key_PageUp:
      target = none ? 0 : std::max(selected - page, 0);
      break;
    case Qt::Key_Home:
      target = 0;
      break;
    case Qt::Key_End:
      target = last;
      break;
    default:
      UniformRowsView::keyPressEvent(event);
      return;
  }
  event->accept();
  if (last < 0) return;
  RestoreSelection(target);
  scrollTo(IndexOfRow(target));
  if (target != selected) RaiseClick();
}

void ListBox::focusInEvent(QFocusEvent* event) {
  UniformRowsView::focusInEvent(event);
  // Getting the focus back with the window (or from a closed popup or
  // message box) is not a new visit.
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
  if (onGotFocus_) onGotFocus_();
}

void ListBox::contextMenuEvent(QContextMenuEvent* event) {
  if (menu_.empty()) {
    UniformRowsView::contextMenuEvent(event);
    return;
  }
  QMenu menu(this);
  for (const MenuCommand& command : menu_) {
    if (command.caption.empty()) {
      menu.addSeparator();
      continue;
    }
    QAction* action = menu.addAction(QString::fromStdString(command.caption + "\t" + command.keys));
    action->setEnabled(!command.enabled || command.enabled());
    connect(action, &QAction::triggered, this, [run = command.run] { run(); });
  }
  menu.exec(event->globalPos());
}

void ListBox::mousePressEvent(QMouseEvent* event) {
  UniformRowsView::mousePressEvent(event);
  const QModelIndex pressed = indexAt(event->position().toPoint());
  dragFrom_ = onDragRow_ && event->button() == Qt::LeftButton && pressed.isValid() ? pressed.row() : -1;
  dragStart_ = event->position().toPoint();
  dragging_ = false;
}

void ListBox::mouseMoveEvent(QMouseEvent* event) {
  if (dragFrom_ < 0) {
    UniformRowsView::mouseMoveEvent(event);
    return;
  }
  // While a row is held, the mouse drags it rather than the selection.
  if ((event->position().toPoint() - dragStart_).manhattanLength() >= QApplication::startDragDistance()) {
    dragging_ = true;
  }
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
  const int from = dragFrom_;
  const bool dropped = dragging_;
  dragFrom_ = -1;
  dragging_ = false;
  UniformRowsView::mouseReleaseEvent(event);
  if (from < 0 || !dropped) return;
  const QModelIndex at = indexAt(event->position().toPoint());
  // Above the rows means the top, below them the end.
  const int to = at.isValid() ? at.row() : event->position().y() < 0 ? 0 : rows_->rowCount() - 1;
  if (to != from) onDragRow_(static_cast<std::int16_t>(from), static_cast<std::int16_t>(to));
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const {
  return KeepingTheSelection(index, UniformRowsView::selectionCommand(index, event));
}

}  // namespace voskel

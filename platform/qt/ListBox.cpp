#include "platform/qt/ListBox.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDataStream>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <algorithm>
#include <utility>

#include "platform/Failure.h"
#include "platform/qt/KeyCodes.h"
#include "platform/qt/ListSetup.h"
#include "platform/qt/TextRows.h"

namespace voskel::qt {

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

ListBox::ListBox(QWidget* parent) : ControlOf(parent), rows_(new TextRows(this)) {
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

void ListBox::OnDragRow(std::function<void(std::int16_t from, std::int16_t to)> handler) {
  onDragRow_ = std::move(handler);
  const bool draggable = static_cast<bool>(onDragRow_);
  rows_->SetDraggable(draggable);
  setDragEnabled(draggable);
  setAcceptDrops(draggable);
  setDragDropMode(draggable ? QAbstractItemView::InternalMove : QAbstractItemView::NoDragDrop);
  setDefaultDropAction(Qt::MoveAction);
}

void ListBox::keyPressEvent(QKeyEvent* event) {
  if (RaiseKeyDown(*event, onKeyDown_)) {
    event->accept();
    return;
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
  event->accept();
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (const MenuCommand& command : menu_) {
    if (command.caption.empty()) {
      menu->addSeparator();
      continue;
    }
    QString text = ToQt(command.caption);
    if (!command.keys.empty()) text += u'\t' + ToQt(command.keys);
    QAction* action = menu->addAction(text);
    action->setEnabled(!command.enabled || command.enabled());
    connect(action, &QAction::triggered, this, [run = command.run] {
      if (run) run();
    });
  }
  menu->popup(event->globalPos());
}

std::optional<int> ListBox::DraggedRow(const QDropEvent& event) const {
  // A row of another widget, or of another program, is not moved here.
  if (!onDragRow_ || (event.source() != nullptr && event.source() != this)) return std::nullopt;
  const QStringList formats = rows_->mimeTypes();
  const QMimeData* data = event.mimeData();
  if (formats.isEmpty() || data == nullptr || !data->hasFormat(formats.first())) return std::nullopt;
  QByteArray bytes = data->data(formats.first());
  QDataStream stream(&bytes, QIODevice::ReadOnly);
  int row = -1;
  int column = -1;
  stream >> row >> column;
  if (stream.status() != QDataStream::Ok || row < 0 || row >= rows_->rowCount()) return std::nullopt;
  return row;
}

void ListBox::dragEnterEvent(QDragEnterEvent* event) {
  if (DraggedRow(*event)) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void ListBox::dragMoveEvent(QDragMoveEvent* event) {
  if (DraggedRow(*event)) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

// The row ends where it is dropped: on a row, at that row; below the last
// row, last. The list itself changes nothing: the drop is reported as a
// copy, so that the view removes no row either.
void ListBox::dropEvent(QDropEvent* event) {
  const std::optional<int> from = DraggedRow(*event);
  if (!from) {
    event->ignore();
    return;
  }
  const QModelIndex at = indexAt(event->position().toPoint());
  const int to = at.isValid() ? at.row() : rows_->rowCount() - 1;
  event->setDropAction(Qt::CopyAction);
  event->accept();
  if (to != *from) onDragRow_(static_cast<std::int16_t>(*from), static_cast<std::int16_t>(to));
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const {
  return KeepingTheSelection(index, UniformRowsView::selectionCommand(index, event));
}

}  // namespace voskel::qt

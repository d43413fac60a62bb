#include "platform/qt/AccessibleInterfaces.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <algorithm>

#include "platform/qt/FolderList.h"
#include "platform/qt/Frame.h"
#include "platform/qt/TextBox.h"
#include "platform/qt/Window.h"

namespace voskel::qt {

namespace {

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// The window's controls that screen readers see: those it shows. A control
// that is hidden for good (List2, which keeps data beside List1) stays out.
QList<QWidget*> ShownControls(const QWidget* window) {
  QList<QWidget*> shown;
  for (QObject* child : window->children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (control != nullptr && !control->isWindow() && !control->isHidden()) shown.append(control);
  }
  return shown;
}

class WindowAccessible : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

  int childCount() const override { return static_cast<int>(ShownControls(widget()).size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> shown = ShownControls(widget());
    if (index < 0 || index >= shown.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(shown.at(index));
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr || !child->object()->isWidgetType()) return -1;
    return static_cast<int>(ShownControls(widget()).indexOf(static_cast<QWidget*>(child->object())));
  }
};

// A single-line text box: its text, caret and selection, editable, and
// labelled by the label whose buddy it is.
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
 public:
  explicit TextBoxAccessible(TextBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return Box()->displayText();
    return QAccessibleWidget::text(kind);
  }

  void setText(QAccessible::Text kind, const QString& text) override {
    if (kind == QAccessible::Value) {
      Box()->setText(text);
    } else {
      QAccessibleWidget::setText(kind, text);
    }
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !Box()->isReadOnly();
    state.selectableText = true;
    return state;
  }

  Relations relations(QAccessible::Relation match) const override {
    Relations found = QAccessibleWidget::relations(match);
    if (!(match & QAccessible::Label)) return found;
    for (QLabel* label : widget()->window()->findChildren<QLabel*>()) {
      if (label->buddy() != widget()) continue;
      QAccessibleInterface* labelInterface = QAccessible::queryAccessibleInterface(label);
      const auto known = [&](const auto& relation) { return relation.first == labelInterface; };
      if (std::none_of(found.cbegin(), found.cend(), known))
        found.append({labelInterface, QAccessible::Label});
    }
    return found;
  }

  // The text.
  QString text(int startOffset, int endOffset) const override {
    if (startOffset < 0 || endOffset < startOffset) return {};
    return Box()->displayText().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Box()->displayText().size()); }
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    // One run without attributes over the whole text.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

  // The caret and the selection (a line edit has at most one).
  int cursorPosition() const override { return Box()->cursorPosition(); }
  void setCursorPosition(int position) override { Box()->setCursorPosition(position); }
  int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !Box()->hasSelectedText()) return;
    *startOffset = Box()->selectionStart();
    *endOffset = *startOffset + Box()->selectionLength();
  }
  void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex == 0) Box()->deselect();
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex == 0) Box()->setSelection(startOffset, endOffset - startOffset);
  }

  // Places on the screen: measured from the caret, so that scrolling counts.
  QRect characterRect(int offset) const override {
    const QString shown = Box()->displayText();
    if (offset < 0 || offset >= shown.size()) return {};
    const QFontMetrics metrics(Box()->font());
    const QRect caret = Box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int caretAt = Box()->cursorPosition();
    const int x = offset >= caretAt
                      ? caret.x() + metrics.horizontalAdvance(shown.mid(caretAt, offset - caretAt))
                      : caret.x() - metrics.horizontalAdvance(shown.mid(offset, caretAt - offset));
    const QRect local(x, caret.y(), metrics.horizontalAdvance(shown.at(offset)), caret.height());
    return QRect(Box()->mapToGlobal(local.topLeft()), local.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return Box()->cursorPositionAt(Box()->mapFromGlobal(point));
  }
  void scrollToSubstring(int startIndex, int endIndex) override {
    Q_UNUSED(startIndex);
    Box()->setCursorPosition(endIndex);
  }

  // Editing, as if typed: the box's Change event follows.
  void deleteText(int startOffset, int endOffset) override {
    Box()->setSelection(startOffset, endOffset - startOffset);
    Box()->del();
  }
  void insertText(int offset, const QString& text) override {
    Box()->setCursorPosition(offset);
    Box()->insert(text);
  }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    Box()->setSelection(startOffset, endOffset - startOffset);
    Box()->insert(text);
  }

 private:
  TextBox* Box() const { return static_cast<TextBox*>(widget()); }
};

// The folder list read as the tree it draws: the root holds the next folder
// down, and so on to the current folder, which holds its subfolders. The
// folders on the path are expanded, the subfolders collapsed; an entry's
// level is its depth in this tree. An entry is focused only while the list
// has the focus.
class FolderTreeAccessible final : public QAccessibleWidget {
 public:
  explicit FolderTreeAccessible(FolderList* list) : QAccessibleWidget(list, QAccessible::Tree) {}
  ~FolderTreeAccessible() override {
    for (const QAccessible::Id id : std::as_const(entries_)) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return Rows() > 0 ? 1 : 0; }
  QAccessibleInterface* child(int index) const override { return index == 0 ? Entry(0) : nullptr; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && child == Entry(0) ? 0 : -1;
  }
  QAccessibleInterface* focusChild() const override {
    const QModelIndex current = List()->currentIndex();
    return List()->hasFocus() && current.isValid() ? Entry(current.row()) : nullptr;
  }

  // The entry of a row, the same interface for as long as the row shows
  // the same folder.
  QAccessibleInterface* Entry(int row) const;

  FolderList* List() const { return static_cast<FolderList*>(widget()); }
  int Rows() const { return List()->model()->rowCount(); }
  int CurrentRow() const { return Rows() - List()->ListCount() - 1; }
  // The folder a row shows, as the list numbers its entries.
  std::string FolderAt(int row) const { return List()->List(row - CurrentRow() - 1); }

 private:
  mutable QHash<int, QAccessible::Id> entries_;
};

class FolderEntryAccessible final : public QAccessibleInterface {
 public:
  FolderEntryAccessible(FolderTreeAccessible* tree, int row)
      : tree_(tree), list_(tree->List()), row_(row), folder_(tree->FolderAt(row)) {}

  int Row() const { return row_; }
  const std::string& Folder() const { return folder_; }

  bool isValid() const override {
    return !list_.isNull() && row_ < tree_->Rows() && tree_->FolderAt(row_) == folder_;
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return tree_->window(); }
  QAccessible::Role role() const override { return QAccessible::TreeItem; }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return Index().data(Qt::DisplayRole).toString();
    if (kind == QAccessible::Description) return QString::fromStdString(folder_);  // the full path
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const QRect local = list_->visualRect(Index());
    return QRect(list_->viewport()->mapToGlobal(local.topLeft()), local.size());
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.selectable = true;
    state.focusable = true;
    state.selected = list_->selectionModel()->isSelected(Index());
    state.focused = list_->hasFocus() && list_->currentIndex() == Index();
    state.active = state.focused;
    state.expandable = true;
    state.expanded = row_ <= tree_->CurrentRow();
    state.collapsed = !state.expanded;
    state.invisible = !list_->viewport()->rect().intersects(list_->visualRect(Index()));
    return state;
  }
  QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QAccessibleInterface* parent() const override {
    const int current = tree_->CurrentRow();
    if (row_ == 0) return tree_;
    return tree_->Entry(row_ <= current ? row_ - 1 : current);
  }
  int childCount() const override {
    const int current = tree_->CurrentRow();
    if (row_ < current) return 1;
    return row_ == current ? tree_->Rows() - current - 1 : 0;
  }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    return tree_->Entry(row_ < tree_->CurrentRow() ? row_ + 1 : row_ + 1 + index);
  }
  // By the rows, without making an interface for every subfolder.
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto* entry = dynamic_cast<const FolderEntryAccessible*>(child);
    if (entry == nullptr || entry->tree_ != tree_) return -1;
    const int index = entry->row_ - row_ - 1;
    return index >= 0 && index < childCount() ? index : -1;
  }

 private:
  QModelIndex Index() const { return list_->model()->index(row_, 0); }

  FolderTreeAccessible* tree_;
  QPointer<FolderList> list_;
  int row_;
  std::string folder_;
};

QAccessibleInterface* FolderTreeAccessible::Entry(int row) const {
  if (row < 0 || row >= Rows()) return nullptr;
  if (const auto known = entries_.constFind(row); known != entries_.cend()) {
    QAccessibleInterface* entry = QAccessible::accessibleInterface(*known);
    if (entry != nullptr && entry->isValid()) return entry;
    QAccessible::deleteAccessibleInterface(*known);
  }
  auto* entry = new FolderEntryAccessible(const_cast<FolderTreeAccessible*>(this), row);
  entries_.insert(row, QAccessible::registerAccessibleInterface(entry));
  return entry;
}

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  Q_UNUSED(className);
  if (auto* box = dynamic_cast<TextBox*>(object)) return new TextBoxAccessible(box);
  if (auto* list = dynamic_cast<FolderList*>(object)) return new FolderTreeAccessible(list);
  // A frame groups the controls in it under its name.
  if (auto* frame = dynamic_cast<Frame*>(object)) return new QAccessibleWidget(frame, QAccessible::Grouping);
  if (auto* window = dynamic_cast<Window*>(object)) return new WindowAccessible(window);
  return nullptr;
}

}  // namespace

QAccessibleInterface* AccessibleFolderEntry(FolderList& list, int row) {
  InstallAccessibleInterfaces();
  auto* tree = dynamic_cast<FolderTreeAccessible*>(QAccessible::queryAccessibleInterface(&list));
  return tree != nullptr ? tree->Entry(row) : nullptr;
}

void InstallAccessibleInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  Q_UNUSED(installed);
}

}  // namespace voskel::qt

/*
 * Replaces Qt's default accessibility objects for two kinds of widget. Qt calls the installed
 * factory with an object; a window or a text box gets an interface defined here, and for other
 * objects the factory returns null. The interfaces keep no copy of the widget's state: children,
 * text, caret and selection are read from it at each query, so the answers follow its changes.
 * Text positions count the characters displayed, and the end of a range is exclusive.
 */
#include "platform/qt/AccessibleInterfaces.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QList>
#include <algorithm>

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
    // isHidden() is the control's own flag, so hiding the whole window doesn't empty the list.
    // isWindow() leaves out dialogs that have this window as their parent.
    if (control != nullptr && !control->isWindow() && !control->isHidden()) shown.append(control);
  }
  return shown;
}

// The count, the lookup by index and the reverse lookup all go through ShownControls, so they
// agree on one numbering. An index holds only until a control is shown or hidden.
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

  // Qt reaches the text interfaces through this cast. The result is a void pointer, so each
  // static_cast must pick the right base first: the bases lie at different addresses within the
  // object.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    // The text as displayed: a box that masks its input gives the mask characters.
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
      // The base class may have reported this label already; it must not be listed twice.
      if (std::none_of(found.cbegin(), found.cend(), known))
        found.append({labelInterface, QAccessible::Label});
    }
    return found;
  }

  // The text.
  QString text(int startOffset, int endOffset) const override {
    if (startOffset < 0 || endOffset < startOffset) return {};
    // For 2 to 5 this takes three characters from position 2; mid() stops at the end of the text
    // when endOffset lies past it.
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
    // QLineEdit takes a length, not an end: 2 to 5 becomes start 2, length 3. A negative length
    // selects leftwards.
    if (selectionIndex == 0) Box()->setSelection(startOffset, endOffset - startOffset);
  }

  // Places on the screen: measured from the caret, so that scrolling counts.
  QRect characterRect(int offset) const override {
    const QString shown = Box()->displayText();
    if (offset < 0 || offset >= shown.size()) return {};
    const QFontMetrics metrics(Box()->font());
    const QRect caret = Box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int caretAt = Box()->cursorPosition();
    // The caret's x is the fixed point, and the width of the text between it and the character is
    // added or subtracted. In "abcdef" with the caret at 4, character 5 starts one "e" to the
    // right, and character 1 starts the width of "bcd" to the left.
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
    // The line edit scrolls to keep its caret in view, so moving the caret does the scrolling; it
    // also drops the selection.
    Box()->setCursorPosition(endIndex);
  }

  // Editing, as if typed: the box's Change event follows.
  void deleteText(int startOffset, int endOffset) override {
    Box()->setSelection(startOffset, endOffset - startOffset);
    Box()->del();
  }
  void insertText(int offset, const QString& text) override {
    // Moving the caret clears the selection first; otherwise insert() would replace the selected
    // text instead of adding to it.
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

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  Q_UNUSED(className);
  // Tested by the object's real type rather than className, so classes derived from TextBox match
  // too.
  if (auto* box = dynamic_cast<TextBox*>(object)) return new TextBoxAccessible(box);
  if (auto* window = dynamic_cast<Window*>(object)) return new WindowAccessible(window);
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  Q_UNUSED(installed);
}

}  // namespace voskel::qt

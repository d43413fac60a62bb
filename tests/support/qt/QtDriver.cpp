// The driver on Qt: real events through Qt Test on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <QtTest>
#include <functional>
#include <map>

#include "platform/KeyCodes.h"
#include "platform/qt/ControlOf.h"
#include "platform/qt/Window.h"
#include "tests/support/Driver.h"
#include "tests/support/ListClicks.h"

namespace voskel::test {
namespace {

// Works only for a control that is itself an item view; for another one the cast throws
// std::bad_cast.
QAbstractItemView& ViewOf(Control& list) { return dynamic_cast<QAbstractItemView&>(list); }

// The Qt key of a virtual-key code; letters and digits are the same codes.
Qt::Key QtKeyOf(std::int16_t keyCode, std::int16_t shiftState) {
  static const std::map<std::int16_t, Qt::Key> kKeys{
      {key::kBack, Qt::Key_Backspace},  {key::kTab, Qt::Key_Tab},
      {key::kReturn, Qt::Key_Return},   {key::kShift, Qt::Key_Shift},
      {key::kControl, Qt::Key_Control}, {key::kMenu, Qt::Key_Alt},
      {key::kEscape, Qt::Key_Escape},   {key::kSpace, Qt::Key_Space},
      {key::kPageUp, Qt::Key_PageUp},   {key::kPageDown, Qt::Key_PageDown},
      {key::kEnd, Qt::Key_End},         {key::kHome, Qt::Key_Home},
      {key::kLeft, Qt::Key_Left},       {key::kUp, Qt::Key_Up},
      {key::kRight, Qt::Key_Right},     {key::kDown, Qt::Key_Down},
      {key::kInsert, Qt::Key_Insert},   {key::kDelete, Qt::Key_Delete},
      {key::kApps, Qt::Key_Menu},       {key::kF1, Qt::Key_F1}};
  // Qt, like X11, names Shift+Tab a key of its own.
  if (keyCode == key::kTab && (shiftState & shift::kShift) != 0) return Qt::Key_Backtab;
  const auto known = kKeys.find(keyCode);
  // A code without an entry passes unchanged: 'V' is 0x56 on both sides. A key other than a letter
  // or digit needs an entry in the map first, because Qt numbers keys such as Escape from
  // 0x01000000 up.
  return known != kKeys.end() ? known->second : static_cast<Qt::Key>(keyCode);
}

Qt::KeyboardModifiers ModifiersOf(std::int16_t shiftState) {
  Qt::KeyboardModifiers modifiers;
  if ((shiftState & shift::kShift) != 0) modifiers |= Qt::ShiftModifier;
  if ((shiftState & shift::kCtrl) != 0) modifiers |= Qt::ControlModifier;
  if ((shiftState & shift::kAlt) != 0) modifiers |= Qt::AltModifier;
  return modifiers;
}

// Sends its events synchronously, so a handler has run by the time a method returns and the test
// can check the result at once.
class QtDriver final : public Driver {
 public:
  std::unique_ptr<Window> NewWindow() override {
    auto window = std::make_unique<qt::Window>();
    // The caller owns the window; the driver keeps a bare pointer, good only as long as the caller
    // keeps the window alive.
    window_ = window.get();
    return window;
  }
  bool WaitUntilActive() override { return window_ != nullptr && QTest::qWaitForWindowActive(window_); }
  std::string Caption() const override { return window_->windowTitle().toStdString(); }
  void CloseWindow() override { window_->close(); }

  void Click(Control& control) override { QTest::mouseClick(&qt::WidgetOf(control), Qt::LeftButton); }
  // The test:: prefix is needed, since the member of the same name hides the helper in
  // ListClicks.h.
  void ClickRow(Control& list, int row) override { test::ClickRow(&ViewOf(list), row); }
  void DoubleClickRow(Control& list, int row) override { test::DoubleClickRow(&ViewOf(list), row); }
  bool ClickBelowTheRows(Control& list) override {
    QAbstractItemView& view = ViewOf(list);
    const int rows = RowCount(view);
    // bottom() is the last pixel row inside the rectangle, and -1 stands for an empty list. In a
    // viewport 100 high the click falls at y 97: a last row ending at 96 leaves room, one ending
    // at 97 does not.
    const int lastBottom = rows > 0 ? RowRect(view, rows - 1).bottom() : -1;
    const QPoint below(view.viewport()->width() / 2, view.viewport()->height() - 3);
    if (below.y() <= lastBottom) return false;
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, below);
    return true;
  }
  int CurrentRow(Control& list) override { return test::CurrentRow(ViewOf(list)); }
  std::string ShownText(Control& list, int row) override { return RowText(ViewOf(list), row).toStdString(); }
  void DragRow(Control& list, int from, int to) override {
    ClickRow(list, from);
    QAbstractItemView& view = ViewOf(list);
    const int count = RowCount(view);
    const QRect last = RowRect(view, count - 1);
    // A target past the end lies one row height under the last row. With three rows 20 high, the
    // last ends at 59 and the drop falls at y 79.
    const QPoint at =
        to < count ? RowRect(view, to).center() : QPoint(last.center().x(), last.bottom() + last.height());
    // mimeData hands over ownership, while the events below only borrow the data, so it is held
    // here until the drop is done.
    const std::unique_ptr<QMimeData> data(view.model()->mimeData({RowIndex(view, from)}));
    // The three events of a drag are sent by hand in their natural order; no QDrag runs, whose own
    // loop would wait for a real mouse.
    QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &enter);
    QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
    QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &drop);
  }

  std::vector<MenuEntry> Menu(Control& control) override {
    std::vector<MenuEntry> entries;
    WithMenu(control, [&](QMenu& menu) {
      for (QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        // Qt keeps the keys behind a tab in the action's text. Without a tab, value(1) gives an
        // empty string where an index would be out of range.
        const QStringList parts = action->text().split(u'\t');
        entries.push_back({parts.value(0).toStdString(), parts.value(1).toStdString(), action->isEnabled()});
      }
    });
    return entries;
  }
  bool ChooseFromMenu(Control& control, const std::string& caption) override {
    bool found = false;
    WithMenu(control, [&](QMenu& menu) {
      for (QAction* action : menu.actions()) {
        // A disabled entry is passed over rather than ending the search, so a later enabled one
        // with the same beginning can still be chosen.
        if (!action->text().startsWith(QString::fromStdString(caption)) || !action->isEnabled()) continue;
        found = true;
        action->trigger();
        // Leaves only the lambda; WithMenu still closes the menu and waits for the window.
        return;
      }
    });
    return found;
  }

  void Type(Control& control, const std::string& text) override { TypeInto(&qt::WidgetOf(control), text); }
  void TypeInFocus(const std::string& text) override { TypeInto(QApplication::focusWidget(), text); }
  void PressKey(Control& control, std::int16_t keyCode, std::int16_t shiftState) override {
    QTest::keyClick(&qt::WidgetOf(control), QtKeyOf(keyCode, shiftState), ModifiersOf(shiftState));
  }
  void PressKeyInFocus(std::int16_t keyCode, std::int16_t shiftState) override {
    QTest::keyClick(QApplication::focusWidget(), QtKeyOf(keyCode, shiftState), ModifiersOf(shiftState));
  }
  void HoldKey(Control& control, std::int16_t keyCode, int repeats) override {
    // Runs repeats + 1 times: with repeats 3, one first press and three marked as auto-repeat.
    for (int i = 0; i <= repeats; ++i) {
      QKeyEvent press(QEvent::KeyPress, QtKeyOf(keyCode, 0), Qt::NoModifier, QString(), i > 0);
      QApplication::sendEvent(&qt::WidgetOf(control), &press);
    }
  }
  void Paste(Control& box, const std::string& text) override {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    // The clipboard must be filled before this key, which makes the box read it.
    PressKey(box, 'V', shift::kCtrl);
  }

  bool DropFiles(Control* onto, const std::vector<std::string>& paths) override {
    // Without a control the window itself is the target, so a window must have been made.
    QWidget* target = onto != nullptr ? &qt::WidgetOf(*onto) : window_;
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& path : paths) urls << QUrl::fromLocalFile(QString::fromStdString(path));
    data.setUrls(urls);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A target that refuses the enter is sent no drop, as in a real drag.
    if (!enter.isAccepted()) return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
  }
  bool DragTextOver(const std::string& text) override {
    QMimeData data;
    data.setText(QString::fromStdString(text));
    // Only the enter is sent: its acceptance is the answer, and nothing is dropped.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_, &enter);
    return enter.isAccepted();
  }

  std::string FocusName() const override {
    const QWidget* focus = QApplication::focusWidget();
    // The answer is the widget's object name, so it matches the control table only if the object
    // names are set from it.
    return focus != nullptr ? focus->objectName().toStdString() : "(none)";
  }

 private:
  // Opens the control's context menu as the menu key does, lets pick act on
  // it while it is open and closes it; the window is active again once the
  // menu has gone, as on a desktop.
  void WithMenu(Control& control, const std::function<void(QMenu&)>& pick) {
    QWidget& widget = qt::WidgetOf(control);
    const QPoint at = widget.rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, widget.mapToGlobal(at));
    // Returns only when the handler has finished, so the menu has to open without a loop of its
    // own to be found still open below.
    QApplication::sendEvent(&widget, &event);
    // With no popup open the cast gives null and pick is not run: Menu then returns no entries and
    // ChooseFromMenu false.
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      pick(*menu);
      menu->close();
    }
    window_->activateWindow();
    if (!QTest::qWaitForWindowActive(window_))
      ADD_FAILURE() << "the window did not become active after its menu";
  }

  static void TypeInto(QWidget* widget, const std::string& text) {
    // Goes by UTF-16 units, so a character beyond U+FFFF is sent as two events, one for each
    // surrogate.
    for (const QChar ch : QString::fromStdString(text)) {
      if (ch.unicode() < 0x80) {
        QTest::keyClick(widget, static_cast<char>(ch.unicode()));
      } else {  // a key the test library cannot name: send the character alone
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
      }
    }
  }

  // Null until NewWindow; only WaitUntilActive checks for that, so the other methods that use it
  // need a window made first.
  qt::Window* window_ = nullptr;
};

}  // namespace

// The Win32 driver defines the same function, so a test program links one driver source, and that
// choice sets its toolkit.
std::unique_ptr<Driver> NewDriver() { return std::make_unique<QtDriver>(); }

}  // namespace voskel::test

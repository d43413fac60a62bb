/*
 * Turns a Qt key event into the numbers the program's key handlers work with. KeyAsciiOf stands by
 * itself and yields a character. RaiseKeyDown joins VirtualKeyOf and ShiftStateOf, hands both
 * results to the handler by reference and reads the key code back to tell its caller whether the
 * key was discarded. Nothing is kept between calls.
 */
#include "platform/qt/KeyCodes.h"

#include <QKeyEvent>
#include <QString>

#include "platform/KeyCodes.h"

namespace voskel::qt {

std::optional<std::int16_t> KeyAsciiOf(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kKeyAsciiEnter;
    case Qt::Key_Tab:  // moves the focus; only reaches the box when nothing else takes it
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
      return std::nullopt;
    default:
      break;
  }
  // Only the first UTF-16 unit is passed on, and units from 0x8000 up turn negative: U+3042 gives
  // 12354, U+FF21 gives -223.
  const QString text = event.text();
  if (text.isEmpty()) return std::nullopt;
  return static_cast<std::int16_t>(text.at(0).unicode());
}

std::int16_t VirtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
    return static_cast<std::int16_t>(key);  // Qt's codes are the upper-case ASCII ones
  }
  // F5 lies four after F1, so it gives key::kF1 + 4.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
    return static_cast<std::int16_t>(key::kF1 + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_Backspace:
      return key::kBack;
    // Qt reports Shift+Tab as Backtab; both get one code, and Shift shows only in ShiftStateOf's
    // result.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return key::kTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return key::kReturn;
    case Qt::Key_Shift:
      return key::kShift;
    case Qt::Key_Control:
      return key::kControl;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
      return key::kMenu;
    case Qt::Key_Pause:
      return 0x13;
    case Qt::Key_CapsLock:
      return 0x14;
    case Qt::Key_Escape:
      return key::kEscape;
    case Qt::Key_Space:
      return key::kSpace;
    case Qt::Key_PageUp:
      return key::kPageUp;
    case Qt::Key_PageDown:
      return key::kPageDown;
    case Qt::Key_End:
      return key::kEnd;
    case Qt::Key_Home:
      return key::kHome;
    case Qt::Key_Left:
      return key::kLeft;
    case Qt::Key_Up:
      return key::kUp;
    case Qt::Key_Right:
      return key::kRight;
    case Qt::Key_Down:
      return key::kDown;
    case Qt::Key_Insert:
      return key::kInsert;
    case Qt::Key_Delete:
      return key::kDelete;
    case Qt::Key_Menu:
      return key::kApps;
    default:
      return 0;
  }
}

std::int16_t ShiftStateOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers();
  std::int16_t state = 0;
  // The bits add up: Shift pressed while Ctrl is held gives kShift from the key itself and kCtrl
  // from the modifiers.
  if (mods.testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Shift) state |= shift::kShift;
  if (mods.testFlag(Qt::ControlModifier) || event.key() == Qt::Key_Control) state |= shift::kCtrl;
  if (mods.testFlag(Qt::AltModifier) || event.key() == Qt::Key_Alt) state |= shift::kAlt;
  return state;
}

bool RaiseKeyDown(const QKeyEvent& event, const std::function<void(std::int16_t&, std::int16_t&)>& handler) {
  // With Ctrl or Alt held, Tab is no focus move and goes to the handler.
  const bool movesFocus = (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) &&
                          !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (movesFocus || !handler) return false;
  std::int16_t KeyCode = VirtualKeyOf(event);
  std::int16_t Shift = ShiftStateOf(event);
  // A handler's change to Shift goes no further; only KeyCode is looked at afterwards.
  handler(KeyCode, Shift);
  return KeyCode == 0;
}

}  // namespace voskel::qt

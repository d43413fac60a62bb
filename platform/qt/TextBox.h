#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/KeyCodes.h"

namespace voskel {

// The input-method mode of a text box: whenever the box receives the focus
// the running input method is switched on or off (InputMethodSwitch), where
// the framework allows it. Qt's input-method hints say the same (Off prefers
// Latin input) to frameworks that read them.
enum class ImeMode {
  NoControl,  // no hint
  Hiragana,   // on, full-width hiragana
  Off,        // off
};

// A single-line text box with the Change and KeyPress events and no length
// limit. It never holds a CR, LF or NUL, however the text comes in: a paste
// (Ctrl+V, the context menu, the middle button) drops the line breaks at
// its ends and turns each run of them inside into one space; a text that is
// set, dropped or committed by the input method is treated the same as a
// whole; NUL is dropped.
class TextBox : public QLineEdit {
 public:
  using KeyPressHandler = std::function<void(std::int16_t& KeyAscii)>;

  explicit TextBox(QWidget* parent = nullptr);

  std::string Text() const;
  // Runs the Change handler before it returns, when the text changes.
  void SetText(const std::string& text);

  // After every change of the text: typed, pasted, deleted or set.
  void OnChange(std::function<void()> handler);
  // For each character the box is about to receive (Enter is 13), before the
  // box acts on it. Setting KeyAscii to 0 discards the character; setting it
  // to another code makes the box receive that one instead.
  void OnKeyPress(KeyPressHandler handler);

  void SetImeMode(ImeMode mode);
  ImeMode GetImeMode() const { return imeMode_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  // What the box does with a key that the KeyPress handler let through.
  void Act(QKeyEvent* event);
  // Inserts the clipboard's text (or the selection's) as one line.
  void PasteFrom(QClipboard::Mode mode);

  std::function<void()> onChange_;
  KeyPressHandler onKeyPress_;
  ImeMode imeMode_ = ImeMode::NoControl;
};

}  // namespace voskel

#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/TextBox.h"
#include "platform/qt/ControlOf.h"

namespace voskel::qt {

// The text box (platform/TextBox.h) on a QLineEdit. A paste comes by
// Ctrl+V, the context menu or the middle button. The input-method mode is
// switched whenever the box receives the focus (InputMethodSwitch); Qt's
// input-method hints say the same (Off prefers Latin input) to frameworks
// that read them.
class TextBox : public ControlOf<QLineEdit, voskel::TextBox> {
 public:
  explicit TextBox(QWidget* parent = nullptr);

  std::string Text() const override;
  void SetText(const std::string& text) override;
  void OnChange(std::function<void()> handler) override;
  void OnKeyPress(KeyPressHandler handler) override;
  void SetImeMode(ImeMode mode) override;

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

}  // namespace voskel::qt

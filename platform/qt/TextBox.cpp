#include "platform/qt/TextBox.h"

#include <QKeyEvent>
#include <optional>
#include <utility>

#include "platform/qt/InputMethodSwitch.h"
#include "platform/qt/QtText.h"

namespace voskel {

namespace {

constexpr std::int16_t kBackspace = 8;

// The character a key press delivers, or nothing for keys that type none
// (arrows, function keys, modifiers), for Tab and for Delete, which edits
// rather than types.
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
  const QString text = event.text();
  if (text.isEmpty()) return std::nullopt;
  return static_cast<std::int16_t>(text.at(0).unicode());
}

}  // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
  // textChanged fires for typing, pasting, deleting and setText alike, and
  // only when the text really differs.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (onChange_) onChange_();
  });
}

std::string TextBox::Text() const { return FromQt(text()); }

void TextBox::SetText(const std::string& text) { setText(ToQt(text)); }

void TextBox::OnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

void TextBox::OnKeyPress(KeyPressHandler handler) { onKeyPress_ = std::move(handler); }

void TextBox::SetImeMode(ImeMode mode) {
  imeMode_ = mode;
  // Only a hint: the user can still switch the input method on and type
  // Japanese in a box whose mode is Off.
  setInputMethodHints(mode == ImeMode::Off ? Qt::ImhPreferLatin : Qt::ImhNone);
}

void TextBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (imeMode_ != ImeMode::NoControl) {
    InputMethodSwitch::Instance().Request(this, imeMode_ == ImeMode::Hiragana);
  }
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  const std::optional<std::int16_t> typed = onKeyPress_ ? KeyAsciiOf(*event) : std::nullopt;
  if (!typed) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  std::int16_t KeyAscii = *typed;
  onKeyPress_(KeyAscii);
  if (KeyAscii == *typed) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  event->accept();
  if (KeyAscii == 0) return;
  if (KeyAscii == kKeyAsciiEnter) {
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QLineEdit::keyPressEvent(&enter);
  } else if (KeyAscii == kBackspace) {
    backspace();
  } else {
    const QChar replacement(static_cast<char16_t>(KeyAscii));
    // Other control characters have no place in a single-line box.
    if (replacement.isPrint()) insert(QString(replacement));
  }
}

}  // namespace voskel

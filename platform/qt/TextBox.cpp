#include "platform/qt/TextBox.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QValidator>
#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "platform/KeyCodes.h"
#include "platform/qt/InputMethodSwitch.h"
#include "platform/qt/KeyCodes.h"
#include "platform/qt/QtText.h"

namespace voskel::qt {

namespace {

constexpr std::int16_t kKeyAsciiBackspace = 8;

bool IsLineBreak(QChar c) { return c == u'\r' || c == u'\n'; }

bool HoldsLineBreakOrNul(const QString& text) {
  for (const QChar c : text) {
    if (IsLineBreak(c) || c.isNull()) return true;
  }
  return false;
}

// text as one line: the line breaks at its ends dropped, each run of them
// inside turned into one space, NUL dropped. So a copied address with its
// newline pastes cleanly, and two lines stay two words.
QString OneLine(QString text) {
  if (!HoldsLineBreakOrNul(text)) return text;
  text.remove(QChar(u'\0'));
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && IsLineBreak(text.at(begin))) ++begin;
  while (end > begin && IsLineBreak(text.at(end - 1))) --end;
  QString line;
  line.reserve(end - begin);
  for (qsizetype i = begin; i < end; ++i) {
    const QChar c = text.at(i);
    if (!IsLineBreak(c)) {
      line += c;
    } else if (!IsLineBreak(text.at(i - 1))) {
      line += u' ';
    }
  }
  return line;
}

// The last guard: whatever reaches the text by another way (setText, a
// drop, the input method) is made one line as a whole.
class OneLineValidator final : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override {
    if (HoldsLineBreakOrNul(input)) {
      input = OneLine(input);
      pos = std::min(pos, static_cast<int>(input.size()));
    }
    return Acceptable;
  }
};

// The Paste entry of a line edit's standard context menu: named
// "edit-paste" in newer Qt, known by its (translated) text before.
QAction* PasteAction(const QMenu& menu) {
  const QString paste = QLineEdit::tr("&Paste");
  for (QAction* action : menu.actions()) {
    if (action->objectName() == u"edit-paste" || action->text().section(u'\t', 0, 0) == paste) return action;
  }
  return nullptr;
}

}  // namespace

TextBox::TextBox(QWidget* parent) : ControlOf(parent) {
  // No length limit (Qt's default stops at 32,767 characters).
  setMaxLength(std::numeric_limits<int>::max());
  setValidator(new OneLineValidator(this));
  // textChanged fires for typing, pasting, deleting and setText alike, and
  // only when the text really differs.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (onChange_) onChange_();
  });
}

std::string TextBox::Text() const { return FromQt(text()); }

// Made one line first, so that setting what the box already shows is no
// change: nothing is laid out or painted again, the caret and the input
// method's state stay as they are (Qt would do all three for the same text).
void TextBox::SetText(const std::string& text) {
  const QString line = OneLine(ToQt(text));
  if (line == this->text()) return;
  setText(line);
}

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
    Act(event);
    return;
  }
  std::int16_t KeyAscii = *typed;
  onKeyPress_(KeyAscii);
  if (KeyAscii == *typed) {
    Act(event);
    return;
  }
  event->accept();
  if (KeyAscii == 0) return;
  if (KeyAscii == kKeyAsciiEnter) {
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QLineEdit::keyPressEvent(&enter);
  } else if (KeyAscii == kKeyAsciiBackspace) {
    backspace();
  } else {
    const QChar replacement(static_cast<char16_t>(KeyAscii));
    // Other control characters have no place in a single-line box.
    if (replacement.isPrint()) insert(QString(replacement));
  }
}

void TextBox::Act(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
    event->accept();
    PasteFrom(QClipboard::Clipboard);
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
  QPointer<QMenu> menu = createStandardContextMenu();
  if (!menu) return;
  // The menu's Paste goes the same way as Ctrl+V.
  if (QAction* paste = PasteAction(*menu)) {
    disconnect(paste, &QAction::triggered, nullptr, nullptr);
    connect(paste, &QAction::triggered, this, [this] { PasteFrom(QClipboard::Clipboard); });
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
  // The middle button pastes the selection where the system has one.
  if (event->button() == Qt::MiddleButton && !isReadOnly() &&
      QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    PasteFrom(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void TextBox::PasteFrom(QClipboard::Mode mode) {
  const QString line = OneLine(QGuiApplication::clipboard()->text(mode));
  // Like Qt's own paste, nothing to paste over nothing selected is no change.
  if (line.isEmpty() && !hasSelectedText()) return;
  insert(line);
}

}  // namespace voskel::qt

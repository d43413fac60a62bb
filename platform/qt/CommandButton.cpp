#include "platform/qt/CommandButton.h"

#include <utility>

#include "platform/qt/QtText.h"

namespace voskel::qt {

CommandButton::CommandButton(QWidget* parent) : ControlOf(parent) {
  // Outside a dialog a push button takes Enter only when it is auto-default;
  // it never becomes the window's default button that way.
  setAutoDefault(true);
  setDefault(false);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (onClick_) onClick_();
  });
}

void CommandButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  // A doubled '&' shows as itself instead of marking an access key.
  setText(ToQt(caption).replace(QLatin1Char('&'), QLatin1String("&&")));
}

void CommandButton::OnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

bool CommandButton::focusNextPrevChild(bool next) {
  // Qt passes the focus on when the focused button is disabled (Add clears
  // its own text box and so disables itself). The next control would then
  // get a focus, and a GotFocus, that nobody gave it; the handler moves the
  // focus itself.
  if (!isEnabled()) return false;
  return QPushButton::focusNextPrevChild(next);
}

}  // namespace voskel::qt

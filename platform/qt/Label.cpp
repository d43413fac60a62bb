#include "platform/qt/Label.h"

#include "platform/qt/QtText.h"

namespace voskel {

Label::Label(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setFrameStyle(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setTextInteractionFlags(Qt::NoTextInteraction);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Label::SetCaption(const std::string& caption) { setText(ToQt(caption)); }

}  // namespace voskel

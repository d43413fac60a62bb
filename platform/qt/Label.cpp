/*
 * Sets up a QLabel that takes neither focus nor mouse, and converts its caption between QString
 * and std::string.
 */
#include "platform/qt/Label.h"

#include "platform/qt/QtText.h"

namespace voskel::qt {

Label::Label(QWidget* parent) : ControlOf(parent) {
  // Markup in a caption, such as "<b>", shows as typed.
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setFrameStyle(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setTextInteractionFlags(Qt::NoTextInteraction);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

std::string Label::Caption() const { return FromQt(text()); }

void Label::SetCaption(const std::string& caption) { setText(ToQt(caption)); }

void Label::SetBuddy(Control& control) { setBuddy(&WidgetOf(control)); }

}  // namespace voskel::qt

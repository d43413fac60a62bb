#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Control.h"
#include "platform/ControlRow.h"

namespace voskel {

// A single-line text box with the Change and KeyPress events and no length
// limit. It never holds a CR, LF or NUL, however the text comes in: a paste
// drops the line breaks at its ends and turns each run of them inside into
// one space; a text that is set, dropped or committed by the input method is
// treated the same as a whole; NUL is dropped.
class TextBox : public Control {
 public:
  using KeyPressHandler = std::function<void(std::int16_t& KeyAscii)>;

  virtual std::string Text() const = 0;
  // Runs the Change handler before it returns, when the text changes.
  virtual void SetText(const std::string& text) = 0;

  // After every change of the text: typed, pasted, deleted or set.
  virtual void OnChange(std::function<void()> handler) = 0;
  // For each character the box is about to receive (Enter is 13, Ctrl+Enter
  // 10), before the box acts on it. Setting KeyAscii to 0 discards the
  // character; setting it to another code makes the box receive that one.
  virtual void OnKeyPress(KeyPressHandler handler) = 0;

  virtual void SetImeMode(ImeMode mode) = 0;
};

}  // namespace voskel

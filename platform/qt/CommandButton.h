#pragma once

#include <QPushButton>
#include <functional>
#include <string>

namespace voskel {

// A push button. Enter and Space press it while it has the focus; it is
// never a window's default or cancel button and its caption carries no
// access key. A disabled button takes no focus.
class CommandButton : public QPushButton {
 public:
  explicit CommandButton(QWidget* parent = nullptr);

  void SetCaption(const std::string& caption);
  void OnClick(std::function<void()> handler);

 protected:
  bool focusNextPrevChild(bool next) override;

 private:
  std::function<void()> onClick_;
};

}  // namespace voskel

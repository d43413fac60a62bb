/*
 * Declares a Qt push button that reports its clicks to a single handler, which a later OnClick
 * replaces.
 */
#pragma once

#include <QPushButton>
#include <functional>
#include <string>

#include "platform/CommandButton.h"
#include "platform/qt/ControlOf.h"

namespace voskel::qt {

// The push button (platform/CommandButton.h) on a QPushButton.
class CommandButton : public ControlOf<QPushButton, voskel::CommandButton> {
 public:
  explicit CommandButton(QWidget* parent = nullptr);

  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override;
  void OnClick(std::function<void()> handler) override;

 protected:
  bool focusNextPrevChild(bool next) override;

 private:
  // Kept as given, because the widget's own text has each '&' doubled: "A&B" becomes "A&&B" there.
  std::string caption_;
  std::function<void()> onClick_;
};

}  // namespace voskel::qt

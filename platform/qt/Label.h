#pragma once

#include <QLabel>
#include <string>

namespace voskel {

// A caption drawn from its top-left corner, left-aligned, without a border.
// No focus, no events: mouse clicks go through to what lies behind.
class Label : public QLabel {
 public:
  explicit Label(QWidget* parent = nullptr);
  void SetCaption(const std::string& caption);
};

}  // namespace voskel

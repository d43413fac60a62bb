#pragma once

#include <QFrame>

namespace voskel {

// A border around a group of controls, drawn without a title. No focus, no
// events.
class Frame : public QFrame {
 public:
  explicit Frame(QWidget* parent = nullptr);
};

}  // namespace voskel

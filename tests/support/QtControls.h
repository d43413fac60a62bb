#pragma once

#include <QAbstractItemView>
#include <QWidget>

#include "platform/Control.h"
#include "platform/qt/ControlOf.h"

namespace voskel::test {

// The Qt widget that draws a control, for the checks only Qt can make
// (places, focus policy, accessibility).
inline QWidget* Widget(Control* control) { return &qt::WidgetOf(*control); }
inline QAbstractItemView* View(Control* control) { return &dynamic_cast<QAbstractItemView&>(*control); }

}  // namespace voskel::test

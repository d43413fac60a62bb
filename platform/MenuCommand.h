#pragma once

#include <functional>
#include <string>

namespace voskel {

// One command of a context menu: its caption, the keys that run it too
// (shown beside the caption, e.g. "Ctrl+Z"; "" for none), whether it can
// run now, and what it does. An empty caption is a separator.
struct MenuCommand {
  std::string caption;
  std::string keys;
  std::function<bool()> enabled;
  std::function<void()> run;
};

}  // namespace voskel

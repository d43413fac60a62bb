/*
 * Filters an argument list down to what Qt will not consume. Three tables say how an option
 * carries its value: in the next argument, not at all, or after an equals sign. One pass strips
 * one or two leading dashes from each argument, looks the bare name up in the tables and copies
 * what matches none of them, in the original order.
 */
#include "platform/qt/ToolkitOptions.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace voskel::qt {

namespace {

// Qt's options that take the next argument as their value (QGuiApplication,
// QApplication and the xcb platform's).
constexpr std::array<std::string_view, 16> kWithValue = {"platform",
                                                         "platformpluginpath",
                                                         "platformtheme",
                                                         "plugin",
                                                         "qwindowgeometry",
                                                         "qwindowicon",
                                                         "qwindowtitle",
                                                         "geometry",
                                                         "title",
                                                         "icon",
                                                         "session",
                                                         "style",
                                                         "stylesheet",
                                                         "display",
                                                         "name",
                                                         "visual"};
// Qt's options that stand alone.
constexpr std::array<std::string_view, 6> kAlone = {"reverse", "widgetcount", "testability",
                                                    "nograb",  "dograb",      "sync"};
// Qt's options that carry their value after '='.
constexpr std::array<std::string_view, 3> kWithEquals = {"style=", "stylesheet=", "qmljsdebugger="};

bool Holds(const auto& names, std::string_view name) { return std::ranges::find(names, name) != names.end(); }

}  // namespace

// For example app, -platform, xcb, --reverse, -style=x, a.txt comes back as app, a.txt.
std::vector<std::string> WithoutToolkitOptions(const std::vector<std::string>& arguments) {
  std::vector<std::string> kept;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--") {  // the rest are files
      // The marker is copied too, so a file after it named -reverse survives and later parsing
      // still sees where the options end.
      kept.insert(kept.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i), arguments.end());
      break;
    }
    std::string_view name = argument;
    if (name.starts_with("--"))
      name.remove_prefix(2);
    else if (name.starts_with('-'))
      name.remove_prefix(1);
    else {
      kept.push_back(argument);
      continue;
    }
    // An option in last place has no value to take: it fails this test, matches neither of the
    // other tables, and is kept.
    if (Holds(kWithValue, name) && i + 1 < arguments.size()) {
      ++i;  // and its value
    } else if (!Holds(kAlone, name) && std::ranges::none_of(kWithEquals, [name](std::string_view p) {
                 return name.starts_with(p);
               })) {
      // Also reached by a lone dash, whose name is empty.
      kept.push_back(argument);
    }
  }
  return kept;
}

}  // namespace voskel::qt

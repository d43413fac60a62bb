#pragma once

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

namespace voskel::qt {

// The platform to ask Qt for, or "" to leave Qt its own choice: X11 (through
// XWayland) when no platform is named, an X display is there and none of
// the plugin folders holds Qt's wayland plugin, which a Wayland session
// would otherwise ask for in vain.
std::string FallbackPlatform(bool platformNamed, bool hasX11Display,
                             const std::vector<std::string>& pluginFolders);

// The application, on the fallback platform where there is one, in the
// Japanese user-interface font (UseJapaneseUiFont). When no
// platform plugin can be started, Qt would abort: the program says so in one
// line on standard error and ends with status 2 instead, as without any
// display, with the toolkit's reasons. What the toolkit says while it
// starts is held back until then, and passed on when the start succeeds.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

}  // namespace voskel::qt

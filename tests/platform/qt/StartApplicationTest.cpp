#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/StartApplication.h"
#include "tests/support/TempFolder.h"

namespace voskel::test {
namespace {

namespace fs = std::filesystem;
using qt::FallbackPlatform;
using qt::StartApplication;

struct FallbackCase {
  std::string label;
  bool platformNamed;
  bool hasX11Display;
  std::vector<std::string> plugins;  // in the second plugin folder's platforms/
  std::string platform;
};

class FallbackPlatformTest : public ::testing::TestWithParam<FallbackCase> {};

// Only the platform plugins Debian installs without qt6-wayland, or with it.
TEST_P(FallbackPlatformTest, IsX11OnlyWhereTheWaylandPluginIsMissing) {
  const FallbackCase& c = GetParam();
  TempFolder first;
  TempFolder second;
  fs::create_directories(second.Path() / "platforms");
  for (const std::string& plugin : c.plugins) WriteBytes(second.Path() / "platforms" / plugin, "");
  EXPECT_EQ(FallbackPlatform(c.platformNamed, c.hasX11Display, {first.Str(), second.Str()}), c.platform);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FallbackPlatformTest,
    ::testing::Values(FallbackCase{"NoWaylandPlugin", false, true, {"libqxcb.so", "libqoffscreen.so"}, "xcb"},
                      FallbackCase{
                          "WaylandPluginThere", false, true, {"libqxcb.so", "libqwayland-generic.so"}, ""},
                      FallbackCase{"PlatformNamed", true, true, {"libqxcb.so"}, ""},
                      FallbackCase{"NoX11Display", false, false, {"libqxcb.so"}, ""}),
    [](const auto& info) { return info.param.label; });

// The application's font is a proportional one that has Japanese: Latin
// text in it is not set in a typewriter face, Japanese text not in a
// fallback.
TEST(StartApplicationTest, UsesAProportionalJapaneseFont) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "voskel";
  static char* argv[] = {name, nullptr};
  const std::unique_ptr<QApplication> application = StartApplication(argc, argv);
  const QFont font = QApplication::font();
  const QString family = QFontInfo(font).family();
  EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese))
      << family.toStdString();
  const QFontMetrics metrics(font);
  EXPECT_LT(metrics.horizontalAdvance(QLatin1Char('i')), metrics.horizontalAdvance(QLatin1Char('W')))
      << family.toStdString();
}

}  // namespace
}  // namespace voskel::test

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/qt/StartApplication.h"
#include "tests/support/TempFolder.h"

namespace voskel::test {
namespace {

namespace fs = std::filesystem;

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

}  // namespace
}  // namespace voskel::test

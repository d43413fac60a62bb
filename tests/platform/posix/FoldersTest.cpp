/*
 * Looks for the nearest folder that can be opened, starting from paths in a temporary tree.
 * Nearest joins the two functions under test: FolderAndAncestors lists the candidates and
 * FirstOpenableFolder picks one. The last test calls the second function directly with lists of
 * its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Folders.h"
#include "tests/support/TempFolder.h"

namespace voskel::test {
namespace {

namespace fs = std::filesystem;

std::string Nearest(const std::string& folder) {
  const std::vector<std::string> candidates = FolderAndAncestors(folder);
  return FirstOpenableFolder(candidates);
}

struct NearestCase {
  std::string label;
  std::string folder;        // relative to the tree unless absolute
  std::string removedFirst;  // relative to the tree
  std::string nearest;       // relative to the tree unless absolute
};

class NearestOpenableFolderTest : public ::testing::TestWithParam<NearestCase> {};

TEST_P(NearestOpenableFolderTest, WalksUpToAFolderThatOpens) {
  const NearestCase& c = GetParam();
  TempFolder tree;
  fs::create_directories(tree / "a/b/c");
  WriteBytes(tree / "file.txt", "x");
  // Removing "a/b" takes "a/b/c" with it, so a search from "a/b/c" has to climb two levels to "a".
  if (!c.removedFirst.empty()) fs::remove_all(tree / c.removedFirst);
  // Places a case's path in the tree: "" is the tree itself, "a/b" lies below it, and
  // "/voskel-no-such/x/y" stays as it is.
  const auto inTree = [&](const std::string& path) {
    if (path.starts_with('/')) return path;
    return path.empty() ? tree.Str() : tree / path;
  };
  EXPECT_EQ(Nearest(inTree(c.folder)), inTree(c.nearest));
}

INSTANTIATE_TEST_SUITE_P(Cases, NearestOpenableFolderTest,
                         ::testing::Values(NearestCase{"Opens", "a/b", "", "a/b"},
                                           NearestCase{"TrailingSlash", "a/b/", "", "a/b"},
                                           NearestCase{"ChainRemovedBelowA", "a/b/c", "a/b", "a"},
                                           NearestCase{"AFile", "file.txt", "", ""},
                                           NearestCase{"NothingOfItExists", "/voskel-no-such/x/y", "", "/"}),
                         [](const auto& info) { return info.param.label; });

TEST(FirstOpenableFolderTest, SkipsEmptyAndMissingCandidatesAndEndsAtTheRoot) {
  TempFolder tree;
  const std::vector<std::string> some{"", tree / "missing", tree.Str()};
  EXPECT_EQ(FirstOpenableFolder(some), tree.Str());
  // No candidate here opens, and "/" is not in the list, so the root is the function's own
  // fallback. The Windows path is just another name that does not exist.
  const std::vector<std::string> none{"", tree / "missing", "c:\\windows\\web\\wallpaper"};
  EXPECT_EQ(FirstOpenableFolder(none), "/");
}

}  // namespace
}  // namespace voskel::test

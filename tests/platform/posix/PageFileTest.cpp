/*
 * Writes pages to temporary folders through the real PageFile and checks what is on disk
 * afterwards: the page's bytes, the names in the folder, and the owner, mode, ACL and attributes.
 * Most tests go through WritePageFile, often by way of WriteFailure, which turns a thrown Failure
 * into a value; some drive PageFile directly or wrap it to fail on a given line. A failed write
 * must leave the earlier page and no temporary file. Tests that change ownership need root and are
 * skipped without it, and those that change the umask or effective user put it back before
 * checking results.
 */
#include <acl/libacl.h>
#include <gtest/gtest.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "page/WritePage.h"
#include "platform/Failure.h"
#include "platform/PageFile.h"
#include "platform/posix/LinkFollowing.h"
#include "tests/page/PageFixtures.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/TempFolder.h"

namespace voskel::test {
namespace {

namespace fs = std::filesystem;

// The real page file, failing on the chosen line as a full disk would.
class FailingPageFile final : public TextOutput {
 public:
  // Lines are counted from 1, as written_ is raised before it is compared.
  explicit FailingPageFile(int failingLine) : failingLine_(failingLine) {}
  void Open(const std::string& path) override { file_.Open(path); }
  void WriteLine(std::string_view line) override {
    // Thrown before the line is passed on, so the real file holds just the lines before it and is
    // still open.
    if (++written_ == failingLine_) throw Failure(FailureNumber::DiskFull, "disk full");
    file_.WriteLine(line);
  }
  void Close() override { file_.Close(); }

 private:
  // After a failed line nobody calls Close, so removing the unfinished output is left to this
  // member's destruction.
  PageFile file_;
  int failingLine_;
  int written_ = 0;
};

// Writes the three-link page to folder/name, expecting a failure.
std::optional<Failure> WriteFailure(const std::string& folder, const std::string& name) {
  LinkList links;
  FillThreeLinks(links);
  RecordingMessageBox messages;
  // Only Failure is turned into a value. Any other exception goes on to the test framework and
  // fails the test.
  try {
    WritePageFile(links, folder, name, messages);
  } catch (const Failure& failure) {
    return failure;
  }
  return std::nullopt;
}

struct FailureCase {
  std::string label;
  // Prepares the temporary folder and returns the output folder to use.
  std::function<std::string(const TempFolder&)> setUp;
  // Without the extension: "p" is written as p.html.
  std::string pageName;
  int number;
  // The complete list, so a leftover temporary file shows up as an extra name.
  std::set<std::string> namesAfter;  // in the temporary folder
  bool namesTheFolder = false;       // worded as the folder list words 76
};

class PageFileFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(PageFileFailureTest, FailsWithItsNumberAndLeavesNoTemporaryFile) {
  const FailureCase& c = GetParam();
  TempFolder folder;
  const std::string outputFolder = c.setUp(folder);

  const std::optional<Failure> failure = WriteFailure(outputFolder, c.pageName);

  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->Number(), c.number) << failure->Message();
  EXPECT_FALSE(failure->Description().empty());
  EXPECT_EQ(NamesIn(folder.Path()), c.namesAfter);
  if (c.namesTheFolder) {
    // Compares the whole description, so the folder must be named just as it was passed in.
    EXPECT_EQ(failure->Description(), "パスが見つかりません: " + outputFolder);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageFileFailureTest,
    ::testing::Values(
        FailureCase{"MissingFolder", [](const TempFolder& t) { return t / "missing"; }, "p", 76, {}, true},
        FailureCase{"FolderIsAFile",
                    [](const TempFolder& t) {
                      // The folder's path exists but is a file, which has to give the same 76 as a
                      // missing folder.
                      WriteBytes(t / "file", "x");
                      return t / "file";
                    },
                    "p",
                    76,
                    {"file"},
                    true},
        FailureCase{"PageNameIsAFolder",
                    [](const TempFolder& t) {
                      // The folder takes the very name the page would get, so the output folder is
                      // fine and the page cannot be put in place.
                      fs::create_directory(t / "p.html");
                      return t.Str();
                    },
                    "p",
                    75,
                    {"p.html"}},
        FailureCase{
            "NameTooLong", [](const TempFolder& t) { return t.Str(); }, std::string(300, 'n'), 52, {}},
        // The system would stop at the NUL and replace keep.txt.
        FailureCase{"NulInTheName",
                    [](const TempFolder& t) {
                      // The page name below is given with its length, 10: eight characters of
                      // "keep.txt", the NUL and "x". Without the length the string would end at
                      // the NUL and the case would test nothing.
                      WriteBytes(t / "keep.txt", "kept");
                      return t.Str();
                    },
                    std::string("keep.txt\0x", 10),
                    52,
                    {"keep.txt"}}),
    [](const auto& info) { return info.param.label; });

// The parameter is the number of the line that fails.
class PageFileInterruptedTest : public ::testing::TestWithParam<int> {};

TEST_P(PageFileInterruptedTest, EarlierPageKeepsItsBytes) {
  TempFolder folder;
  const std::string earlier = "<HTML>earlier page\r\n" + std::string(5000, 'x');
  WriteBytes(folder / "desk.html", earlier);
  LinkList links;
  FillNumberedLinks(links, 35);
  RecordingMessageBox messages;
  {
    // The inner block destroys the output before the folder is examined, so cleaning up in the
    // destructor counts.
    FailingPageFile output(GetParam());
    EXPECT_THROW(WritePage(links, folder.Str(), "desk", messages, output), Failure);
  }
  EXPECT_EQ(ReadBytes(folder / "desk.html"), earlier);
  EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"desk.html"});
}

// The first line, half way, the last line of a 35-link page.
INSTANTIATE_TEST_SUITE_P(FailingLine, PageFileInterruptedTest, ::testing::Values(1, 150, 298));

TEST(PageFileTest, FailureWhenReplacingRemovesTheTemporaryFile) {
  TempFolder folder;
  PageFile page;
  page.Open(folder / "desk.html");
  page.WriteLine("line");
  // Made between Open and Close, so that opening succeeds and the replacement is what fails: a
  // file cannot be renamed over a folder.
  fs::create_directory(folder / "desk.html");  // appeared meanwhile

  try {
    page.Close();
    // Close has to throw; reaching this line fails the test without hiding the checks below.
    ADD_FAILURE() << "Close succeeded";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.Number(), 75);
  }
  // page is still alive here, so the temporary file was removed by the failing Close and not by
  // the destructor.
  EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"desk.html"});
}

TEST(PageFileTest, LongerEarlierPageIsReplacedCompletely) {
  TempFolder folder;
  // Far longer than the new page, so text written over it in place without truncation would leave
  // a tail of "o".
  WriteBytes(folder / "desk.html", std::string(100000, 'o'));
  LinkList links;
  FillThreeLinks(links);
  RecordingMessageBox messages;

  ASSERT_TRUE(WritePageFile(links, folder.Str(), "desk", messages));

  EXPECT_EQ(ReadBytes(folder / "desk.html"), ThreeLinksPage());
  EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"desk.html"});
}

struct LinkCase {
  std::string label;
  bool absolute;
  // When false the link dangles, and writing the page has to create the file it points to.
  bool targetExists;
};

class PageFileSymlinkTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(PageFileSymlinkTest, LinkStaysAndItsTargetGetsThePage) {
  TempFolder folder;
  fs::create_directory(folder / "real");
  // A relative target is resolved from the folder that holds the link, not from the working
  // directory.
  const fs::path target = GetParam().absolute ? fs::path(folder / "real/page.html") : "real/page.html";
  if (GetParam().targetExists) WriteBytes(folder / "real/page.html", std::string(9000, 'o'));
  fs::create_symlink(target, folder / "desk.html");
  LinkList links;
  FillThreeLinks(links);
  RecordingMessageBox messages;

  ASSERT_TRUE(WritePageFile(links, folder.Str(), "desk", messages));

  // Renaming a finished file onto desk.html itself would have replaced the link, so the page must
  // go to the link's target.
  EXPECT_TRUE(fs::is_symlink(folder / "desk.html"));
  EXPECT_EQ(fs::read_symlink(folder / "desk.html"), target);
  EXPECT_EQ(ReadBytes(folder / "real/page.html"), ThreeLinksPage());
  EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"desk.html", "real"}));
  // The target's folder is checked as well, as a temporary file could have been left beside the
  // target.
  EXPECT_EQ(NamesIn(folder / "real"), std::set<std::string>{"page.html"});
}

INSTANTIATE_TEST_SUITE_P(Links, PageFileSymlinkTest,
                         ::testing::Values(LinkCase{"Relative", false, true},
                                           LinkCase{"Absolute", true, true},
                                           LinkCase{"Dangling", false, false}),
                         [](const auto& info) { return info.param.label; });

// The kernel's protected-symlinks rule, as the page file applies it to
// every link on the way to the page.
struct FollowCase {
  std::string label;
  // Permission and sticky bits only; the test adds the file type.
  mode_t folderMode;
  uid_t folderOwner;
  uid_t linkOwner;
  uid_t follower;
  bool follows;
};

class LinkFollowingTest : public ::testing::TestWithParam<FollowCase> {};

TEST_P(LinkFollowingTest, AsTheKernelWould) {
  const FollowCase& c = GetParam();
  // The status records are filled in by hand, so the rule can be checked for any combination of
  // owners without root or real links.
  struct stat folder {};
  folder.st_mode = S_IFDIR | c.folderMode;
  folder.st_uid = c.folderOwner;
  struct stat link {};
  link.st_mode = S_IFLNK | 0777;
  link.st_uid = c.linkOwner;
  EXPECT_EQ(MayFollowLink(link, folder, c.follower), c.follows);
}

// A link is refused only when the folder is both sticky and writable by all and the link belongs
// neither to the follower nor to the folder's owner. With mode 01777 and folder owner 0, a link of
// user 1001 is refused to user 1000, while a link of user 0 is followed. Root gets no exception.
INSTANTIATE_TEST_SUITE_P(
    Links, LinkFollowingTest,
    ::testing::Values(FollowCase{"StrangersLinkInAPlainFolder", 0755, 1000, 1001, 1000, true},
                      FollowCase{"StrangersLinkInAnOpenFolder", 0777, 0, 1001, 1000, true},
                      FollowCase{"StrangersLinkInAStickyFolder", 01755, 0, 1001, 1000, true},
                      FollowCase{"OwnLinkInStickyOpenFolder", 01777, 0, 1000, 1000, true},
                      FollowCase{"FolderOwnersLinkInStickyOpenFolder", 01777, 0, 0, 1000, true},
                      FollowCase{"StrangersLinkInStickyOpenFolder", 01777, 0, 1001, 1000, false},
                      FollowCase{"StrangersLinkFollowedByRoot", 01777, 0, 1001, 0, false}),
    [](const auto& info) { return info.param.label; });

// A link another user planted in a sticky world-writable folder does not
// make root replace the file it points to.
TEST(PageFileTest, StrangersLinkInASharedFolderIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the link another owner";
  TempFolder folder;
  // Sticky and writable by all: one of the two alone would let the link be followed.
  ASSERT_EQ(::chmod(folder.Str().c_str(), 01777), 0);
  WriteBytes(folder / "secret", "root's own");
  fs::create_symlink(folder / "secret", folder / "desk.html");
  // lchown changes the link itself; chown would follow it and give away the file it points to.
  ASSERT_EQ(::lchown((folder / "desk.html").c_str(), 12345, 12345), 0);

  const std::optional<Failure> failure = WriteFailure(folder.Str(), "desk");

  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->Number(), 75);
  // The file behind the link is checked too, since a write through the link would leave desk.html
  // looking untouched.
  EXPECT_EQ(ReadBytes(folder / "secret"), "root's own");
  EXPECT_TRUE(fs::is_symlink(folder / "desk.html"));
  EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"desk.html", "secret"}));
}

// Root rewriting a user's page leaves it the user's, with its access-control
// list and extended attributes.
TEST(PageFileTest, ReplacedPageKeepsOwnerGroupAclAndAttributes) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the page away";
  constexpr uid_t kUser = 12345;
  constexpr gid_t kGroup = 23456;
  TempFolder folder;
  const std::string path = folder / "desk.html";
  WriteBytes(path, "earlier");
  // Some file systems refuse user attributes. The result is kept so that the check below is made
  // only where the attribute was really set. The 4 is the length of "mine" without its NUL.
  const bool attributes = ::setxattr(path.c_str(), "user.origin", "mine", 4, 0) == 0;
  // An entry for a named user, here 4242, requires a mask entry, hence "m::r--".
  const acl_t acl = acl_from_text("u::rw-,u:4242:r--,g::r--,m::r--,o::r--");
  ASSERT_NE(acl, nullptr);
  // As with the attribute, a file system without ACLs skips the later comparison and does not fail
  // the test.
  const bool acls = acl_set_file(path.c_str(), ACL_TYPE_ACCESS, acl) == 0;
  acl_free(acl);
  ASSERT_EQ(::chown(path.c_str(), kUser, kGroup), 0);

  ASSERT_FALSE(WriteFailure(folder.Str(), "desk").has_value());

  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, kUser);
  EXPECT_EQ(status.st_gid, kGroup);
  EXPECT_EQ(ReadBytes(path), ThreeLinksPage());
  if (attributes) {
    // Zeroed and longer than the four bytes read, so the value ends in a NUL when it is made into
    // a string.
    char value[16] = {};
    EXPECT_EQ(::getxattr(path.c_str(), "user.origin", value, sizeof value), 4);
    EXPECT_EQ(std::string(value), "mine");
  }
  if (acls) {
    const acl_t kept = acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
    ASSERT_NE(kept, nullptr);
    // The abbreviated form with commas matches the text the list was made from, so the two compare
    // as strings. The library allocates the text, and acl_free releases it.
    char* text = acl_to_any_text(kept, nullptr, ',', TEXT_ABBREVIATE);
    EXPECT_EQ(std::string(text), "u::rw-,u:4242:r--,g::r--,m::r--,o::r--");
    acl_free(text);
    acl_free(kept);
  }
}

// A page with another hard link is refused: replacing it would leave the
// old text under the other name.
TEST(PageFileTest, HardLinkedPageIsRefused) {
  TempFolder folder;
  WriteBytes(folder / "desk.html", "earlier");
  fs::create_hard_link(folder / "desk.html", folder / "other.html");

  const std::optional<Failure> failure = WriteFailure(folder.Str(), "desk");

  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->Number(), 75);
  EXPECT_EQ(ReadBytes(folder / "desk.html"), "earlier");
  EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"desk.html", "other.html"}));
}

struct ModeCase {
  // Empty when there is no page yet.
  std::optional<mode_t> earlier;
  mode_t umask;
  mode_t expected;
};

class PageFileModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(PageFileModeTest, PermissionBits) {
  const ModeCase c = GetParam();
  TempFolder folder;
  const std::string path = folder / "desk.html";
  if (c.earlier) {
    WriteBytes(path, "earlier");
    // chmod is not subject to the umask, so the earlier page has exactly this mode.
    ASSERT_EQ(::chmod(path.c_str(), *c.earlier), 0);
  }
  // The umask belongs to the whole process. It is changed after the earlier page is made and
  // restored before the first assertion, so a failed one cannot leave it set for later tests.
  const mode_t saved = ::umask(c.umask);
  LinkList links;
  FillThreeLinks(links);
  RecordingMessageBox messages;
  const bool written = WritePageFile(links, folder.Str(), "desk", messages);
  ::umask(saved);

  ASSERT_TRUE(written);
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  // The mask 07777 keeps the set-ID and sticky bits in the comparison; 0777 would hide them.
  EXPECT_EQ(status.st_mode & 07777, c.expected);
}

// A new page gets 0666 less the umask: 022 gives 0644 and 027 gives 0640. An existing page keeps
// its own bits whatever the umask, so 0604 stays 0604 under 077, but 04755 loses its leading 4 and
// becomes 0755.
INSTANTIATE_TEST_SUITE_P(Modes, PageFileModeTest,
                         ::testing::Values(ModeCase{0640, 022, 0640}, ModeCase{0604, 077, 0604},
                                           ModeCase{std::nullopt, 022, 0644},
                                           ModeCase{std::nullopt, 027, 0640},
                                           // Never set-user-ID, set-group-ID or sticky.
                                           ModeCase{04755, 022, 0755}, ModeCase{02750, 022, 0750},
                                           ModeCase{01644, 022, 0644}, ModeCase{07777, 0, 0777}));

// Who tries to replace the page: its owner, another user, or root.
enum class Writer { Owner, OtherUser, Root };

struct ReplaceCase {
  std::string label;
  mode_t mode;
  Writer writer;
  bool replaced;  // or refused with 75
};

class PageFileReadOnlyTest : public ::testing::TestWithParam<ReplaceCase> {};

// A page is replaced only by a user who could open it for writing, as the
// classic output would; root can.
TEST_P(PageFileReadOnlyTest, ReplacesOnlyWhatTheUserCouldWrite) {
  const ReplaceCase& c = GetParam();
  constexpr uid_t kNobody = 65534;
  const bool root = ::geteuid() == 0;
  if (c.writer == Writer::Root && !root) GTEST_SKIP() << "needs root";
  // Without root the test's own user owns every page it makes, so only the Owner cases can run.
  if (c.writer == Writer::OtherUser && !root) GTEST_SKIP() << "needs root to own the page";
  TempFolder folder;
  const std::string path = folder / "desk.html";
  WriteBytes(path, "earlier");
  ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
  // As root, the plain user is nobody, in a folder everyone may write.
  const bool asNobody = root && c.writer != Writer::Root;
  if (asNobody) {
    // With the folder open to all, creating and renaming files in it succeeds, so a refusal can
    // come only from the page's own permissions.
    ASSERT_EQ(::chmod(folder.Str().c_str(), 0777), 0);
    if (c.writer == Writer::Owner) {
      // The group argument -1 leaves the group unchanged.
      ASSERT_EQ(::chown(path.c_str(), kNobody, static_cast<gid_t>(-1)), 0);
    }
    // Only the effective user changes, so the process can return to root later. The chmod and
    // chown above must come first, as nobody would not be allowed to make them.
    ASSERT_EQ(::seteuid(kNobody), 0);
  }
  LinkList links;
  FillThreeLinks(links);
  RecordingMessageBox messages;
  std::optional<Failure> failure;
  // The failure is stored and not checked here, so that the effective user is restored before any
  // assertion can leave the test.
  try {
    WritePageFile(links, folder.Str(), "desk", messages);
  } catch (const Failure& f) {
    failure = f;
  }
  if (asNobody) {
    ASSERT_EQ(::seteuid(0), 0);
  }

  if (c.replaced) {
    // The streamed message is evaluated only when the expectation fails, which is when failure
    // holds a value.
    EXPECT_FALSE(failure.has_value()) << failure->Message();
    EXPECT_EQ(ReadBytes(path), ThreeLinksPage());
  } else {
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->Number(), 75);
    EXPECT_FALSE(failure->Description().empty());
    EXPECT_EQ(ReadBytes(path), "earlier");
  }
  EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"desk.html"});
}

// A 0444 page is refused to its owner even though the folder would permit the rename, while root
// may replace it because permission bits do not stop root from writing.
INSTANTIATE_TEST_SUITE_P(Writers, PageFileReadOnlyTest,
                         ::testing::Values(ReplaceCase{"WritableByItsOwner", 0644, Writer::Owner, true},
                                           ReplaceCase{"ReadOnlyForItsOwner", 0444, Writer::Owner, false},
                                           ReplaceCase{"AnotherUsersPage", 0644, Writer::OtherUser, false},
                                           ReplaceCase{"WritableByAll", 0666, Writer::OtherUser, true},
                                           ReplaceCase{"ReadOnlyForRoot", 0444, Writer::Root, true}),
                         [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace voskel::test

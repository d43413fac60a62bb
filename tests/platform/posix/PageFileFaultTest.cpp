// Every step by which the page file changes the disk, made to fail as a full
// disk, a broken device, a refusal or an interruption would, through the
// Generate command as the user meets it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "page/Generate.h"
#include "platform/PageFile.h"
#include "platform/posix/SystemCalls.h"
#include "platform/posix/SystemFailure.h"
#include "tests/page/PageFixtures.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/TempFolder.h"

namespace voskel::test {
namespace {

enum class Step {
  OpenAnonymous,  // open(O_TMPFILE)
  MakeNamed,      // mkostemp, where there are no anonymous files
  Write,
  Fchmod,
  Fsync,
  Close,
  Link,  // linkat, naming the anonymous file
  Rename,
  OpenFolder,
  FsyncFolder,
};

// The nth call of a step fails with error.
struct Fault {
  Step step;
  int error;
  int nth = 1;
};

// The real calls, but for the faults.
class FaultyCalls final : public SystemCalls {
 public:
  explicit FaultyCalls(std::vector<Fault> faults) : faults_(std::move(faults)) {}

  int Open(const char* path, int flags, mode_t mode) override {
    const bool anonymous = (flags & O_TMPFILE) == O_TMPFILE;
    if (Fails(anonymous ? Step::OpenAnonymous : Step::OpenFolder)) return -1;
    const int fd = SystemCalls::Open(path, flags, mode);
    if (!anonymous) folder_ = fd;
    return fd;
  }
  int Mkostemp(char* pattern, int flags) override {
    return Fails(Step::MakeNamed) ? -1 : SystemCalls::Mkostemp(pattern, flags);
  }
  ssize_t Write(int fd, const void* data, std::size_t size) override {
    return Fails(Step::Write) ? -1 : SystemCalls::Write(fd, data, size);
  }
  int Fchmod(int fd, mode_t mode) override {
    return Fails(Step::Fchmod) ? -1 : SystemCalls::Fchmod(fd, mode);
  }
  int Fsync(int fd) override {
    return Fails(fd == folder_ ? Step::FsyncFolder : Step::Fsync) ? -1 : SystemCalls::Fsync(fd);
  }
  int Close(int fd) override {
    // A failed close has closed the file all the same.
    const int closed = SystemCalls::Close(fd);
    if (fd == folder_) {
      folder_ = -1;
      return closed;
    }
    return Fails(Step::Close) ? -1 : closed;
  }
  int Linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) override {
    return Fails(Step::Link) ? -1 : SystemCalls::Linkat(fromFolder, from, toFolder, to, flags);
  }
  int Rename(const char* from, const char* to) override {
    return Fails(Step::Rename) ? -1 : SystemCalls::Rename(from, to);
  }

  int Calls(Step step) const { return calls_.count(step) ? calls_.at(step) : 0; }

 private:
  bool Fails(Step step) {
    const int call = ++calls_[step];
    for (const Fault& fault : faults_) {
      if (fault.step == step && fault.nth == call) {
        errno = fault.error;
        return true;
      }
    }
    return false;
  }

  std::vector<Fault> faults_;
  std::map<Step, int> calls_;
  int folder_ = -1;
};

enum class Outcome {
  Replaced,     // the completion message, the new page
  Kept,         // the failure message, the earlier page byte for byte
  Unconfirmed,  // the failure message and a line saying the new page is in place
};

struct FaultCase {
  std::string label;
  std::vector<Fault> faults;
  Outcome outcome;
  int error = 0;  // of the message, for Kept and Unconfirmed
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.label; }

const std::string kEarlier = "<HTML>earlier page\r\n" + std::string(5000, 'o');

// 35 long links: more than one write.
void FillLongLinks(LinkList& links) {
  for (int i = 0; i < 35; ++i) links.Append(std::string(2000, 'a' + i % 26), "p" + std::to_string(i));
}

bool HasAnonymousFiles(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool linkable = ::access(("/proc/self/fd/" + std::to_string(fd)).c_str(), F_OK) == 0;
  ::close(fd);
  return linkable;
}

// Only naming an anonymous file needs them; elsewhere the named temporary
// file goes through the same steps.
bool NeedsAnonymousFiles(const FaultCase& c) {
  for (const Fault& fault : c.faults) {
    if (fault.step == Step::Link) return true;
  }
  return false;
}

class PageFileFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(PageFileFaultTest, KeepsTheEarlierPageOrTellsWhatHappened) {
  const FaultCase& c = GetParam();
  TempFolder folder;
  if (NeedsAnonymousFiles(c) && !HasAnonymousFiles(folder.Str())) GTEST_SKIP() << "no O_TMPFILE here";
  LinkList links;
  FillLongLinks(links);
  TempFolder reference;
  RecordingMessageBox referenceMessages;
  ASSERT_TRUE(WritePageFile(links, reference.Str(), "desk", referenceMessages));
  const std::string newPage = ReadBytes(reference / "desk.html");
  ASSERT_GT(newPage.size(), 64u * 1024);  // written in two parts
  WriteBytes(folder / "desk.html", kEarlier);

  FaultyCalls calls(c.faults);
  RecordingMessageBox messages;
  {
    PageFile page(calls);
    Generate(links, folder.Str(), "desk", messages, page);
  }

  ASSERT_EQ(messages.shown.size(), 1u);
  const RecordingMessageBox::Shown& shown = messages.shown.front();
  const std::string failure = SystemFailure(c.error).Message();
  switch (c.outcome) {
    case Outcome::Replaced:
      EXPECT_EQ(shown.text, "desk.htmlを生成しました");
      EXPECT_TRUE(ReadBytes(folder / "desk.html") == newPage) << "not the new page";
      break;
    case Outcome::Kept:
      EXPECT_EQ(shown.text, failure);
      EXPECT_EQ(shown.title, std::nullopt);
      EXPECT_TRUE(ReadBytes(folder / "desk.html") == kEarlier) << "not the earlier page";
      break;
    case Outcome::Unconfirmed:
      EXPECT_EQ(shown.text,
                failure + "\n新しいページは出力されましたが、ディスクへの書き込みを確認できませんでした。");
      EXPECT_EQ(shown.style, MessageStyle::OkOnly);
      EXPECT_EQ(shown.title, std::nullopt);
      EXPECT_TRUE(ReadBytes(folder / "desk.html") == newPage) << "not the new page";
      break;
  }
  EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"desk.html"});
}

constexpr Fault kNoAnonymousFiles{Step::OpenAnonymous, EOPNOTSUPP};

INSTANTIATE_TEST_SUITE_P(
    Steps, PageFileFaultTest,
    ::testing::Values(
        FaultCase{"NoFault", {}, Outcome::Replaced},
        // Opening the temporary file.
        FaultCase{"AnonymousNotSupported", {kNoAnonymousFiles}, Outcome::Replaced},
        FaultCase{"AnonymousUnknownToTheKernel", {{Step::OpenAnonymous, EISDIR}}, Outcome::Replaced},
        FaultCase{"AnonymousRefusedAsInvalid", {{Step::OpenAnonymous, EINVAL}}, Outcome::Replaced},
        FaultCase{"AnonymousDiskFull", {{Step::OpenAnonymous, ENOSPC}}, Outcome::Kept, ENOSPC},
        FaultCase{"AnonymousNoAccess", {{Step::OpenAnonymous, EACCES}}, Outcome::Kept, EACCES},
        FaultCase{"NamedDiskFull", {kNoAnonymousFiles, {Step::MakeNamed, ENOSPC}}, Outcome::Kept, ENOSPC},
        FaultCase{"NamedNoAccess", {kNoAnonymousFiles, {Step::MakeNamed, EACCES}}, Outcome::Kept, EACCES},
        // Each write: the first, and the last one, made by Close.
        FaultCase{"FirstWriteDiskFull", {{Step::Write, ENOSPC}}, Outcome::Kept, ENOSPC},
        FaultCase{"LastWriteDeviceError", {{Step::Write, EIO, 2}}, Outcome::Kept, EIO},
        FaultCase{"WriteInterrupted", {{Step::Write, EINTR}, {Step::Write, EINTR, 3}}, Outcome::Replaced},
        FaultCase{"NamedWriteDiskFull", {kNoAnonymousFiles, {Step::Write, ENOSPC, 2}}, Outcome::Kept, ENOSPC},
        FaultCase{"FchmodRefusedByTheFileSystem", {{Step::Fchmod, EPERM}}, Outcome::Replaced},
        FaultCase{"FchmodNotSupported", {{Step::Fchmod, EOPNOTSUPP}}, Outcome::Replaced},
        FaultCase{"FchmodDeviceError", {{Step::Fchmod, EIO}}, Outcome::Kept, EIO},
        // Syncing the file.
        FaultCase{"FsyncDeviceError", {{Step::Fsync, EIO}}, Outcome::Kept, EIO},
        FaultCase{"FsyncDiskFull", {{Step::Fsync, ENOSPC}}, Outcome::Kept, ENOSPC},
        FaultCase{"FsyncInterrupted", {{Step::Fsync, EINTR}}, Outcome::Replaced},
        FaultCase{"FsyncNotSupported", {{Step::Fsync, EINVAL}}, Outcome::Replaced},
        FaultCase{"NamedFsyncDeviceError", {kNoAnonymousFiles, {Step::Fsync, EIO}}, Outcome::Kept, EIO},
        // Closing it.
        FaultCase{"CloseDeviceError", {{Step::Close, EIO}}, Outcome::Kept, EIO},
        FaultCase{"CloseDiskFull", {{Step::Close, ENOSPC}}, Outcome::Kept, ENOSPC},
        FaultCase{"CloseInterrupted", {{Step::Close, EINTR}}, Outcome::Replaced},
        FaultCase{"NamedCloseDeviceError", {kNoAnonymousFiles, {Step::Close, EIO}}, Outcome::Kept, EIO},
        // Naming it and putting it in place.
        FaultCase{"LinkDiskFull", {{Step::Link, ENOSPC}}, Outcome::Kept, ENOSPC},
        FaultCase{"LinkNoAccess", {{Step::Link, EACCES}}, Outcome::Kept, EACCES},
        FaultCase{"LinkNameTaken", {{Step::Link, EEXIST}, {Step::Link, EEXIST, 2}}, Outcome::Replaced},
        FaultCase{"RenameDeviceError", {{Step::Rename, EIO}}, Outcome::Kept, EIO},
        FaultCase{"RenameNoAccess", {{Step::Rename, EACCES}}, Outcome::Kept, EACCES},
        FaultCase{"NamedRenameDiskFull", {kNoAnonymousFiles, {Step::Rename, ENOSPC}}, Outcome::Kept, ENOSPC},
        // The folder, once the page is in place.
        FaultCase{"FolderUnreadable", {{Step::OpenFolder, EACCES}}, Outcome::Replaced},
        FaultCase{"FolderOpenDeviceError", {{Step::OpenFolder, EIO}}, Outcome::Unconfirmed, EIO},
        FaultCase{"FolderFsyncDeviceError", {{Step::FsyncFolder, EIO}}, Outcome::Unconfirmed, EIO},
        FaultCase{"FolderFsyncDiskFull", {{Step::FsyncFolder, ENOSPC}}, Outcome::Unconfirmed, ENOSPC},
        FaultCase{"FolderFsyncInterrupted", {{Step::FsyncFolder, EINTR}}, Outcome::Replaced},
        FaultCase{"FolderFsyncNotSupported", {{Step::FsyncFolder, EINVAL}}, Outcome::Replaced}),
    [](const auto& info) { return info.param.label; });

// The page is written to an anonymous file that gets a name only when it is
// complete: a writer killed half way leaves nothing in the folder.
TEST(PageFileTest, KilledWriterLeavesNoTemporaryFile) {
  TempFolder folder;
  if (!HasAnonymousFiles(folder.Str())) GTEST_SKIP() << "no O_TMPFILE here";
  WriteBytes(folder / "desk.html", kEarlier);

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    PageFile page;
    page.Open(folder / "desk.html");
    page.WriteLine(std::string(100000, 'x'));  // reaches the file
    ::raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));

  EXPECT_EQ(ReadBytes(folder / "desk.html"), kEarlier);
  EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"desk.html"});
}

}  // namespace
}  // namespace voskel::test

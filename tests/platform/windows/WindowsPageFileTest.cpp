/*
 * Writes pages through PageFile into a fresh temporary folder and checks the bytes on disk, the
 * failure raised and the names left behind. The refusal cases first prepare a folder or a name
 * that cannot take a page, while the fault cases hand PageFile a FailingCalls, which fails at one
 * chosen call and passes the others on. Both kinds list the folder before and after the attempt,
 * so a temporary file left over, or a page lost, shows as a difference.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cerrno>
#include <functional>
#include <string>

#include "platform/PageFile.h"
#include "platform/posix/SystemFailure.h"
#include "platform/windows/WindowsCalls.h"
#include "tests/support/TempFolder.h"

namespace voskel::test {
namespace {

// A failure in one of the three steps leaves at once and skips the rest, so the caller sees the
// first one.
void WritePage(PageFile& page, const std::string& path, const std::string& line) {
  page.Open(path);
  page.WriteLine(line);
  page.Close();
}

// The failure's number, or 0 when there was none.
int FailureOf(const std::function<void()>& write) {
  // Only a Failure is turned into a number; another exception passes through and fails the test by
  // itself.
  try {
    write();
  } catch (const Failure& f) {
    return f.Number();
  }
  return 0;
}

TEST(WindowsPageFileTest, WritesANewPageAndReplacesAnOldOne) {
  TempFolder folder;
  PageFile page;
  WritePage(page, folder / "desk.html", "あ～");
  // The two characters make four bytes, 82 A0 and 81 60, and the line ends in CR LF.
  EXPECT_EQ(ReadBytes(folder / "desk.html"), "\x82\xa0\x81\x60\r\n");
  WritePage(page, folder / "desk.html", "new");
  EXPECT_EQ(ReadBytes(folder / "desk.html"), "new\r\n");
  EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"desk.html"});
}

// What Windows refuses, though Wine may take it: the page file checks it first.
struct RefusalCase {
  std::string label;
  std::function<std::string(const TempFolder&)> prepare;  // gives the page's path
  int number;
};

class WindowsPageFileRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(WindowsPageFileRefusalTest, RefusesAndLeavesTheFolderAsItWas) {
  TempFolder folder;
  const std::string path = GetParam().prepare(folder);
  // Listed after prepare, which may itself have put a folder or an old page there.
  const auto before = NamesIn(folder.Path());
  PageFile page;
  EXPECT_EQ(FailureOf([&] { WritePage(page, path, "x"); }), GetParam().number);
  // page still exists here, so a leftover must be gone once the failure is out, not only when
  // PageFile is destroyed.
  EXPECT_EQ(NamesIn(folder.Path()), before);
}

// The labels become the names of the tests. In the Nul case the explicit length of 8 keeps the
// whole name, NUL included; built from the literal alone, the string would end after the "a".
INSTANTIATE_TEST_SUITE_P(
    Causes, WindowsPageFileRefusalTest,
    ::testing::Values(
        RefusalCase{"MissingFolder", [](const TempFolder& f) { return f / "none\\desk.html"; }, 76},
        RefusalCase{"FolderOfThatName",
                    [](const TempFolder& f) {
                      std::filesystem::create_directory(f / "desk.html");
                      return f / "desk.html";
                    },
                    75},
        RefusalCase{"ReadOnlyPage",
                    [](const TempFolder& f) {
                      WriteBytes(f / "desk.html", "old");
                      // Without this attribute the old page would simply be replaced, as in the
                      // first test.
                      SetFileAttributesW((f.Path() / "desk.html").wstring().c_str(), FILE_ATTRIBUTE_READONLY);
                      return f / "desk.html";
                    },
                    75},
        RefusalCase{"Colon", [](const TempFolder& f) { return f / "a:b.html"; }, 52},
        RefusalCase{"Wildcard", [](const TempFolder& f) { return f / "a*.html"; }, 52},
        RefusalCase{"DeviceName", [](const TempFolder& f) { return f / "con.html"; }, 52},
        RefusalCase{"TrailingDot", [](const TempFolder& f) { return f / "desk."; }, 52},
        RefusalCase{"Nul", [](const TempFolder& f) { return f / std::string("a\0b.html", 8); }, 52}),
    [](const auto& info) { return info.param.label; });

// The calls of a disk that fails at one of them with a Windows error.
class FailingCalls : public WindowsCalls {
 public:
  enum class At { Create, Write, Flush, Replace, Move };
  FailingCalls(At at, DWORD error) : at_(at), error_(error) {}

  void* Create(const wchar_t* path, std::uint32_t access, std::uint32_t creation) override {
    // A failed create is told by INVALID_HANDLE_VALUE, unlike the false of the calls below.
    if (at_ == At::Create) return Fail<void*>(INVALID_HANDLE_VALUE);
    return WindowsCalls::Create(path, access, creation);
  }
  bool Write(void* file, const void* data, std::uint32_t size, std::uint32_t* written) override {
    // Create has made a real file by now, so a failure from here on leaves PageFile something to
    // remove.
    if (at_ == At::Write) return Fail(false);
    return WindowsCalls::Write(file, data, size, written);
  }
  bool FlushBuffers(void* file) override {
    if (at_ == At::Flush) return Fail(false);
    return WindowsCalls::FlushBuffers(file);
  }
  bool Replace(const wchar_t* replaced, const wchar_t* replacement) override {
    if (at_ == At::Replace) return Fail(false);
    return WindowsCalls::Replace(replaced, replacement);
  }
  bool Move(const wchar_t* from, const wchar_t* to, std::uint32_t flags) override {
    if (at_ == At::Move) return Fail(false);
    return WindowsCalls::Move(from, to, flags);
  }

 private:
  template <typename T>
  T Fail(T result) {
    // The error travels as Win32 calls report it: the result says only that the call failed, and
    // the cause waits in the thread's last-error value.
    SetLastError(error_);
    return result;
  }
  At at_;
  DWORD error_;
};

struct FaultCase {
  std::string label;
  FailingCalls::At at;
  DWORD error;
  // Goes with the call that fails: the Replace cases have an old page, the Move case has none. A
  // fault at a call that is not reached would end in "no failure".
  bool pageExists;
  int cause;  // the errno of the Linux build's failure for the same cause
};

class WindowsPageFileFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(WindowsPageFileFaultTest, FailsAsTheLinuxBuildAndLeavesTheOldPage) {
  TempFolder folder;
  if (GetParam().pageExists) WriteBytes(folder / "desk.html", "old");
  const auto before = NamesIn(folder.Path());
  FailingCalls calls(GetParam().at, GetParam().error);
  // calls is declared first, so it is still there when page is destroyed.
  PageFile page(calls);
  std::string message;
  try {
    WritePage(page, folder / "desk.html", "new");
    ADD_FAILURE() << "no failure";
  } catch (const Failure& f) {
    message = f.Message();
  }
  const std::string path = folder / "desk.html";
  // The message must name the folder, not the page: "C:\t\desk.html" is cut at its last separator
  // to "C:\t".
  EXPECT_EQ(message, SystemFailure(GetParam().cause, path.substr(0, path.find_last_of("\\/"))).Message());
  EXPECT_EQ(NamesIn(folder.Path()), before);
  if (GetParam().pageExists) {
    EXPECT_EQ(ReadBytes(folder / "desk.html"), "old");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Causes, WindowsPageFileFaultTest,
    ::testing::Values(
        FaultCase{"DeniedFolder", FailingCalls::At::Create, ERROR_ACCESS_DENIED, false, EACCES},
        FaultCase{"WriteProtected", FailingCalls::At::Create, ERROR_WRITE_PROTECT, false, EROFS},
        FaultCase{"DiskFull", FailingCalls::At::Write, ERROR_DISK_FULL, true, ENOSPC},
        FaultCase{"HandleDiskFull", FailingCalls::At::Write, ERROR_HANDLE_DISK_FULL, false, ENOSPC},
        FaultCase{"DeviceFault", FailingCalls::At::Flush, ERROR_IO_DEVICE, true, EIO},
        FaultCase{"PageOpenElsewhere", FailingCalls::At::Replace, ERROR_SHARING_VIOLATION, true, EBUSY},
        FaultCase{"PageLockedAway", FailingCalls::At::Replace, ERROR_UNABLE_TO_REMOVE_REPLACED, true, EBUSY},
        FaultCase{"MoveDenied", FailingCalls::At::Move, ERROR_ACCESS_DENIED, false, EACCES},
        FaultCase{"NameTooLong", FailingCalls::At::Create, ERROR_FILENAME_EXCED_RANGE, false, ENAMETOOLONG}),
    [](const auto& info) { return info.param.label; });

TEST(WindowsPageFileTest, TakesPathsLongerThanTheClassicLimit) {
  TempFolder folder;
  std::filesystem::path deep = folder.Path();
  // Six names of 50 characters, each with a separator, add 306 to the path, which passes 260
  // wherever the temporary folder lies.
  for (int i = 0; i < 6; ++i) deep /= std::string(50, static_cast<char>('a' + i));
  std::filesystem::create_directories(deep);
  const std::string path = (deep / "desk.html").string();
  ASSERT_GT(path.size(), 260u);
  PageFile page;
  WritePage(page, path, "x");
  EXPECT_EQ(ReadBytes(deep / "desk.html"), "x\r\n");
}

}  // namespace
}  // namespace voskel::test

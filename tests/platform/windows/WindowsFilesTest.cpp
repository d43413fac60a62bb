/*
 * Checks the Windows side of the file and folder functions against a real temporary folder: parent
 * chains, fallback folders, listings, whole-file reads and decoding. Listings are passed back in
 * as known ones, and the tests compare pointers to tell a reused listing from a fresh one. Reads
 * and decodes report failure through a result value, so each kind of failure has its own case.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <span>
#include <string>
#include <vector>

#include "platform/DecodeToUtf8.h"
#include "platform/FolderListing.h"
#include "platform/Folders.h"
#include "platform/ReadWholeFile.h"
#include "platform/windows/CaseFolded.h"
#include "platform/windows/WideText.h"
#include "tests/support/TempFolder.h"

namespace voskel::test {
namespace {

struct AncestorsCase {
  std::string folder;
  std::vector<std::string> folders;
};

class WindowsFolderAndAncestorsTest : public ::testing::TestWithParam<AncestorsCase> {};

TEST_P(WindowsFolderAndAncestorsTest, EndAtTheDriveRoot) {
  EXPECT_EQ(FolderAndAncestors(GetParam().folder), GetParam().folders);
}

// Paths are normalised before they are split: in the third row ".." removes "a" and "." vanishes,
// leaving C:\b\c. Slashes become backslashes, and a backslash at the end goes, except at the root,
// where it stays part of the name. The letter case is kept as given.
INSTANTIATE_TEST_SUITE_P(Folders, WindowsFolderAndAncestorsTest,
                         ::testing::Values(AncestorsCase{R"(C:\a\b)", {R"(C:\a\b)", R"(C:\a)", R"(C:\)"}},
                                           AncestorsCase{R"(c:\windows\web\wallpaper\)",
                                                         {R"(c:\windows\web\wallpaper)", R"(c:\windows\web)",
                                                          R"(c:\windows)", R"(c:\)"}},
                                           AncestorsCase{R"(C:\a\..\b\.\c)",
                                                         {R"(C:\b\c)", R"(C:\b)", R"(C:\)"}},
                                           AncestorsCase{R"(C:/a/b)", {R"(C:\a\b)", R"(C:\a)", R"(C:\)"}},
                                           AncestorsCase{R"(C:\)", {R"(C:\)"}}));

TEST(WindowsFoldersTest, FallBackToTheFirstFolderThatOpens) {
  TempFolder folder;
  // The missing folder and the empty name must both be passed over to reach the third candidate.
  const std::vector<std::string> candidates{folder / "missing", "", folder.Str()};
  EXPECT_EQ(FirstOpenableFolder(candidates), folder.Str());
  // With no candidate that opens, the result is a drive root. The drive letter varies between
  // machines, so it is cut off: "C:\" leaves ":\".
  const std::vector<std::string> none{folder / "missing"};
  // The root of the drive Windows is on.
  EXPECT_EQ(FirstOpenableFolder(none).substr(1), ":\\");
  EXPECT_FALSE(HomeFolder().empty());
  EXPECT_FALSE(WorkingFolder().empty());
}

TEST(WindowsFolderListingTest, SortedAsOnLinuxWithoutFilesOrHiddenFolders) {
  TempFolder folder;
  // Seven folders are made and five are expected: ".hidden" drops out by its leading dot and
  // "marked" by its attribute, set below. "äb" is split into two literals because "b" is a hex
  // digit and would otherwise be read as part of the escape before it.
  for (const char* name : {"b", "A", "Zeta", ".hidden",
                           "\xC3\x84"
                           "rger",
                           "\xC3\xA4"
                           "b",
                           "marked"}) {
    // By its UTF-8 name: a std::filesystem path would take it in the ANSI code page.
    ASSERT_TRUE(CreateDirectoryW(Widen(folder.Str() + "\\" + name).c_str(), nullptr)) << name;
  }
  WriteBytes(folder / "file", "x");
  SetFileAttributesW(Widen(folder / "marked").c_str(), FILE_ATTRIBUTE_HIDDEN);
  // The empty second argument offers no earlier listing, so the folder is really read.
  const auto listing = FolderListing::Read(folder.Str(), {}, CaseFolded);
  ASSERT_NE(listing, nullptr);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < listing->Count(); ++i) names.emplace_back(listing->Name(i));
  // "ä" (U+E4) after every ASCII letter; "Ärger" and "äb" by their lower case.
  EXPECT_EQ(names, (std::vector<std::string>{"A", "b", "Zeta",
                                             "\xC3\xA4"
                                             "b",
                                             "\xC3\x84"
                                             "rger"}));
  // Unchanged since, the folder is not read again; a new subfolder is seen.
  EXPECT_EQ(FolderListing::Read(folder.Str(), std::span(&listing, 1), CaseFolded), listing);
  // Making a subfolder changes the parent, so the old listing offered below must not be reused. It
  // still holds its old count, which is why the new one has exactly one more.
  ASSERT_TRUE(CreateDirectoryW(Widen(folder / "c").c_str(), nullptr));
  const auto again = FolderListing::Read(folder.Str(), std::span(&listing, 1), CaseFolded);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Count(), listing->Count() + 1);
  EXPECT_EQ(FolderListing::Read(folder / "missing", {}, CaseFolded), nullptr);
}

// Told apart by more than the time they last changed: another folder on the
// same drive, changed at the same moment, is still another folder.
TEST(WindowsFolderListingTest, AnotherFolderChangedAtTheSameTimeIsReadForItself) {
  TempFolder folder;
  // Parents come before their children, as CreateDirectoryW makes one level at a time. "x" gets
  // one subfolder and "y" two, so the count shows whose listing came back.
  for (const char* name : {"x", "x\\one", "y", "y\\one", "y\\two"}) {
    ASSERT_TRUE(CreateDirectoryW(Widen(folder.Str() + "\\" + name).c_str(), nullptr)) << name;
  }
  const auto timeOf = [&](const char* name, FILETIME* read, const FILETIME* written) {
    // A folder can be opened with CreateFileW only with FILE_FLAG_BACKUP_SEMANTICS. The handle
    // asks for attribute access alone, which is enough to read and set the times.
    const HANDLE handle =
        CreateFileW(Widen(folder.Str() + "\\" + name).c_str(), FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES,
                    FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    if (read != nullptr) GetFileTime(handle, nullptr, nullptr, read);
    if (written != nullptr) SetFileTime(handle, nullptr, nullptr, written);
    CloseHandle(handle);
  };
  FILETIME changed{};
  timeOf("x", &changed, nullptr);
  // The time is copied after all subfolders exist, since making one in "y" would change its time
  // again.
  timeOf("y", nullptr, &changed);
  const auto x = FolderListing::Read(folder / "x", {}, CaseFolded);
  ASSERT_NE(x, nullptr);
  // The listing of "x" is offered as a known one with the same time. Trusting the time alone would
  // return it for "y", with 1 entry instead of 2.
  const auto y = FolderListing::Read(folder / "y", std::span(&x, 1), CaseFolded);
  ASSERT_NE(y, nullptr);
  EXPECT_NE(y, x);
  EXPECT_EQ(y->Count(), 2u);
  EXPECT_FALSE(y->SameFolder(*x));
}

TEST(WindowsReadWholeFileTest, ReadsAFileAndRefusesTheRest) {
  TempFolder folder;
  WriteBytes(folder / "page.html", "abc\r\n");
  // One byte over the limit of 10 used below.
  WriteBytes(folder / "big.html", std::string(11, 'x'));
  std::filesystem::create_directory(folder / "sub");

  // The five bytes fit the limit, and "\r\n" comes back unchanged: the file is read as bytes, not
  // as text.
  const FileBytes page = ReadWholeFile(folder / "page.html", 10);
  EXPECT_EQ(page.result, FileBytes::Result::Ok);
  EXPECT_EQ(page.bytes, "abc\r\n");
  EXPECT_EQ(ReadWholeFile(folder / "missing.html", 10).result, FileBytes::Result::Missing);
  // A missing parent folder is reported just like a missing file, although Windows has a separate
  // error for it.
  EXPECT_EQ(ReadWholeFile(folder / "none\\page.html", 10).result, FileBytes::Result::Missing);
  EXPECT_EQ(ReadWholeFile(folder / "sub", 10).result, FileBytes::Result::Folder);
  EXPECT_EQ(ReadWholeFile(folder / "big.html", 10).result, FileBytes::Result::TooBig);
  // NUL is a device that exists, so it is neither missing nor a folder; it needs its own answer.
  EXPECT_EQ(ReadWholeFile("NUL", 10).result, FileBytes::Result::NotAFile);
}

struct DecodeCase {
  std::string label;
  std::string bytes;
  std::string charset;
  Decoded::Result result;
  std::string utf8;
};

class WindowsDecodeTest : public ::testing::TestWithParam<DecodeCase> {};

// Decoding is all or nothing: "a\x82" starts with a valid letter, yet the cut-off second byte
// makes the whole result InvalidBytes with empty text. In the first row 82 A0 and 81 60 are
// two-byte characters, while B1 alone is the half-width "ｱ".
TEST_P(WindowsDecodeTest, DecodesStrictly) {
  const Decoded decoded = DecodeToUtf8(GetParam().bytes, GetParam().charset);
  EXPECT_EQ(decoded.result, GetParam().result);
  EXPECT_EQ(decoded.utf8, GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WindowsDecodeTest,
    ::testing::Values(DecodeCase{"Cp932", "\x82\xa0\x81\x60\xb1", "CP932", Decoded::Result::Ok, "あ～ｱ"},
                      DecodeCase{"ShiftJisByItsName", "\x82\xa0", "shift_jis", Decoded::Result::Ok, "あ"},
                      DecodeCase{"Utf8", "あ", "UTF-8", Decoded::Result::Ok, "あ"},
                      DecodeCase{"CutOffCp932", "a\x82", "CP932", Decoded::Result::InvalidBytes, ""},
                      DecodeCase{"InvalidUtf8", "a\xff", "UTF-8", Decoded::Result::InvalidBytes, ""},
                      DecodeCase{"UnknownCharset", "a", "X-NO-SUCH", Decoded::Result::UnknownCharset, ""}),
    [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace voskel::test

/*
 * Writes a page to a temporary file beside its target and puts it in the target's place only when
 * all of it is written. Open checks the path and creates the temporary file, WriteLine and
 * WriteLines gather converted text that Flush passes on in large pieces, and Close finishes the
 * file and swaps it in. Failures while writing or closing go through Fail, which removes the
 * temporary file before it throws; the destructor does the same for a page not closed. Writing or
 * closing without an open page is a logic_error.
 */
#include "platform/PageFile.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <stdexcept>
#include <string>

#include "platform/RunEncoding.h"
#include "platform/posix/SystemFailure.h"
#include "platform/windows/FileNameRules.h"
#include "platform/windows/WideText.h"
#include "platform/windows/WindowsCalls.h"
#include "platform/windows/WindowsFailure.h"

namespace voskel {
namespace {

// Beyond this much pending output, WriteLine passes it on to the file.
constexpr std::size_t kFlushSize = 64 * 1024;
// Names tried for the temporary file before giving up.
constexpr int kNameAttempts = 100;

// The last component of a path, by either separator.
std::string_view NameOf(std::string_view path) {
  const auto slash = path.find_last_of("\\/");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The separator is dropped here and put back by Open: "C:\page.htm" gives "C:", then "C:\".
// Without it the temporary name would be relative to the drive's current folder.
std::wstring FolderOf(const std::wstring& path) {
  const auto slash = path.find_last_of(L"\\/");
  if (slash == std::wstring::npos) return L".";
  return path.substr(0, slash + 1 == path.size() ? slash + 1 : slash);
}

// ".voskel-" and six random letters or digits.
std::wstring HiddenName() {
  static constexpr wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::mt19937 random{std::random_device{}()};
  // Both bounds are included and std::size counts the terminating null: 63 - 2 = 61 is the last
  // digit's index.
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kLetters) - 2);
  std::wstring name = L".voskel-";
  for (int i = 0; i < 6; ++i) name += kLetters[pick(random)];
  return name;
}

}  // namespace

// A non-empty tempPath means there is a temporary file for Discard to delete. It outlives the
// handle, because Close shuts the file before moving it.
struct PageFile::State {
  explicit State(WindowsCalls& calls) : system(calls) {}
  WindowsCalls& system;
  Cp932Encoder* encoder = nullptr;  // the one converter of the run, opened by the first Open
  std::string folder;               // the page's folder as given, for the failures that name it
  std::wstring target;
  std::wstring tempPath;
  bool replace = false;
  void* file = nullptr;  // the temporary file's handle, null when none is open
  std::string pending;
};

PageFile::PageFile() : PageFile(RealWindowsCalls()) {}

PageFile::PageFile(WindowsCalls& system) : state_(std::make_unique<State>(system)) {}

PageFile::~PageFile() { Discard(); }

void PageFile::Open(const std::string& path) {
  State& s = *state_;
  Discard();
  // Discard leaves the pending text alone; lines of an abandoned page would otherwise start this
  // one.
  s.pending.clear();
  s.pending.reserve(kFlushSize);
  if (s.encoder == nullptr) s.encoder = &RunEncoder();
  const std::size_t lastSeparator = path.find_last_of("\\/");
  s.folder = lastSeparator == std::string::npos ? std::string() : path.substr(0, lastSeparator);
  // A null character inside the path would end it early in the calls that take c_str().
  if (path.find('\0') != std::string::npos || !IsWindowsFileName(NameOf(path))) {
    throw WindowsFailure(ERROR_INVALID_NAME, s.folder);
  }
  s.target = LongPath(Widen(path));

  const DWORD attributes = s.system.Attributes(s.target.c_str());
  // Chooses how Close puts the page in place: Replace for an existing file, Move for a new one.
  s.replace = attributes != INVALID_FILE_ATTRIBUTES;
  if (s.replace) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) throw SystemFailure(EISDIR, s.folder);
    if (attributes & FILE_ATTRIBUTE_READONLY) {
      throw Failure(FailureNumber::PathFileAccess,
                    "ファイルにアクセスできません (書き込みが禁止されたファイルです)。");
    }
  } else if (const DWORD error = GetLastError(); error != ERROR_FILE_NOT_FOUND) {
    // A missing folder on the way shows itself when the temporary file is created.
    if (error != ERROR_PATH_NOT_FOUND) throw WindowsFailure(error, s.folder);
  }

  std::wstring folder = FolderOf(s.target);
  if (!folder.ends_with(L'\\') && !folder.ends_with(L'/')) folder += L'\\';
  for (int attempt = 1;; ++attempt) {
    std::wstring temp = folder + HiddenName();
    // CREATE_NEW fails on a name already taken, so no existing file is written over. Only that
    // failure is tried again with another name. The path is recorded after success, so Discard
    // cannot delete a file this object did not create.
    void* const file = s.system.Create(temp.c_str(), GENERIC_WRITE, CREATE_NEW);
    if (file != INVALID_HANDLE_VALUE) {
      s.file = file;
      s.tempPath = std::move(temp);
      return;
    }
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_EXISTS || attempt == kNameAttempts) throw WindowsFailure(error, s.folder);
  }
}

void PageFile::WriteLine(std::string_view utf8Line) {
  State& s = *state_;
  if (s.file == nullptr) throw std::logic_error("PageFile::WriteLine without Open");
  s.encoder->EncodeAppend(utf8Line, s.pending);
  s.pending += "\r\n";
  // A full disk may thus show itself only at a later line, or in Close.
  if (s.pending.size() >= kFlushSize) Flush();
}

void PageFile::WriteLines(const FixedLines& block) {
  State& s = *state_;
  if (s.file == nullptr) throw std::logic_error("PageFile::WriteLines without Open");
  s.pending += ConvertedBlock(block, *s.encoder);
  if (s.pending.size() >= kFlushSize) Flush();
}

// The order matters: all text is written and flushed to the disk, then the handle is closed, and
// only then does the file take the target's name, so an incomplete page does not appear under it.
void PageFile::Close() {
  State& s = *state_;
  if (s.file == nullptr) throw std::logic_error("PageFile::Close without Open");
  Flush();
  if (!s.system.FlushBuffers(s.file)) Fail(GetLastError());
  void* const file = s.file;
  // Forgotten before the call, so that Fail does not close the handle a second time; tempPath
  // stays set, so the file is still deleted.
  s.file = nullptr;
  if (!s.system.Close(file)) Fail(GetLastError());

  if (s.replace) {
    if (s.system.Replace(s.target.c_str(), s.tempPath.c_str())) {
      // The temporary name is gone now, and Discard must not try to delete it.
      s.tempPath.clear();
      return;
    }
    const DWORD error = GetLastError();
    // Removed since Open: nothing left to replace, so the page is moved in.
    if (error != ERROR_FILE_NOT_FOUND) Fail(error);
  }
  // Reached for a new page and for a target that has vanished. The flag lets the move succeed even
  // if a file has appeared there since Open.
  if (!s.system.Move(s.tempPath.c_str(), s.target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    Fail(GetLastError());
  }
  s.tempPath.clear();
}

void PageFile::Flush() {
  State& s = *state_;
  const char* data = s.pending.data();
  std::size_t left = s.pending.size();
  while (left > 0) {
    // The count passed to Write has 32 bits, so larger output goes in pieces of at most 1 GiB.
    const auto chunk = static_cast<std::uint32_t>(std::min<std::size_t>(left, 1u << 30));
    std::uint32_t written = 0;
    if (!s.system.Write(s.file, data, chunk, &written)) Fail(GetLastError());
    // A short write just continues with the rest, but one of zero bytes would repeat for ever.
    if (written == 0) Fail(ERROR_WRITE_FAULT);
    data += written;
    left -= written;
  }
  s.pending.clear();
}

// Does not return. The error comes in as a value because the calls in Discard may change
// GetLastError.
void PageFile::Fail(int windowsError) {
  Discard();
  throw WindowsFailure(static_cast<DWORD>(windowsError), state_->folder);
}

// Closes the file before deleting it, and clears each member it has dealt with, so calling it
// again does nothing.
void PageFile::Discard() noexcept {
  State& s = *state_;
  if (s.file != nullptr) {
    s.system.Close(s.file);
    s.file = nullptr;
  }
  if (!s.tempPath.empty()) {
    s.system.Delete(s.tempPath.c_str());
    s.tempPath.clear();
  }
}

}  // namespace voskel

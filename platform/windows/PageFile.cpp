#include "platform/windows/PageFile.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <stdexcept>

#include "platform/RunEncoding.h"
#include "platform/posix/SystemFailure.h"
#include "platform/windows/FileNameRules.h"
#include "platform/windows/WideText.h"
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

std::wstring FolderOf(const std::wstring& path) {
  const auto slash = path.find_last_of(L"\\/");
  if (slash == std::wstring::npos) return L".";
  return path.substr(0, slash + 1 == path.size() ? slash + 1 : slash);
}

// ".voskel-" and six random letters or digits.
std::wstring HiddenName() {
  static constexpr wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kLetters) - 2);
  std::wstring name = L".voskel-";
  for (int i = 0; i < 6; ++i) name += kLetters[pick(random)];
  return name;
}

}  // namespace

PageFile::~PageFile() { Discard(); }

void PageFile::Open(const std::string& path) {
  Discard();
  pending_.clear();
  pending_.reserve(kFlushSize);
  if (encoder_ == nullptr) encoder_ = &RunEncoder();
  const std::size_t lastSeparator = path.find_last_of("\\/");
  folder_ = lastSeparator == std::string::npos ? std::string() : path.substr(0, lastSeparator);
  if (path.find('\0') != std::string::npos || !IsWindowsFileName(NameOf(path))) {
    throw WindowsFailure(ERROR_INVALID_NAME, folder_);
  }
  target_ = LongPath(Widen(path));

  const DWORD attributes = system_.Attributes(target_.c_str());
  replace_ = attributes != INVALID_FILE_ATTRIBUTES;
  if (replace_) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) throw SystemFailure(EISDIR, folder_);
    if (attributes & FILE_ATTRIBUTE_READONLY) {
      throw Failure(FailureNumber::PathFileAccess,
                    "ファイルにアクセスできません (書き込みが禁止されたファイルです)。");
    }
  } else if (const DWORD error = GetLastError(); error != ERROR_FILE_NOT_FOUND) {
    // A missing folder on the way shows itself when the temporary file is created.
    if (error != ERROR_PATH_NOT_FOUND) throw WindowsFailure(error, folder_);
  }

  std::wstring folder = FolderOf(target_);
  if (!folder.ends_with(L'\\') && !folder.ends_with(L'/')) folder += L'\\';
  for (int attempt = 1;; ++attempt) {
    std::wstring temp = folder + HiddenName();
    void* const file = system_.Create(temp.c_str(), GENERIC_WRITE, CREATE_NEW);
    if (file != INVALID_HANDLE_VALUE) {
      file_ = file;
      tempPath_ = std::move(temp);
      return;
    }
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_EXISTS || attempt == kNameAttempts) throw WindowsFailure(error, folder_);
  }
}

void PageFile::WriteLine(std::string_view utf8Line) {
  if (file_ == nullptr) throw std::logic_error("PageFile::WriteLine without Open");
  encoder_->EncodeAppend(utf8Line, pending_);
  pending_ += "\r\n";
  if (pending_.size() >= kFlushSize) Flush();
}

void PageFile::WriteLines(const FixedLines& block) {
  if (file_ == nullptr) throw std::logic_error("PageFile::WriteLines without Open");
  pending_ += ConvertedBlock(block, *encoder_);
  if (pending_.size() >= kFlushSize) Flush();
}

void PageFile::Close() {
  if (file_ == nullptr) throw std::logic_error("PageFile::Close without Open");
  Flush();
  if (!system_.FlushBuffers(file_)) Fail(GetLastError());
  void* const file = file_;
  file_ = nullptr;
  if (!system_.Close(file)) Fail(GetLastError());

  if (replace_) {
    if (system_.Replace(target_.c_str(), tempPath_.c_str())) {
      tempPath_.clear();
      return;
    }
    const DWORD error = GetLastError();
    // Removed since Open: nothing left to replace, so the page is moved in.
    if (error != ERROR_FILE_NOT_FOUND) Fail(error);
  }
  if (!system_.Move(tempPath_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    Fail(GetLastError());
  }
  tempPath_.clear();
}

void PageFile::Flush() {
  const char* data = pending_.data();
  std::size_t left = pending_.size();
  while (left > 0) {
    const auto chunk = static_cast<std::uint32_t>(std::min<std::size_t>(left, 1u << 30));
    std::uint32_t written = 0;
    if (!system_.Write(file_, data, chunk, &written)) Fail(GetLastError());
    if (written == 0) Fail(ERROR_WRITE_FAULT);
    data += written;
    left -= written;
  }
  pending_.clear();
}

void PageFile::Fail(std::uint32_t windowsError) {
  Discard();
  throw WindowsFailure(windowsError, folder_);
}

void PageFile::Discard() noexcept {
  if (file_ != nullptr) {
    system_.Close(file_);
    file_ = nullptr;
  }
  if (!tempPath_.empty()) {
    system_.Delete(tempPath_.c_str());
    tempPath_.clear();
  }
}

}  // namespace voskel

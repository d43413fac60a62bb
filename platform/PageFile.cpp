#include "platform/PageFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "platform/SystemFailure.h"

namespace voskel {
namespace {

// Beyond this much pending output, WriteLine passes it on to the file.
constexpr std::size_t kFlushSize = 64 * 1024;
// As many links as the system itself follows before giving up (ELOOP).
constexpr int kMaxLinkHops = 40;

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

struct Target {
  std::string path;
  bool exists = false;
  struct stat status {};
};

// Follows symbolic links at path to the file they finally name, which need
// not exist yet.
Target ResolveTarget(const std::string& path) {
  Target target;
  target.path = path;
  for (int hops = 0;; ++hops) {
    if (::lstat(target.path.c_str(), &target.status) != 0) {
      const int error = errno;
      // A missing folder on the way shows itself when the temporary file
      // is created there.
      if (error == ENOENT) return target;
      throw SystemFailure(error);
    }
    if (!S_ISLNK(target.status.st_mode)) {
      target.exists = true;
      return target;
    }
    if (hops == kMaxLinkHops) throw SystemFailure(ELOOP);

    std::string link(static_cast<std::size_t>(target.status.st_size) + 1, '\0');
    for (;;) {
      const ssize_t length = ::readlink(target.path.c_str(), link.data(), link.size());
      if (length < 0) throw SystemFailure(errno);
      if (static_cast<std::size_t>(length) < link.size()) {
        link.resize(static_cast<std::size_t>(length));
        break;
      }
      link.resize(link.size() * 2);  // the link changed meanwhile
    }
    target.path = (!link.empty() && link.front() == '/') ? link : FolderOf(target.path) + "/" + link;
  }
}

// Every page of a run shares one converter, opened when the first page is;
// a failure to open it comes again with the next page.
Cp932Encoder& RunEncoder() {
  static Cp932Encoder encoder;
  return encoder;
}

}  // namespace

PageFile::~PageFile() { Discard(); }

void PageFile::Open(const std::string& path) {
  Discard();
  pending_.clear();
  pending_.reserve(kFlushSize);  // a page grows its buffer no more
  if (encoder_ == nullptr) encoder_ = &RunEncoder();

  const Target target = ResolveTarget(path);
  if (target.exists) {
    if (S_ISDIR(target.status.st_mode)) throw SystemFailure(EISDIR);
    if (!S_ISREG(target.status.st_mode)) {
      throw Failure(FailureNumber::PathFileAccess, "ファイルにアクセスできません。");
    }
    mode_ = target.status.st_mode & 07777;
  } else {
    mode_ = 0666 & ~CurrentUmask();
  }
  target_ = target.path;

  std::string temp = FolderOf(target_);
  if (temp.back() != '/') temp += '/';
  temp += ".voskel-XXXXXX";
  fd_ = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd_ < 0) throw SystemFailure(errno);
  tempPath_ = std::move(temp);
}

void PageFile::WriteLine(std::string_view utf8Line) {
  if (fd_ < 0) throw std::logic_error("PageFile::WriteLine without Open");
  encoder_->EncodeAppend(utf8Line, pending_);
  pending_ += "\r\n";
  if (pending_.size() >= kFlushSize) Flush();
}

// A fixed block is converted by the first page written in a run.
void PageFile::WriteLines(const FixedLines& block) {
  if (fd_ < 0) throw std::logic_error("PageFile::WriteLines without Open");
  pending_ += block.ConvertedOnce([this](std::string_view line, std::string& out) {
    encoder_->EncodeAppend(line, out);
    out += "\r\n";
  });
  if (pending_.size() >= kFlushSize) Flush();
}

void PageFile::Close() {
  if (fd_ < 0) throw std::logic_error("PageFile::Close without Open");
  Flush();
  if (::fchmod(fd_, mode_) != 0) Fail(errno);
  if (::fsync(fd_) != 0) Fail(errno);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) Fail(errno);
  if (::rename(tempPath_.c_str(), target_.c_str()) != 0) Fail(errno);
  tempPath_.clear();

  // The rename itself is durable only once the folder is. A folder that
  // can be written but not read cannot be opened for that; the page is in
  // place all the same.
  const int folder = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  const int synced = ::fsync(folder);
  const int error = errno;
  ::close(folder);
  // Some file systems cannot sync a folder (EINVAL); the page is in place.
  if (synced != 0 && error != EINVAL) throw SystemFailure(error);
}

void PageFile::Flush() {
  const char* data = pending_.data();
  std::size_t left = pending_.size();
  while (left > 0) {
    const ssize_t written = ::write(fd_, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    if (written == 0) Fail(EIO);
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  pending_.clear();
}

void PageFile::Fail(int errorNumber) {
  Discard();
  throw SystemFailure(errorNumber);
}

void PageFile::Discard() noexcept {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!tempPath_.empty()) {
    ::unlink(tempPath_.c_str());
    tempPath_.clear();
  }
}

}  // namespace voskel

#include "platform/PageFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <random>
#include <stdexcept>

#include "platform/SystemFailure.h"
#include "platform/UnconfirmedWrite.h"

namespace voskel {
namespace {

// Beyond this much pending output, WriteLine passes it on to the file.
constexpr std::size_t kFlushSize = 64 * 1024;
// As many links as the system itself follows before giving up (ELOOP).
constexpr int kMaxLinkHops = 40;
// Names tried for the anonymous temporary file before giving up, as mkstemp.
constexpr int kNameAttempts = 100;
// The permission bits a new page may take from the one it replaces.
constexpr mode_t kPermissionBits = 0777;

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
      throw SystemFailure(error, FolderOf(target.path));
    }
    if (!S_ISLNK(target.status.st_mode)) {
      target.exists = true;
      return target;
    }
    if (hops == kMaxLinkHops) throw SystemFailure(ELOOP, FolderOf(target.path));

    std::string link(static_cast<std::size_t>(target.status.st_size) + 1, '\0');
    for (;;) {
      const ssize_t length = ::readlink(target.path.c_str(), link.data(), link.size());
      if (length < 0) {
        const int error = errno;
        throw SystemFailure(error, FolderOf(target.path));
      }
      if (static_cast<std::size_t>(length) < link.size()) {
        link.resize(static_cast<std::size_t>(length));
        break;
      }
      link.resize(link.size() * 2);  // the link changed meanwhile
    }
    target.path = (!link.empty() && link.front() == '/') ? link : FolderOf(target.path) + "/" + link;
  }
}

// The name by which an open file can be linked into a folder.
std::string ProcPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// The errors by which open says that the system or the file system has no
// anonymous files: the named temporary file serves instead.
bool NoAnonymousFiles(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

// ".voskel-" and six random letters or digits.
std::string HiddenName() {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  std::string name = ".voskel-";
  for (int i = 0; i < 6; ++i) name += kLetters[pick(random)];
  return name;
}

std::string Beside(const std::string& path, const std::string& name) {
  std::string folder = FolderOf(path);
  if (folder.back() != '/') folder += '/';
  return folder + name;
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
  // The system would take the name only up to the NUL: another file.
  if (path.find('\0') != std::string::npos) throw SystemFailure(EINVAL, FolderOf(path));

  const Target target = ResolveTarget(path);
  if (target.exists) {
    if (S_ISDIR(target.status.st_mode)) throw SystemFailure(EISDIR, FolderOf(target.path));
    if (!S_ISREG(target.status.st_mode)) {
      throw Failure(FailureNumber::PathFileAccess, "ファイルにアクセスできません。");
    }
    // Replacing by rename needs no right to the page itself; the user
    // gets no more than opening it for writing would give.
    if (::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) {
      const int error = errno;
      if (error != EACCES && error != EPERM) throw SystemFailure(error, FolderOf(target.path));
      throw Failure(FailureNumber::PathFileAccess,
                    "ファイルにアクセスできません (書き込みが禁止されたファイルです)。");
    }
    mode_ = target.status.st_mode & kPermissionBits;
  } else {
    mode_ = 0666 & ~CurrentUmask();
  }
  target_ = target.path;

  // An anonymous file leaves nothing behind if the program is killed.
  fd_ = system_.Open(FolderOf(target_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd_ >= 0) {
    // Without /proc it could never be named.
    if (::access(ProcPath(fd_).c_str(), F_OK) == 0) {
      anonymous_ = true;
      return;
    }
    Discard();
  } else if (!NoAnonymousFiles(errno)) {
    Fail(errno);
  }

  std::string temp = Beside(target_, ".voskel-XXXXXX");
  fd_ = system_.Mkostemp(temp.data(), O_CLOEXEC);
  if (fd_ < 0) Fail(errno);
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
  // Only the file system can refuse bits on a file just made (FAT takes
  // only some modes): it keeps its own then, as for any new file there.
  if (system_.Fchmod(fd_, mode_) != 0 && errno != EPERM && errno != EOPNOTSUPP) Fail(errno);
  int synced = 0;
  do synced = system_.Fsync(fd_);
  while (synced != 0 && errno == EINTR);
  // A file system that cannot sync files (EINVAL) keeps the page as well as
  // it can; that is no reason to keep the earlier one.
  if (synced != 0 && errno != EINVAL) Fail(errno);
  if (anonymous_) Name();
  const int fd = fd_;
  fd_ = -1;
  // Linux closes the file even when close is interrupted, and the data are
  // already synced.
  if (system_.Close(fd) != 0 && errno != EINTR) Fail(errno);
  if (system_.Rename(tempPath_.c_str(), target_.c_str()) != 0) Fail(errno);
  tempPath_.clear();

  // The rename itself is durable only once the folder is. A folder that
  // can be written but not read cannot be opened for that; the page is in
  // place all the same.
  const int folder = system_.Open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (folder < 0) {
    const int error = errno;
    if (error == EACCES || error == EPERM) return;
    throw UnconfirmedWrite(SystemFailure(error, FolderOf(target_)));
  }
  do synced = system_.Fsync(folder);
  while (synced != 0 && errno == EINTR);
  const int error = errno;
  system_.Close(folder);
  // Some file systems cannot sync a folder (EINVAL); the page is in place.
  if (synced != 0 && error != EINVAL) throw UnconfirmedWrite(SystemFailure(error, FolderOf(target_)));
}

void PageFile::Name() {
  const std::string from = ProcPath(fd_);
  for (int attempt = 1;; ++attempt) {
    std::string name = Beside(target_, HiddenName());
    if (system_.Linkat(AT_FDCWD, from.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      tempPath_ = std::move(name);
      return;
    }
    if (errno != EEXIST || attempt == kNameAttempts) Fail(errno);
  }
}

void PageFile::Flush() {
  const char* data = pending_.data();
  std::size_t left = pending_.size();
  while (left > 0) {
    const ssize_t written = system_.Write(fd_, data, left);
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
  throw SystemFailure(errorNumber, FolderOf(target_));
}

void PageFile::Discard() noexcept {
  if (fd_ >= 0) {
    system_.Close(fd_);
    fd_ = -1;
  }
  anonymous_ = false;
  if (!tempPath_.empty()) {
    system_.Unlink(tempPath_.c_str());
    tempPath_.clear();
  }
}

}  // namespace voskel

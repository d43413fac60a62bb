#include "platform/PageFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <random>
#include <stdexcept>
#include <utility>

#include "platform/Cp932.h"
#include "platform/RunEncoding.h"
#include "platform/UnconfirmedWrite.h"
#include "platform/posix/KeepAttributes.h"
#include "platform/posix/LinkFollowing.h"
#include "platform/posix/SystemCalls.h"
#include "platform/posix/SystemFailure.h"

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
// not exist yet, each only where the kernel would follow it.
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
    struct stat folder {};
    if (::stat(FolderOf(target.path).c_str(), &folder) != 0)
      throw SystemFailure(errno, FolderOf(target.path));
    if (!MayFollowLink(target.status, folder, ::geteuid())) {
      throw Failure(FailureNumber::PathFileAccess,
                    "ファイルにアクセスできません (ほかのユーザーのシンボリックリンクです)。");
    }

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

}  // namespace

struct PageFile::State {
  explicit State(SystemCalls& calls) : system(calls) {}
  SystemCalls& system;
  Cp932Encoder* encoder = nullptr;  // the one converter of the run, opened by the first Open
  std::string target;
  std::string tempPath;
  mode_t mode = 0;
  std::optional<struct stat> earlier;  // the page replaced, when there is one
  int fd = -1;
  bool anonymous = false;
  std::string pending;
};

PageFile::PageFile() : PageFile(RealSystemCalls()) {}

PageFile::PageFile(SystemCalls& system) : state_(std::make_unique<State>(system)) {}

PageFile::~PageFile() { Discard(); }

void PageFile::Open(const std::string& path) {
  State& s = *state_;
  Discard();
  s.pending.clear();
  s.pending.reserve(kFlushSize);  // a page grows its buffer no more
  if (s.encoder == nullptr) s.encoder = &RunEncoder();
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
    // Another name for the page would keep the earlier text, and writing
    // in place would give up replacing it whole: the user decides.
    if (target.status.st_nlink > 1) {
      throw Failure(FailureNumber::PathFileAccess,
                    "ファイルにアクセスできません (ほかの名前でもリンクされているファイルです)。");
    }
    s.mode = target.status.st_mode & kPermissionBits;
    s.earlier = target.status;
  } else {
    s.mode = 0666 & ~CurrentUmask();
    s.earlier.reset();
  }
  s.target = target.path;

  // An anonymous file leaves nothing behind if the program is killed.
  s.fd = s.system.Open(FolderOf(s.target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (s.fd >= 0) {
    // Without /proc it could never be named.
    if (::access(ProcPath(s.fd).c_str(), F_OK) == 0) {
      s.anonymous = true;
      return;
    }
    Discard();
  } else if (!NoAnonymousFiles(errno)) {
    Fail(errno);
  }

  std::string temp = Beside(s.target, ".voskel-XXXXXX");
  s.fd = s.system.Mkostemp(temp.data(), O_CLOEXEC);
  if (s.fd < 0) Fail(errno);
  s.tempPath = std::move(temp);
}

void PageFile::WriteLine(std::string_view utf8Line) {
  State& s = *state_;
  if (s.fd < 0) throw std::logic_error("PageFile::WriteLine without Open");
  s.encoder->EncodeAppend(utf8Line, s.pending);
  s.pending += "\r\n";
  if (s.pending.size() >= kFlushSize) Flush();
}

// A fixed block is converted by the first page written in a run.
void PageFile::WriteLines(const FixedLines& block) {
  State& s = *state_;
  if (s.fd < 0) throw std::logic_error("PageFile::WriteLines without Open");
  s.pending += ConvertedBlock(block, *s.encoder);
  if (s.pending.size() >= kFlushSize) Flush();
}

void PageFile::Close() {
  State& s = *state_;
  if (s.fd < 0) throw std::logic_error("PageFile::Close without Open");
  Flush();
  // Only the file system can refuse bits on a file just made (FAT takes
  // only some modes): it keeps its own then, as for any new file there.
  if (s.system.Fchmod(s.fd, s.mode) != 0 && errno != EPERM && errno != EOPNOTSUPP) Fail(errno);
  if (s.earlier) {
    try {
      KeepAttributes(s.target, *s.earlier, s.fd);
    } catch (...) {
      Discard();
      throw;
    }
  }
  int synced = 0;
  do synced = s.system.Fsync(s.fd);
  while (synced != 0 && errno == EINTR);
  // A file system that cannot sync files (EINVAL) keeps the page as well as
  // it can; that is no reason to keep the earlier one.
  if (synced != 0 && errno != EINVAL) Fail(errno);
  if (s.anonymous) Name();
  const int fd = s.fd;
  s.fd = -1;
  // Linux closes the file even when close is interrupted, and the data are
  // already synced.
  if (s.system.Close(fd) != 0 && errno != EINTR) Fail(errno);
  if (s.system.Rename(s.tempPath.c_str(), s.target.c_str()) != 0) Fail(errno);
  s.tempPath.clear();

  // The rename itself is durable only once the folder is. A folder that
  // can be written but not read cannot be opened for that; the page is in
  // place all the same.
  const int folder = s.system.Open(FolderOf(s.target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (folder < 0) {
    const int error = errno;
    if (error == EACCES || error == EPERM) return;
    throw UnconfirmedWrite(SystemFailure(error, FolderOf(s.target)));
  }
  do synced = s.system.Fsync(folder);
  while (synced != 0 && errno == EINTR);
  const int error = errno;
  s.system.Close(folder);
  // Some file systems cannot sync a folder (EINVAL); the page is in place.
  if (synced != 0 && error != EINVAL) throw UnconfirmedWrite(SystemFailure(error, FolderOf(s.target)));
}

void PageFile::Name() {
  State& s = *state_;
  const std::string from = ProcPath(s.fd);
  for (int attempt = 1;; ++attempt) {
    std::string name = Beside(s.target, HiddenName());
    if (s.system.Linkat(AT_FDCWD, from.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      s.tempPath = std::move(name);
      return;
    }
    if (errno != EEXIST || attempt == kNameAttempts) Fail(errno);
  }
}

void PageFile::Flush() {
  State& s = *state_;
  const char* data = s.pending.data();
  std::size_t left = s.pending.size();
  while (left > 0) {
    const ssize_t written = s.system.Write(s.fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    if (written == 0) Fail(EIO);
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  s.pending.clear();
}

void PageFile::Fail(int errorNumber) {
  Discard();
  throw SystemFailure(errorNumber, FolderOf(state_->target));
}

void PageFile::Discard() noexcept {
  State& s = *state_;
  if (s.fd >= 0) {
    s.system.Close(s.fd);
    s.fd = -1;
  }
  s.anonymous = false;
  if (!s.tempPath.empty()) {
    s.system.Unlink(s.tempPath.c_str());
    s.tempPath.clear();
  }
}

}  // namespace voskel

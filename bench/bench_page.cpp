// Writing a 35-link page on disk against its physical floor, in wall time
// (the wait for the disk is most of the cost): the same bytes written to a
// new file, fsync'ed and renamed over the page, with the folder fsync'ed
// after the rename (what a write must do to be durable, and the goal) and
// without it (for scale).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/PairedRatio.h"
#include "model/LinkList.h"
#include "page/WritePage.h"
#include "platform/PageFile.h"

namespace {

class SilentMessageBox final : public voskel::MessageBox {
 public:
  void Show(const std::string&, voskel::MessageStyle, const std::optional<std::string>&) override {}
};

// A folder of its own under parent.
class BenchFolder {
 public:
  explicit BenchFolder(const std::filesystem::path& parent) {
    std::string pattern = (parent / "voskel-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::perror("mkdtemp");
      std::exit(1);
    }
    path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The least a durable replacement of the page takes: write, fsync, rename,
// and with syncFolder the folder's fsync.
bool WriteFsyncRename(const std::string& folder, const std::string& target, const std::string& bytes,
                      bool syncFolder) {
  const std::string temp = folder + "/.floor-temporary";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  ok = ok && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
  if (ok && syncFolder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ok = dir >= 0 && ::fsync(dir) == 0;
    if (dir >= 0) ::close(dir);
  }
  return ok;
}

// A folder on the disk the benchmarks were built on (the temporary folder
// may be in memory).
std::filesystem::path OnDisk() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

void WritePage35(benchmark::State& state, bool syncFolder, double goal) {
  BenchFolder folder(OnDisk());
  voskel::LinkList links;
  for (int i = 0; i < 35; ++i) {
    links.Append("デスクトップのリンク " + std::to_string(i) + " ～ ｶﾀｶﾅ",
                 "file:///home/user/ウェブ/page" + std::to_string(i) + ".html");
  }
  SilentMessageBox box;
  // A page file for each page, as the window makes one for each Generate.
  const auto writePage = [&] {
    voskel::PageFile page;
    voskel::WritePage(links, folder.Path(), "page", box, page);
  };
  writePage();
  const std::string bytes = ReadBytes(folder.Path() + "/page.html");
  const std::string floorTarget = folder.Path() + "/floor.html";
  voskel::bench::RunPaired(
      state,
      syncFolder ? "write, fsync and rename of the same bytes, then the folder's fsync (wall time)"
                 : "write, fsync and rename of the same bytes (wall time)",
      goal, writePage,
      [&] {
        if (!WriteFsyncRename(folder.Path(), floorTarget, bytes, syncFolder))
          state.SkipWithError("floor failed");
      },
      voskel::bench::WallMicroseconds);
}

void BM_page_write_on_disk(benchmark::State& state) { WritePage35(state, true, 1.1); }
BENCHMARK(BM_page_write_on_disk)->Unit(benchmark::kMicrosecond)->Iterations(60);

// For scale: the folder's fsync is a second wait for the disk.
void BM_page_write_on_disk_against_no_folder_fsync(benchmark::State& state) {
  WritePage35(state, false, 2.5);
}
BENCHMARK(BM_page_write_on_disk_against_no_folder_fsync)->Unit(benchmark::kMicrosecond)->Iterations(60);

}  // namespace

// Writing a 35-link page against the floor: the same bytes written with the
// same durability steps (temporary file, fsync, rename, fsync of the folder),
// on disk and on a memory file system (/dev/shm), where no fsync hides the
// cost of making the lines.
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

#include "PairedRatio.h"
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

// What the page writer does, done directly with bytes ready beforehand.
bool WriteDurably(const std::string& folder, const std::string& target, const std::string& bytes) {
  std::string temp = folder + "/.floor-XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  ok = ok && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ok = ok && dir >= 0 && ::fsync(dir) == 0;
  if (dir >= 0) ::close(dir);
  return ok;
}

void WritePage35(benchmark::State& state, const std::filesystem::path& parent, double goal) {
  BenchFolder folder(parent);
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
  WriteDurably(folder.Path(), floorTarget, bytes);

  voskel::bench::RunPaired(
      state, "the same bytes written with the same steps", goal, writePage,
      [&] {
        if (!WriteDurably(folder.Path(), floorTarget, bytes)) state.SkipWithError("floor failed");
      });
}
void BM_page_write_on_disk(benchmark::State& state) {
  WritePage35(state, std::filesystem::temp_directory_path(), 1.3);
}
BENCHMARK(BM_page_write_on_disk)->Unit(benchmark::kMicrosecond);

void BM_page_write_on_tmpfs(benchmark::State& state) {
  WritePage35(state, "/dev/shm", 1.2);
}
BENCHMARK(BM_page_write_on_tmpfs)->Unit(benchmark::kMicrosecond);

}  // namespace

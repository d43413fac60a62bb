// Reading a 10,000-link bookmarks file (Firefox-style: nested folders,
// entities, icons) for its links, against the floor: reading the same file
// and parsing it with gumbo alone.
#include <benchmark/benchmark.h>
#include <gumbo.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/BookmarksFile.h"
#include "bench/PairedRatio.h"
#include "import/ReadLinksFile.h"

namespace {

// Takes the bytes unchanged, whitespace included; a file that can't be opened gives an empty
// string.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void BM_read_bookmarks_10000(benchmark::State& state) {
  const std::string path = (std::filesystem::temp_directory_path() / "voskel-bench-bookmarks.html").string();
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before either side reads it.
  std::ofstream(path, std::ios::binary) << voskel::bench::Bookmarks(10000);

  voskel::bench::RunPaired(
      state, "reading the file and parsing it with gumbo alone", 1.25,
      [&] {
        const voskel::LinksFile file = voskel::ReadLinksFile(path);
        // A run that loses links would look fast, so a wrong count marks the benchmark as failed.
        if (file.links.size() != 10000) state.SkipWithError("not every link was read");
        benchmark::DoNotOptimize(file.links.data());
      },
      [&] {
        // Gumbo's tree points into this buffer, so the bytes must outlive the output.
        const std::string bytes = ReadBytes(path);
        GumboOutput* output = gumbo_parse_with_options(&kGumboDefaultOptions, bytes.data(), bytes.size());
        benchmark::DoNotOptimize(output);
        // Freeing the tree is inside the timed work, as is destroying the LinksFile on the other
        // side.
        gumbo_destroy_output(&kGumboDefaultOptions, output);
      });
  std::remove(path.c_str());
}
BENCHMARK(BM_read_bookmarks_10000)->Unit(benchmark::kMillisecond);

}  // namespace

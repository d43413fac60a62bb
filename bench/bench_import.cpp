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

#include "bench/PairedRatio.h"
#include "import/ReadLinksFile.h"

namespace {

std::string Bookmarks(int links) {
  std::string html =
      "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
      "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
      "<TITLE>Bookmarks</TITLE>\n<H1>Bookmarks Menu</H1>\n\n<DL><p>\n";
  for (int i = 0; i < links; ++i) {
    if (i % 50 == 0) {
      if (i > 0) html += "    </DL><p>\n";
      html +=
          "    <DT><H3 ADD_DATE=\"1700000000\">フォルダー " + std::to_string(i / 50) + " &amp; more</H3>\n";
      html += "    <DL><p>\n";
    }
    html += "        <DT><A HREF=\"https://www.example.com/path/" + std::to_string(i) +
            "?a=1&amp;b=2\" ADD_DATE=\"1700000000\" LAST_MODIFIED=\"1700000001\" "
            "ICON=\"data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAABAAAAAQCAYAAAAf8/9hAAAA\">"
            "ブックマーク &quot;" +
            std::to_string(i) + "&quot; &lt;日本語&gt;</A>\n";
  }
  html += "    </DL><p>\n</DL>\n";
  return html;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void BM_read_bookmarks_10000(benchmark::State& state) {
  const std::string path = (std::filesystem::temp_directory_path() / "voskel-bench-bookmarks.html").string();
  std::ofstream(path, std::ios::binary) << Bookmarks(10000);

  voskel::bench::RunPaired(
      state, "reading the file and parsing it with gumbo alone", 1.25,
      [&] {
        const voskel::LinksFile file = voskel::ReadLinksFile(path);
        if (file.links.size() != 10000) state.SkipWithError("not every link was read");
        benchmark::DoNotOptimize(file.links.data());
      },
      [&] {
        const std::string bytes = ReadBytes(path);
        GumboOutput* output = gumbo_parse_with_options(&kGumboDefaultOptions, bytes.data(), bytes.size());
        benchmark::DoNotOptimize(output);
        gumbo_destroy_output(&kGumboDefaultOptions, output);
      });
  std::remove(path.c_str());
}
BENCHMARK(BM_read_bookmarks_10000)->Unit(benchmark::kMillisecond);

}  // namespace

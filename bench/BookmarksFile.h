#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace voskel::bench {

// A browser's bookmarks file (Firefox-style: nested folders, entities,
// icons) of the given number of links.
inline std::string Bookmarks(int links) {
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

// The link texts the file of Bookmarks(links) brings.
inline std::pair<std::string, std::string> BookmarkTexts(int i) {
  return {"ブックマーク \"" + std::to_string(i) + "\" <日本語>",
          "https://www.example.com/path/" + std::to_string(i) + "?a=1&b=2"};
}

// The resident memory a std::vector of string pairs holding the texts of
// Bookmarks(links) takes, in KiB, measured in a child process of its own.
inline long ResidentKiBOfPairs(int links) {
  const auto resident = [] {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
      if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1L;
  };
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    const long before = resident();
    std::vector<std::pair<std::string, std::string>> pairs;
    pairs.reserve(static_cast<std::size_t>(links));
    for (int i = 0; i < links; ++i) pairs.push_back(BookmarkTexts(i));
    const long grown = resident() - before;
    if (write(fds[1], &grown, sizeof grown) != sizeof grown) _exit(1);
    _exit(0);
  }
  close(fds[1]);
  long grown = -1;
  if (read(fds[0], &grown, sizeof grown) != sizeof grown) grown = -1;
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return grown;
}

}  // namespace voskel::bench

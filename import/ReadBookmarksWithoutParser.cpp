#include <cctype>

#include "import/MarkupScan.h"
#include "import/ReadBookmarks.h"

namespace voskel {

// Without an HTML parser a bookmarks file is recognised, never read.
BookmarkLinks ReadBookmarks(std::string_view bytes) {
  BookmarkLinks bookmarks;
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  const MarkupScan scan = ScanMarkup(bytes);
  std::string doctype = scan.doctype;
  for (char& c : doctype) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (doctype == "netscape-bookmark-file-1") bookmarks.result = BookmarkLinks::Result::NoParser;
  return bookmarks;
}

}  // namespace voskel

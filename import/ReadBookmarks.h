#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/LinkList.h"

namespace voskel {

// What a file holds, read as a browser's bookmarks export.
struct BookmarkLinks {
  enum class Result {
    Bookmarks,
    NotBookmarks,    // no "NETSCAPE-Bookmark-file-1" doctype
    TooDeep,         // nested deeper than any export
    UnknownCharset,  // the charset it declares is not known here
    InvalidBytes,    // bytes that are not text in its charset
    NoParser,        // bookmarks, but this build has no HTML parser to read them
  };
  Result result = Result::NotBookmarks;
  std::vector<LinkEntry> links;
  // False when only the first part was read: the rest holds more links
  // than a list can, or more elements than the parser is let loose on.
  bool complete = true;
  std::string charset;  // as declared, for messages
};

// Reads the Netscape bookmark file format that Firefox, Chromium and others
// export: every <A HREF> in document order, folders flattened, the title as
// display text (the address when the title is empty), HREF as link path,
// entities decoded. UTF-8 unless a <meta> declares another charset. An
// empty HREF is no link and is skipped.
BookmarkLinks ReadBookmarks(std::string_view bytes);

}  // namespace voskel

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/LinkList.h"

namespace voskel {

// The largest file read for links: far above any page or bookmarks export.
inline constexpr std::size_t kMaxLinksFileBytes = 64u << 20;

// The links a file brings in, or why it brings none.
struct LinksFile {
  enum class Kind {
    Page,       // a page voskel wrote
    Bookmarks,  // a browser's bookmarks export
    Refused,    // anything else: message says why
  };
  Kind kind = Kind::Refused;
  std::vector<LinkEntry> links;
  // For a page: the folder it is in (absolute) and its name without ".html",
  // so that the page writer writes this very file again.
  std::string folder;
  std::string pageName;
  // False when only the first part of the file was read.
  bool complete = true;
  std::string message;  // for Refused
};

// Reads the file at path as a page voskel wrote, else as a browser's
// bookmarks. Reading never writes, creates or locks anything.
LinksFile ReadLinksFile(const std::string& path);

// The message for a file read only in part: "「path」は…".
std::string PartlyReadMessage(const std::string& path);

}  // namespace voskel

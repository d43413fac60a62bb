#pragma once

#include <string_view>
#include <vector>

#include "model/LinkList.h"

namespace voskel {

// What a file holds, read as a page the page writer made.
struct PageLinks {
  enum class Result {
    Page,        // exactly the page writer's lines: the links are those it wrote
    BrokenPage,  // starts as such a page does but is cut off or changed
    NotAPage,
  };
  Result result = Result::NotAPage;
  std::vector<LinkEntry> links;
};

// Reads back the links of a page written by WritePage: the exact inverse of
// its lines (code page 932, CR LF, 53 + 7n lines for n = 0 to 35 links),
// with the character references the writer writes in the texts resolved
// (CR, LF and characters code page 932 lacks) and no other. The texts are
// cut out of their lines by the fixed text around them, so a display text
// may itself hold markup.
PageLinks ReadPage(std::string_view bytes);

}  // namespace voskel

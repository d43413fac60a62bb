// The bookmarks reader on any bytes, as a file brought in meets it: no
// crash, no parser let loose beyond the bounds, and what joins the list is
// page text that holds no markup.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "import/PageText.h"
#include "import/ReadBookmarks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const voskel::BookmarkLinks read =
      voskel::ReadBookmarks(std::string_view(reinterpret_cast<const char*>(data), size));
  if (read.links.size() > voskel::kMaxLinks + 1u) std::abort();
  for (const voskel::LinkEntry& link : read.links) {
    const std::string title = voskel::TitleAsPageText(link.displayText);
    const std::string address = voskel::AddressAsPageText(link.linkPath);
    if (title.find_first_of("<>") != std::string::npos) std::abort();
    if (address.find_first_of("\"<>") != std::string::npos) std::abort();
  }
  return 0;
}

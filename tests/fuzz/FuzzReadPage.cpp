// The page reader on any bytes. A page the writer wrote from what it read
// reads back as the same links, and is written again byte for byte (the
// bytes read first may differ: code page 932 spells a few characters twice).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "page/ReadPage.h"
#include "page/WritePage.h"
#include "platform/Cp932.h"
#include "platform/TextOutput.h"

namespace {

// The page writer's lines in code page 932 with CR LF, in memory.
class MemoryPage final : public voskel::TextOutput {
 public:
  void Open(const std::string&) override { bytes.clear(); }
  void WriteLine(std::string_view line) override {
    encoder_.EncodeAppend(line, bytes);
    bytes += "\r\n";
  }
  void Close() override {}
  std::string bytes;

 private:
  voskel::Cp932Encoder encoder_;
};

class NoMessages final : public voskel::MessageBox {
 public:
  void Show(const std::string&, voskel::MessageStyle, const std::optional<std::string>&) override {}
};

std::string Written(const std::vector<voskel::LinkEntry>& entries) {
  voskel::LinkList links;
  for (const voskel::LinkEntry& entry : entries) links.Append(entry.displayText, entry.linkPath);
  MemoryPage page;
  NoMessages messages;
  voskel::WritePage(links, "/folder", "page", messages, page);
  return page.bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const voskel::PageLinks first =
      voskel::ReadPage(std::string_view(reinterpret_cast<const char*>(data), size));
  if (first.result != voskel::PageLinks::Result::Page) return 0;
  const std::string written = Written(first.links);
  const voskel::PageLinks again = voskel::ReadPage(written);
  if (again.result != voskel::PageLinks::Result::Page || again.links != first.links) std::abort();
  if (Written(again.links) != written) std::abort();
  return 0;
}

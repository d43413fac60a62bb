// Bringing links in from files named on the command line or dropped onto
// the window.
#include <string>

#include "import/ReadLinksFile.h"
#include "platform/Failure.h"
#include "ui/Form1.h"
#include "ui/NothingBrought.h"

namespace voskel {

void Form1::ImportFiles(const std::vector<std::string>& paths) {
  guard_.Run([&] {
    // A thousand files that bring nothing make one message, not a thousand.
    std::vector<std::string> nothing;
    for (const std::string& path : paths) {
      if (std::optional<std::string> why = ImportFile(path)) nothing.push_back(std::move(*why));
    }
    if (!nothing.empty()) messages_.Show(NothingBroughtMessage(nothing), MessageStyle::OkOnly, "");
  });
}

std::optional<std::string> Form1::ImportFile(const std::string& path) {
  const LinksFile file = ReadLinksFile(path);
  if (file.kind == LinksFile::Kind::Refused) return file.message;
  std::size_t added = 0;
  try {
    for (const LinkEntry& entry : file.links) {
      links_.Append(entry.displayText, entry.linkPath);
      ++added;
    }
    if (!file.complete) messages_.Show(PartlyReadMessage(path), MessageStyle::OkOnly, "");
  } catch (const Failure& f) {
    if (!f.Is(FailureNumber::Overflow)) throw;
    // The list is full: the rest of this file stays out.
    const std::size_t left = file.links.size() - added;
    std::string message = f.Description() + "「" + path + "」のリンクのうち " + std::to_string(left) + " 個" +
                          (file.complete ? "" : "以上") + "は追加されませんでした。";
    if (added == 0) return message;
    messages_.Show(message, MessageStyle::OkOnly, "");
  }
  if (file.kind != LinksFile::Kind::Page) return std::nullopt;
  try {
    Dir1->SetPath(file.folder);
  } catch (const Failure& f) {
    messages_.Show(f.Message(), MessageStyle::OkOnly, "");
    return std::nullopt;
  }
  Text3->SetText(file.pageName);
  openedPage_ = {Dir1->Path(), Text3->Text(), file.folder, file.pageName};
  return std::nullopt;
}

}  // namespace voskel

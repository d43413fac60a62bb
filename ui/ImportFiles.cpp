// Bringing links in from files named on the command line or dropped onto
// the window.
#include <string>

#include "import/ReadLinksFile.h"
#include "platform/Failure.h"
#include "platform/ReturnFreedMemory.h"
#include "ui/Form1.h"

namespace voskel {

void Form1::ImportFiles(const std::vector<std::string>& paths) {
  guard_.Run([&] {
    for (const std::string& path : paths) ImportFile(path);
  });
  // A large file's parse leaves many megabytes free but resident.
  ReturnFreedMemory();
}

void Form1::ImportFile(const std::string& path) {
  const LinksFile file = ReadLinksFile(path);
  if (file.kind == LinksFile::Kind::Refused) {
    messages_.Show(file.message, MessageStyle::OkOnly, "");
    return;
  }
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
    messages_.Show(f.Description() + "「" + path + "」のリンクのうち " + std::to_string(left) + " 個" +
                       (file.complete ? "" : "以上") + "は追加されませんでした。",
                   MessageStyle::OkOnly, "");
  }
  if (file.kind != LinksFile::Kind::Page) return;
  try {
    Dir1->SetPath(file.folder);
  } catch (const Failure& f) {
    messages_.Show(f.Message(), MessageStyle::OkOnly, "");
    return;
  }
  Text3->SetText(file.pageName);
}

}  // namespace voskel

#pragma once

#include <string>

namespace voskel {

// The folder and name of the page opened last, as the file system spells
// them and as the folder list and the name box show them. Names are bytes:
// one that is not valid UTF-8 shows its stray bytes as U+FFFD. As long as
// the boxes still show it, Generate writes the page under its own bytes,
// not as a second page beside it.
struct OpenedPage {
  std::string folderShown;
  std::string nameShown;
  std::string folder;
  std::string name;

  std::string Folder(const std::string& shown) const { return shown == folderShown ? folder : shown; }
  std::string Name(const std::string& shown) const {
    return !folderShown.empty() && shown == nameShown ? name : shown;
  }
};

}  // namespace voskel

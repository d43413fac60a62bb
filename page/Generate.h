#pragma once

#include <optional>
#include <string>

#include "model/LinkList.h"
#include "platform/MessageBox.h"
#include "platform/TextOutput.h"

namespace voskel {

// The Generate command: refuses an empty list, writes the page and confirms
// it with the file name followed by ".htmlを生成しました". A failure of the
// file system is shown as its number, ":" and its description, and the
// command returns; nothing else changes. When the page is in place but could
// not be confirmed on disk, the number and description are followed by a
// line that says so. Returns the page's path when a page was put in place
// (confirmed or not), for the user to open.
std::optional<std::string> Generate(const LinkList& links, const std::string& folder,
                                    const std::string& fileName, MessageBox& messageBox, TextOutput& output);

}  // namespace voskel

#pragma once

#include <string>

#include "model/LinkList.h"
#include "platform/MessageBox.h"
#include "platform/TextOutput.h"

namespace voskel {

// Writes the desktop page for links to folder, separator, pfName, ".html",
// through output (the page file, in the program).
// Refuses more than 35 links with "リンクが多すぎます" before touching the
// file system and returns false; returns true when the page was written.
// A file name holding a folder separator is refused with failure 52 before
// the file system is touched. Failures of the file system are not caught: they reach the caller as
// Failure, and the earlier page of that name is left as it was.
// The texts of the list are written as stored, except that a CR or LF in
// them is written as "&#13;" or "&#10;" and a NUL is left out, so that the
// page keeps its lines.
bool WritePage(const LinkList& links, const std::string& folder, const std::string& pfName,
               MessageBox& messageBox, TextOutput& output);

}  // namespace voskel

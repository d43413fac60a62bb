#pragma once

#include <string>
#include <vector>

namespace voskel {

// One message for every file that brought no links, in place of one box a
// file: the message of each of the first few, one a line, and how many more
// there were. A single file keeps its own message.
std::string NothingBroughtMessage(const std::vector<std::string>& messages);

}  // namespace voskel

#pragma once

#include <string_view>

namespace voskel {

// Whether Windows takes name (one path component, UTF-8) as a file's name:
// none of < > : " / \ | ? * or a control character, no trailing dot or
// space, and no device name (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to
// LPT9, with any extension). Wine takes some of these; Windows does not,
// so the page file checks them itself.
bool IsWindowsFileName(std::string_view name);

}  // namespace voskel

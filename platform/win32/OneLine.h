#pragma once

#include <string>

namespace voskel::win32 {

// text as one line for a single-line box: the line breaks at its ends
// dropped, each run of them inside turned into one space, NUL dropped. So a
// copied address with its newline pastes cleanly, and two lines stay two
// words.
std::wstring OneLine(const std::wstring& text);

}  // namespace voskel::win32

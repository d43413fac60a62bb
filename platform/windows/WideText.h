#pragma once

#include <string>
#include <string_view>

namespace voskel {

// UTF-8, the program's text, to and from UTF-16, the text of Windows' wide
// calls. Bytes that are not UTF-8 become U+FFFD; so do lone surrogates.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

// A path the wide file calls take at any length: made absolute and, when
// it is longer than the classic limit, given the "\\?\" prefix that lifts it.
std::wstring LongPath(const std::wstring& path);

}  // namespace voskel

#pragma once

#include <string>
#include <string_view>

namespace voskel {

// Text converted to UTF-8, or why it could not be.
struct Decoded {
  enum class Result { Ok, UnknownCharset, InvalidBytes };
  Result result = Result::Ok;
  std::string utf8;
};

// Converts bytes in charset (any name glibc's iconv knows, such as "CP932"
// or "EUC-JP") to UTF-8. Strict: a byte that is not valid in charset, or a
// character cut off at the end, gives InvalidBytes and no text.
Decoded DecodeToUtf8(std::string_view bytes, const std::string& charset);

}  // namespace voskel

// The reader's character references on any text: a text resolved is written
// again as it was read, and resolving never reads past the text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "page/CharacterReferences.h"
#include "platform/Cp932.h"
#include "platform/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static voskel::Cp932Encoder encoder;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  voskel::ResolveNumericReferences(text);
  // A line of a page is text without CR, LF or NUL; the writer writes CR
  // and LF back as the references they were read from.
  if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) return 0;
  for (std::size_t at = 0; at < text.size();) {
    char32_t codePoint = 0;
    const std::size_t length = voskel::DecodeUtf8(text.substr(at), codePoint);
    if (length == 0) return 0;
    at += length;
  }
  const std::string encoded = encoder.Encode(text);
  std::string resolved = voskel::ResolveWrittenReferences(text, encoder);
  std::string again;
  for (const char c : resolved) {
    if (c == '\r') {
      again += "&#13;";
    } else if (c == '\n') {
      again += "&#10;";
    } else {
      again += c;
    }
  }
  if (encoder.Encode(again) != encoded) std::abort();
  return 0;
}

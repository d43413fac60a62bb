/*
 * Turns numeric character references into UTF-8 characters in one pass. A shared scanner parses
 * each candidate and asks a callback whether to take it; the two public functions differ only in
 * that callback.
 */
#include "page/CharacterReferences.h"

#include <cstdint>

#include "platform/Utf8.h"

namespace voskel {
namespace {

int DigitValue(char c, int base) {
  if (c >= '0' && c <= '9') return c - '0';
  if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The reference at the start of text ("&#...;"): its length, or 0 when
// there is none.
std::size_t ParseReference(std::string_view text, char32_t& codePoint) {
  // The shortest reference, such as "&#9;", has four characters, so text[2] exists below.
  if (text.size() < 4 || text[0] != '&' || text[1] != '#') return 0;
  std::size_t at = 2;
  int base = 10;
  if (text[at] == 'x' || text[at] == 'X') {
    base = 16;
    ++at;
  }
  const std::size_t digitsStart = at;
  std::uint32_t value = 0;
  for (int digit = 0; at < text.size() && (digit = DigitValue(text[at], base)) >= 0; ++at) {
    // Past 0x10FFFF the value stops growing, so a long run of digits cannot wrap round to a valid
    // code.
    if (value <= 0x10FFFF)
      value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
  }
  if (at == digitsStart || at >= text.size() || text[at] != ';') return 0;
  if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  codePoint = value;
  return at + 1;
}

// text with the references that resolve(reference, codePoint) takes replaced.
template <typename Resolve>
std::string ResolveReferences(std::string_view text, Resolve resolve) {
  std::string out;
  out.reserve(text.size());
  std::size_t done = 0;
  for (std::size_t amp = text.find("&#"); amp != std::string_view::npos; amp = text.find("&#", amp + 1)) {
    if (amp < done) continue;
    char32_t codePoint = 0;
    const std::size_t length = ParseReference(text.substr(amp), codePoint);
    // Here done stays put, so the refused text is copied with the next plain stretch. Output is
    // not scanned again: "&#38;#65;" becomes "&#65;".
    if (length == 0 || !resolve(text.substr(amp, length), codePoint)) continue;
    out.append(text.substr(done, amp - done));
    AppendUtf8(codePoint, out);
    done = amp + length;
  }
  out.append(text.substr(done));
  return out;
}

}  // namespace

std::string ResolveNumericReferences(std::string_view text) {
  return ResolveReferences(text, [](std::string_view, char32_t) { return true; });
}

std::string ResolveWrittenReferences(std::string_view text, Cp932Encoder& encoder) {
  return ResolveReferences(text, [&encoder](std::string_view reference, char32_t codePoint) {
    // WritePage writes these two itself, so the spelling decides: "&#013;" stays text.
    if (codePoint == U'\r' || codePoint == U'\n')
      return reference == (codePoint == U'\r' ? "&#13;" : "&#10;");
    std::string character;
    AppendUtf8(codePoint, character);
    std::string written;
    encoder.EncodeAppend(character, written);
    // Encoding U+1F600 gives "&#128512;", so that spelling is taken and "&#x1F600;" is not;
    // "&#65;" encodes to "A" and stays.
    return written == reference;
  });
}

}  // namespace voskel

/*
 * Turns bytes of a named charset into UTF-8 in two steps, through a Windows code page to UTF-16
 * and from there with Narrow. The charset is settled before the bytes are looked at, so an unknown
 * name is reported even for empty input.
 */
#include "platform/DecodeToUtf8.h"

#include <windows.h>

#include <algorithm>
#include <string_view>

#include "platform/windows/WideText.h"

namespace voskel {
namespace {

struct Charset {
  std::string_view name;  // upper case
  UINT codePage;
};

// The charsets by their Windows code page; names as glibc's iconv spells them.
constexpr Charset kCharsets[] = {
    {"UTF-8", CP_UTF8}, {"UTF8", CP_UTF8},      {"CP932", 932},    {"SHIFT_JIS", 932},  {"SHIFT-JIS", 932},
    {"SJIS", 932},      {"WINDOWS-31J", 932},   {"MS_KANJI", 932}, {"EUC-JP", 20932},   {"ISO-8859-1", 28591},
    {"LATIN1", 28591},  {"WINDOWS-1252", 1252}, {"CP1252", 1252},  {"US-ASCII", 20127}, {"ASCII", 20127},
};

}  // namespace

Decoded DecodeToUtf8(std::string_view bytes, const std::string& charset) {
  Decoded decoded;
  std::string upper = charset;
  // Only ASCII letters change, whatever the C locale: "shift_jis" becomes "SHIFT_JIS" and finds
  // 932.
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; });
  const auto known = std::find_if(std::begin(kCharsets), std::end(kCharsets),
                                  [&](const Charset& c) { return c.name == upper; });
  if (known == std::end(kCharsets) || !IsValidCodePage(known->codePage)) {
    decoded.result = Decoded::Result::UnknownCharset;
    return decoded;
  }
  // MultiByteToWideChar returns 0 for a size of zero, which the check below would take for invalid
  // bytes.
  if (bytes.empty()) return decoded;
  const int size = static_cast<int>(bytes.size());
  // This call only measures, and is where invalid bytes are found. The second call must keep the
  // same code page and flags for the length to fit.
  const int length =
      MultiByteToWideChar(known->codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
  if (length <= 0) {
    decoded.result = Decoded::Result::InvalidBytes;
    return decoded;
  }
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(known->codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, wide.data(), length);
  decoded.utf8 = Narrow(wide);
  return decoded;
}

}  // namespace voskel

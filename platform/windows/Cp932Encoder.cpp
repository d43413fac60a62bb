#include <windows.h>

#include <cstdint>

#include "platform/Cp932.h"
#include "platform/Utf8.h"

namespace voskel {
namespace {

constexpr UINT kCodePage = 932;

// The look-alikes the Linux build writes (glibc's mapping) for characters
// Windows' own table lacks: WideCharToMultiByte gives '?' for them.
struct LookAlike {
  char32_t codePoint;
  const char* bytes;
};
constexpr LookAlike kLookAlikes[] = {
    {U'\u00A2', "\x81\x91"}, {U'\u00A3', "\x81\x92"}, {U'\u00A5', "\x5C"},
    {U'\u00AC', "\x81\xCA"}, {U'\u2014', "\x81\x5C"}, {U'\u2016', "\x81\x61"},
    {U'\u203E', "\x7E"},     {U'\u2212', "\x81\x7C"}, {U'\u301C', "\x81\x60"},
};

// Windows' table gives these single bytes that glibc's has no character
// for (0x80, 0xA0, 0xFD to 0xFF); the Linux build writes references.
bool OnlyInWindowsTable(char32_t codePoint) {
  return codePoint == 0x80 || (codePoint >= 0xF8F0 && codePoint <= 0xF8F3);
}

void AppendReference(char32_t codePoint, std::string& out) {
  out.append("&#").append(std::to_string(static_cast<std::uint32_t>(codePoint))).push_back(';');
}

// One character through Windows' table: false when the table has no bytes
// for it (the default character was used), without best fit.
bool AppendFromTable(char32_t codePoint, std::string& out) {
  wchar_t units[2];
  int count = 1;
  if (codePoint >= 0x10000) {
    units[0] = static_cast<wchar_t>(0xD800 + ((codePoint - 0x10000) >> 10));
    units[1] = static_cast<wchar_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
    count = 2;
  } else {
    units[0] = static_cast<wchar_t>(codePoint);
  }
  char bytes[8];
  BOOL usedDefault = FALSE;
  const int length = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, units, count, bytes, sizeof bytes,
                                         nullptr, &usedDefault);
  if (length <= 0 || usedDefault) return false;
  out.append(bytes, static_cast<std::size_t>(length));
  return true;
}

}  // namespace

// Windows' conversion has no state to open; the encoder is the same object
// as on Linux so that the page writer does not tell them apart.
Cp932Encoder::Cp932Encoder() = default;
Cp932Encoder::~Cp932Encoder() = default;

std::string Cp932Encoder::Encode(std::string_view utf8) {
  std::string out;
  EncodeAppend(utf8, out);
  return out;
}

void Cp932Encoder::EncodeAppend(std::string_view utf8, std::string& out) { Convert(utf8, out); }

// Character by character, so that every one Windows' table lacks is found
// and written as the Linux build writes it.
void Cp932Encoder::Convert(std::string_view utf8, std::string& out) {
  out.reserve(out.size() + utf8.size());
  while (!utf8.empty()) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      utf8.remove_prefix(1);
      continue;
    }
    char32_t codePoint = 0;
    const std::size_t length = DecodeUtf8(utf8, codePoint);
    if (length == 0) {  // not UTF-8: one '?' for each byte
      out += '?';
      utf8.remove_prefix(1);
      continue;
    }
    utf8.remove_prefix(length);
    const LookAlike* lookAlike = nullptr;
    for (const LookAlike& l : kLookAlikes) {
      if (l.codePoint == codePoint) lookAlike = &l;
    }
    if (lookAlike != nullptr) {
      out += lookAlike->bytes;
    } else if (OnlyInWindowsTable(codePoint) || !AppendFromTable(codePoint, out)) {
      AppendReference(codePoint, out);
    }
  }
}

}  // namespace voskel

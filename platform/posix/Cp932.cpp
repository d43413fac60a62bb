#include "platform/Cp932.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/Failure.h"
#include "platform/Utf8.h"

namespace voskel {
namespace {

bool IsAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// glibc's converter drops the tag characters U+E0000 to U+E007F without a
// trace (they are ignorable by its rules). Their UTF-8 form is F3 A0 80..81
// followed by one continuation byte. Returns the offset of the first one in
// text, or npos.
std::size_t FindTagCharacter(std::string_view text) {
  for (std::size_t at = text.find('\xF3'); at != std::string_view::npos; at = text.find('\xF3', at + 1)) {
    if (text.size() - at < 4) break;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    if (byte(1) == 0xA0 && (byte(2) == 0x80 || byte(2) == 0x81) && (byte(3) & 0xC0) == 0x80) return at;
  }
  return std::string_view::npos;
}

void AppendReference(char32_t codePoint, std::string& out) {
  out.append("&#").append(std::to_string(static_cast<std::uint32_t>(codePoint))).push_back(';');
}

}  // namespace

namespace {
iconv_t Converter(void* handle) { return static_cast<iconv_t>(handle); }
}  // namespace

Cp932Encoder::Cp932Encoder() : converter_(iconv_open("CP932", "UTF-8")) {
  if (Converter(converter_) == reinterpret_cast<iconv_t>(-1)) {
    throw Failure(FailureNumber::Internal, "文字コードの変換 (UTF-8 から CP932) を準備できません。");
  }
}

Cp932Encoder::~Cp932Encoder() { iconv_close(Converter(converter_)); }

std::string Cp932Encoder::Encode(std::string_view utf8) {
  std::string out;
  EncodeAppend(utf8, out);
  return out;
}

void Cp932Encoder::EncodeAppend(std::string_view utf8, std::string& out) {
  // Most lines of a page are plain ASCII, which code page 932 keeps as it is.
  if (IsAscii(utf8)) {
    out.append(utf8);
    return;
  }
  // The characters the converter would drop are written as references.
  for (std::size_t tag = FindTagCharacter(utf8); tag != std::string_view::npos;
       tag = FindTagCharacter(utf8)) {
    Convert(utf8.substr(0, tag), out);
    char32_t codePoint = 0;
    DecodeUtf8(utf8.substr(tag), codePoint);
    AppendReference(codePoint, out);
    utf8.remove_prefix(tag + 4);
  }
  Convert(utf8, out);
}

void Cp932Encoder::Convert(std::string_view utf8, std::string& out) {
  if (utf8.empty()) return;
  // Start every call from the initial state, whatever the last call left.
  iconv(Converter(converter_), nullptr, nullptr, nullptr, nullptr);

  std::size_t used = out.size();
  // Code page 932 never needs more bytes than UTF-8 for a character it holds;
  // only character references can grow past this, and they grow the buffer.
  out.resize(used + utf8.size());

  char* in = const_cast<char*>(utf8.data());  // iconv's signature is not const
  std::size_t inLeft = utf8.size();
  while (inLeft > 0) {
    char* dst = out.data() + used;
    std::size_t dstLeft = out.size() - used;
    const std::size_t result = iconv(Converter(converter_), &in, &inLeft, &dst, &dstLeft);
    used = out.size() - dstLeft;
    if (result != static_cast<std::size_t>(-1)) break;

    if (errno == E2BIG) {
      out.resize(out.size() + inLeft + 16);
      continue;
    }
    // EILSEQ or EINVAL: a character code page 932 lacks, or bytes that are
    // not UTF-8 (one '?' for each byte).
    char32_t codePoint = 0;
    std::size_t skip = DecodeUtf8(std::string_view(in, inLeft), codePoint);
    std::string replacement = "?";
    if (skip > 0) {
      replacement.clear();
      AppendReference(codePoint, replacement);
    } else {
      skip = 1;
    }
    in += skip;
    inLeft -= skip;
    if (out.size() - used < replacement.size() + inLeft) {
      out.resize(used + replacement.size() + inLeft + 16);
    }
    std::memcpy(out.data() + used, replacement.data(), replacement.size());
    used += replacement.size();
  }
  out.resize(used);
}

}  // namespace voskel

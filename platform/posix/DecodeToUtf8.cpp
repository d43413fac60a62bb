#include "platform/DecodeToUtf8.h"

#include <iconv.h>

#include <cerrno>

namespace voskel {

Decoded DecodeToUtf8(std::string_view bytes, const std::string& charset) {
  Decoded decoded;
  const iconv_t cd = iconv_open("UTF-8", charset.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    decoded.result = Decoded::Result::UnknownCharset;
    return decoded;
  }
  std::string& out = decoded.utf8;
  // Two bytes of code page 932 never give more than three of UTF-8; other
  // charsets grow the buffer as they need.
  out.resize(bytes.size() + bytes.size() / 2 + 16);
  std::size_t used = 0;
  char* in = const_cast<char*>(bytes.data());  // iconv's signature is not const
  std::size_t inLeft = bytes.size();
  while (inLeft > 0) {
    char* dst = out.data() + used;
    std::size_t dstLeft = out.size() - used;
    const std::size_t result = iconv(cd, &in, &inLeft, &dst, &dstLeft);
    used = out.size() - dstLeft;
    if (result != static_cast<std::size_t>(-1)) continue;
    if (errno == E2BIG) {
      out.resize(out.size() + inLeft * 2 + 16);
      continue;
    }
    decoded.result = Decoded::Result::InvalidBytes;  // EILSEQ, or EINVAL at the end
    break;
  }
  // A charset with shift states (ISO-2022-JP) may have output left to give.
  while (decoded.result == Decoded::Result::Ok) {
    char* dst = out.data() + used;
    std::size_t dstLeft = out.size() - used;
    const std::size_t result = iconv(cd, nullptr, nullptr, &dst, &dstLeft);
    used = out.size() - dstLeft;
    if (result != static_cast<std::size_t>(-1)) break;
    if (errno != E2BIG) {
      decoded.result = Decoded::Result::InvalidBytes;
      break;
    }
    out.resize(out.size() + 16);
  }
  iconv_close(cd);
  if (decoded.result != Decoded::Result::Ok) {
    out.clear();
  } else {
    out.resize(used);
  }
  return decoded;
}

}  // namespace voskel

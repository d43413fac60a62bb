#pragma once

#include <iconv.h>

#include <string>
#include <string_view>

namespace voskel {

// Converts UTF-8 text to code page 932 (the Windows mapping of Shift_JIS).
// A character that code page 932 cannot hold is written as a decimal HTML
// character reference ("&#128512;"), so the page still shows it; a byte
// that is not valid UTF-8 is written as '?'. Encoding never fails.
//
// One converter is opened per object and reused for every call; an object
// is not meant to be shared between threads.
class Cp932Encoder {
 public:
  // Throws Failure when the system has no UTF-8 to CP932 converter.
  Cp932Encoder();
  ~Cp932Encoder();
  Cp932Encoder(const Cp932Encoder&) = delete;
  Cp932Encoder& operator=(const Cp932Encoder&) = delete;

  std::string Encode(std::string_view utf8);
  // Appends the encoding of utf8 to out.
  void EncodeAppend(std::string_view utf8, std::string& out);

 private:
  iconv_t cd_;
};

}  // namespace voskel

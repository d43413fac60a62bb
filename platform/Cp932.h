#pragma once

#include <string>
#include <string_view>

namespace voskel {

// Converts UTF-8 text to code page 932 (the Windows mapping of Shift_JIS).
// Every character comes out either as code page 932 bytes or as a decimal
// HTML character reference ("&#128512;"), so the page still shows it; none
// is dropped. Nine characters that the code page lacks take the bytes of a
// look-alike, as the Windows conversion does: U+00A5 (yen sign) 0x5C,
// U+203E 0x7E, U+2014 0x815C, U+2016 0x8161, U+2212 0x817C, U+301C 0x8160,
// U+00A2 0x8191, U+00A3 0x8192, U+00AC 0x81CA. A byte that is not valid
// UTF-8 is written as '?'. Encoding never fails.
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
  // utf8 through the converter, with references for what it cannot hold.
  void Convert(std::string_view utf8, std::string& out);

  // The system's converter, opened by the constructor (an iconv_t on Linux;
  // none on Windows).
  void* converter_ = nullptr;
};

}  // namespace voskel

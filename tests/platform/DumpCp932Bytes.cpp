// Prints tests/platform/fixtures/cp932_bytes.txt from the Linux encoder:
//   build/release/tests/platform/dump_cp932_bytes > tests/platform/fixtures/cp932_bytes.txt
#include <cstdio>
#include <string>

#include "platform/Cp932.h"
#include "platform/Utf8.h"

int main() {
  std::printf(
      "# The bytes the page writer gives each Unicode scalar value that code page 932\n"
      "# holds (glibc's CP932, and the look-alikes); any other is written \"&#N;\".\n"
      "# Made by tests/platform/DumpCp932Bytes.cpp; platform_encoding_test holds the\n"
      "# Linux encoder to it, windows_encoding_test the Windows one.\n");
  voskel::Cp932Encoder encoder;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    // The assignment moves the loop variable itself, so this same pass goes on with U+E000 and the
    // 2,048 surrogates are passed over.
    if (c == 0xD800) c = 0xE000;  // surrogates are no scalar values
    std::string utf8;
    voskel::AppendUtf8(c, utf8);
    const std::string bytes = encoder.Encode(utf8);
    // Leaves out characters that only got a reference: U+00E9 comes back as "&#233;", with the
    // number in decimal.
    if (bytes == "&#" + std::to_string(static_cast<unsigned>(c)) + ";") continue;
    std::printf("%04X ", static_cast<unsigned>(c));
    // Without the cast a byte such as 0x83 would be sign-extended where char is signed and print
    // as FFFFFF83.
    for (const char b : bytes) std::printf("%02X", static_cast<unsigned char>(b));
    std::printf("\n");
  }
}

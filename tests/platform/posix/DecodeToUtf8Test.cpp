/*
 * Feeds byte strings with a charset name to DecodeToUtf8 and compares both the result code and the
 * text. The cases cover a double-byte code page, a charset with shift states, broken input and a
 * charset name that is not known.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/DecodeToUtf8.h"

namespace voskel::test {
namespace {

using Result = Decoded::Result;

struct DecodingCase {
  std::string label;
  std::string charset;
  std::string bytes;
  Result result;
  // Empty for each failing case: "a\x82" gives no text at all, although its first byte decodes.
  std::string utf8;
};

class DecodeToUtf8Test : public ::testing::TestWithParam<DecodingCase> {};

TEST_P(DecodeToUtf8Test, Decodes) {
  const Decoded decoded = DecodeToUtf8(GetParam().bytes, GetParam().charset);
  EXPECT_EQ(decoded.result, GetParam().result);
  EXPECT_EQ(decoded.utf8, GetParam().utf8);
}

// In ShiftStates, ESC $ B switches to two-byte characters, 0x24 0x22 is "あ", and ESC ( B switches
// back to ASCII for the "a".
INSTANTIATE_TEST_SUITE_P(
    Texts, DecodeToUtf8Test,
    ::testing::Values(DecodingCase{"CodePage932", "CP932",
                                   "\x83\x53\x83\x56\x83\x62\x83\x4e \xba\xdd \x81\x60 \x87\x40\xfb\xfc",
                                   Result::Ok, "ゴシック ｺﾝ ～ ①髙"},
                      DecodingCase{"Empty", "CP932", "", Result::Ok, ""},
                      DecodingCase{"InvalidByte", "CP932", "a\xa0z", Result::InvalidBytes, ""},
                      DecodingCase{"CutOffCharacter", "CP932", "a\x82", Result::InvalidBytes, ""},
                      DecodingCase{"ShiftStates", "ISO-2022-JP", "\x1b\x24\x42\x24\x22\x1b\x28\x42\x61",
                                   Result::Ok, "あa"},
                      DecodingCase{"UnknownCharset", "x-no-such-charset", "a", Result::UnknownCharset, ""}),
    [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace voskel::test

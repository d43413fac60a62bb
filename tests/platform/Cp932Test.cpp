/*
 * Checks how Cp932Encoder turns UTF-8 into code page 932 bytes. Characters the code page holds
 * become its bytes, others become decimal references, and in these rows every byte of malformed
 * UTF-8 becomes one "?". The last two tests cover what single texts cannot: reusing one encoder
 * across calls, and output longer than its input.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Cp932.h"

namespace voskel::test {
namespace {

struct EncodingCase {
  std::string label;
  std::string utf8;
  std::string cp932;
};

class Cp932Test : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(Cp932Test, Encodes) {
  Cp932Encoder encoder;
  EXPECT_EQ(encoder.Encode(GetParam().utf8), GetParam().cp932);
}

// Some literals are split before a "b" because a hex escape takes in every hex digit that follows,
// so "\x60b" would be read as one number.
INSTANTIATE_TEST_SUITE_P(
    Texts, Cp932Test,
    ::testing::Values(EncodingCase{"Ascii", R"(<A HREF="a?b=1&c=~\">)", R"(<A HREF="a?b=1&c=~\">)"},
                      EncodingCase{"Empty", "", ""},
                      EncodingCase{"FullWidthKatakana", "ゴシック", "\x83\x53\x83\x56\x83\x62\x83\x4e"},
                      EncodingCase{"HalfWidthKatakana", "ｺﾝﾋﾟｭｰﾀ", "\xba\xdd\xcb\xdf\xad\xb0\xc0"},
                      EncodingCase{"FullWidthTilde", "a～b",
                                   "a\x81\x60"
                                   "b"},
                      EncodingCase{"NecAndIbmExtensions", "①髙", "\x87\x40\xfb\xfc"},
                      EncodingCase{"Emoji", "a😀b", "a&#128512;b"},
                      EncodingCase{"OutsideTheCodePage", "é𠮷", "&#233;&#134071;"},
                      EncodingCase{"InvalidByte",
                                   "a\xff"
                                   "b",
                                   "a?b"},
                      EncodingCase{"CutOffAtTheEnd", "あ\xe3\x81", "\x82\xa0??"},
                      EncodingCase{"EncodedSurrogate",
                                   "\xed\xa0\x80"
                                   "あ",
                                   "???\x82\xa0"},
                      EncodingCase{"Overlong", "\xc0\xaf", "??"}),
    [](const auto& info) { return info.param.label; });

// The stray first byte must turn into "?" in its own call and not join the text of the next one.
// The leading "x" shows that existing output is kept.
TEST(Cp932EncoderTest, OneEncoderServesManyTextsAndAppends) {
  Cp932Encoder encoder;
  std::string out = "x";
  encoder.EncodeAppend("あ\xe3", out);  // ends in the middle of a character
  encoder.EncodeAppend("い", out);
  encoder.EncodeAppend("😀", out);
  encoder.EncodeAppend("う", out);
  EXPECT_EQ(out, "x\x82\xa0?\x82\xa2&#128512;\x82\xa4");
}

// Each round adds 7 bytes of UTF-8 but 11 bytes of output, 9 for the reference and 2 for the kana,
// so a buffer sized to the input would be too small.
TEST(Cp932EncoderTest, ManyReferencesOutgrowTheInput) {
  std::string utf8;
  std::string expected;
  for (int i = 0; i < 1000; ++i) {
    utf8 += "😀あ";
    expected += "&#128512;\x82\xa0";
  }
  Cp932Encoder encoder;
  EXPECT_EQ(encoder.Encode(utf8), expected);
}

}  // namespace
}  // namespace voskel::test

/*
 * Checks the CP932 encoder as built for Windows, first over every Unicode scalar value against a
 * shared table, then on chosen texts. Characters without a CP932 form must become decimal HTML
 * references, and bytes that are not UTF-8 a question mark each.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Cp932.h"
#include "tests/support/Cp932Bytes.h"

namespace voskel::test {
namespace {

// Windows' own table and glibc's differ; the page must not.
TEST(WindowsCp932EncoderTest, EveryScalarValueGivesTheLinuxBuildsBytes) {
  // One encoder serves the whole sweep, so it must carry nothing over from one character to the
  // next.
  Cp932Encoder encoder;
  ExpectEveryScalarValueAsInTable([&](const std::string& utf8) { return encoder.Encode(utf8); });
}

struct EncodingCase {
  std::string label;
  std::string utf8;
  std::string cp932;
};

class WindowsCp932Test : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(WindowsCp932Test, Encodes) {
  Cp932Encoder encoder;
  // The text starts with "x" to show that EncodeAppend adds to what is there. For "é", U+00E9, the
  // result is "x&#233;".
  std::string out = "x";
  encoder.EncodeAppend(GetParam().utf8, out);
  EXPECT_EQ(out, "x" + GetParam().cp932);
}

// Where Windows' conversion would write '?' or best fit, and bytes that are not UTF-8.
INSTANTIATE_TEST_SUITE_P(Texts, WindowsCp932Test,
                         ::testing::Values(EncodingCase{"LookAlikesWindowsLacks", "‾−〜‖—",
                                                        "~\x81\x7c\x81\x60\x81\x61\x81\x5c"},
                                           EncodingCase{"NoBestFit", "é", "&#233;"},
                                           EncodingCase{"OutsideTheBasicPlane", "😀𠮷", "&#128512;&#134071;"},
                                           EncodingCase{"InvalidBytes", "a\xff\xe3\x81", "a???"},
                                           EncodingCase{"EncodedSurrogate", "\xed\xa0\x80", "???"},
                                           EncodingCase{"QuestionMarkItself", "?", "?"}),
                         [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace voskel::test

/*
 * Tests Cp932Encoder on chosen texts and then on every Unicode scalar value. The chosen texts are
 * compared with literal bytes. In the sweep, Read turns the encoder's output back into UTF-8,
 * through glibc's iconv or by resolving a numeric reference, and a map lists the characters that
 * may come back as a look-alike. The last test hands the encoder to the comparison with the shared
 * table.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <map>
#include <string>

#include "platform/Cp932.h"
#include "platform/Utf8.h"
#include "tests/support/Cp932Bytes.h"

namespace voskel::test {
namespace {

// utf8 as the page file writes it.
std::string Encode(Cp932Encoder& encoder, std::string_view utf8) {
  // EncodeAppend adds to what is already there, so a new string makes the result the encoding of
  // utf8 alone.
  std::string out;
  encoder.EncodeAppend(utf8, out);
  return out;
}

struct EncodingCase {
  std::string label;
  std::string utf8;
  std::string cp932;
};

class Cp932Test : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(Cp932Test, Encodes) {
  Cp932Encoder encoder;
  EXPECT_EQ(Encode(encoder, GetParam().utf8), GetParam().cp932);
}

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
                      // A flag: a black flag, tag letters "gbeng", cancel tag.
                      EncodingCase{
                          "TagCharacters",
                          "a\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007Fあ",
                          "a&#127988;&#917607;&#917602;&#917605;&#917614;&#917607;&#917631;\x82\xa0"},
                      EncodingCase{"YenSignAndMinusByBestFit", "¥1−2",
                                   "\\1\x81\x7c"
                                   "2"},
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

TEST(Cp932EncoderTest, OneEncoderServesManyTextsAndAppends) {
  Cp932Encoder encoder;
  // The "x" must still be in front at the end, which shows that the calls append and do not
  // overwrite.
  std::string out = "x";
  // The lone 0xE3 becomes "?" within this call. Were it carried over, it would spoil the first
  // character of the next text.
  encoder.EncodeAppend("あ\xe3", out);  // ends in the middle of a character
  encoder.EncodeAppend("い", out);
  encoder.EncodeAppend("😀", out);
  encoder.EncodeAppend("う", out);
  EXPECT_EQ(out, "x\x82\xa0?\x82\xa2&#128512;\x82\xa4");
}

TEST(Cp932EncoderTest, ManyReferencesOutgrowTheInput) {
  std::string utf8;
  std::string expected;
  // Each round adds 7 bytes of UTF-8 (4 and 3) but 11 bytes of output (9 and 2), so 7,000 bytes
  // grow to 11,000 and a buffer of the input's size would not do.
  for (int i = 0; i < 1000; ++i) {
    utf8 += "😀あ";
    expected += "&#128512;\x82\xa0";
  }
  Cp932Encoder encoder;
  EXPECT_EQ(Encode(encoder, utf8), expected);
}

std::string Utf8(char32_t c) {
  std::string s;
  AppendUtf8(c, s);
  return s;
}

// The page as a reader sees it: code page 932 decoded by glibc, then one
// "&#N;" resolved. Empty when the bytes do not decode.
std::string Read(iconv_t decoder, const std::string& cp932) {
  // More than three bytes means at least one digit between "&#" and ";". For "&#233;" the
  // substring starts at 2 and is 3 long, giving 233. A plain "&" or ";" is one byte and goes to
  // the decoder.
  if (cp932.size() > 3 && cp932.starts_with("&#") && cp932.back() == ';') {
    return Utf8(static_cast<char32_t>(std::stoul(cp932.substr(2, cp932.size() - 3))));
  }
  // Null arguments put the decoder back in its initial state, so nothing from the character before
  // affects this one.
  iconv(decoder, nullptr, nullptr, nullptr, nullptr);
  // Four bytes for each input byte are enough, since a character takes at least one byte here and
  // at most four in UTF-8.
  std::string utf8(cp932.size() * 4, '\0');
  char* in = const_cast<char*>(cp932.data());
  std::size_t inLeft = cp932.size();
  char* out = utf8.data();
  std::size_t outLeft = utf8.size();
  // The empty result cannot pass for a match, as every scalar value takes at least one byte in
  // UTF-8.
  if (iconv(decoder, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) return {};
  // outLeft counts the bytes iconv did not fill; they are cut off so that the comparison sees no
  // trailing zeros.
  utf8.resize(utf8.size() - outLeft);
  return utf8;
}

// No character vanishes: each one reads back as itself, or as the look-alike
// it is mapped to by best fit.
TEST(Cp932EncoderTest, EveryScalarValueReadsBackAsItselfOrItsBestFit) {
  // Maps a character to the one it reads back as. The yen sign U+00A5 is written as byte 0x5C,
  // which decodes to a backslash.
  const std::map<char32_t, char32_t> bestFit = {
      {U'\u00A5', U'\u005C'}, {U'\u203E', U'\u007E'}, {U'\u2014', U'\u2015'},
      {U'\u2016', U'\u2225'}, {U'\u2212', U'\uFF0D'}, {U'\u301C', U'\uFF5E'},
      {U'\u00A2', U'\uFFE0'}, {U'\u00A3', U'\uFFE1'}, {U'\u00AC', U'\uFFE2'},
  };
  const iconv_t decoder = iconv_open("UTF-8", "CP932");
  // iconv_open reports failure as (iconv_t)-1, not as null.
  ASSERT_NE(decoder, reinterpret_cast<iconv_t>(-1));
  Cp932Encoder encoder;
  std::string encoded;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c == 0xD800) c = 0xE000;  // surrogates are no scalar values
    encoded.clear();
    encoder.EncodeAppend(Utf8(c), encoded);
    const auto fit = bestFit.find(c);
    const std::string expected = Utf8(fit == bestFit.end() ? c : fit->second);
    const std::string read = Read(decoder, encoded);
    if (read != expected) {
      ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(c) << " reads back as \"" << read
                    << "\"";
      // One report is enough; a broken encoder could otherwise print over a million of them.
      // Leaving by break still reaches iconv_close.
      break;
    }
  }
  iconv_close(decoder);
}

// The table the Windows encoder is held to is this encoder's output.
TEST(Cp932EncoderTest, EveryScalarValueGivesTheBytesOfTheSharedTable) {
  Cp932Encoder encoder;
  ExpectEveryScalarValueAsInTable([&](const std::string& utf8) { return encoder.Encode(utf8); });
}

}  // namespace
}  // namespace voskel::test

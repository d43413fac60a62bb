/*
 * Runs ResolveNumericReferences over a table of texts and compares each result exactly. Some rows
 * hold decimal or hexadecimal references that must turn into characters; others hold text that
 * must come back unchanged because it contains no complete, valid numeric reference. Each row runs
 * as a separate test named by its label, so labels must be unique and made of characters
 * GoogleTest accepts in a name.
 */
#include <gtest/gtest.h>

#include <string>

#include "page/CharacterReferences.h"

namespace voskel::test {
namespace {

struct ReferenceCase {
  std::string label;
  std::string text;
  std::string resolved;
};

class CharacterReferencesTest : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(CharacterReferencesTest, Resolves) {
  EXPECT_EQ(ResolveNumericReferences(GetParam().text), GetParam().resolved);
}

// The number rows sit on range edges: 55296 is 0xD800, the first surrogate, and 1114112 is
// 0x110000, one past the last Unicode code point. The twenty-digit value does not fit in 64 bits,
// so it would catch a parser that lets its sum wrap around. In Adjacent, the two references give
// "&" and "#", and the plain "65;" after them completes what only looks like a new reference.
INSTANTIATE_TEST_SUITE_P(Texts, CharacterReferencesTest,
                         ::testing::Values(ReferenceCase{"Decimal", "a&#65;b", "aAb"},
                                           ReferenceCase{"Hexadecimal", "&#x3042;&#X3044;", "あい"},
                                           ReferenceCase{"OutsideTheBasicPlane", "&#128512;", "😀"},
                                           ReferenceCase{"LineBreaks", "a&#13;&#10;b", "a\r\nb"},
                                           ReferenceCase{"Adjacent", "&#38;&#35;65;",
                                                         "&#65;"},  // resolved once, not again
                                           ReferenceCase{"NoSemicolon", "&#65 &#65", "&#65 &#65"},
                                           ReferenceCase{"NoDigits", "&#; &#x;", "&#; &#x;"},
                                           ReferenceCase{"NamedIsNotNumeric", "&amp;&lt;", "&amp;&lt;"},
                                           ReferenceCase{"Nul", "&#0;", "&#0;"},
                                           ReferenceCase{"Surrogate", "&#55296;", "&#55296;"},
                                           ReferenceCase{"BeyondUnicode", "&#1114112;&#99999999999999999999;",
                                                         "&#1114112;&#99999999999999999999;"},
                                           ReferenceCase{"AmpersandBeforeReference", "&&#65;", "&A"},
                                           ReferenceCase{"MarkupStays", "<b>&#60;</b>", "<b><</b>"}),
                         [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace voskel::test

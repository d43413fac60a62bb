/*
 * Feeds keys with made-up times to the type-ahead and checks what it then seeks. Each row of the
 * table runs on a fresh TypeAhead, so the text gathered and the time of the last key carry over
 * within a row but not between rows. A separate test feeds UTF-16 units one by one, as they come
 * from the message queue.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/win32/TypeAhead.h"

namespace voskel::win32 {
namespace {

struct TypingCase {
  const char* name;
  std::vector<std::pair<wchar_t, DWORD>> keys;  // each key and the time it came, in milliseconds
  std::wstring sought;
  bool afterHighlighted;
};

class TypeAheadTest : public ::testing::TestWithParam<TypingCase> {};

TEST_P(TypeAheadTest, SeeksWhatTheKeysTypedSoFarSay) {
  TypeAhead typeAhead;
  TypeAhead::Seek seek;
  // Only the last key's result is kept, so a row states what is sought after all its keys.
  for (const auto& [key, time] : GetParam().keys) seek = typeAhead.Type({&key, 1}, time);
  EXPECT_EQ(seek.text, GetParam().sought);
  EXPECT_EQ(seek.afterHighlighted, GetParam().afterHighlighted);
}

constexpr DWORD kLate = TypeAhead::kInterval + 1;

// In the last row the 32-bit clock wraps: 0x10 - 0xFFFFFF00 is 0x110, or 272 ms, so the keys still
// count as typed together.
INSTANTIATE_TEST_SUITE_P(
    Keys, TypeAheadTest,
    ::testing::Values(
        TypingCase{"OneKeyStartsAfterTheHighlight", {{L'b', 0}}, L"b", true},
        TypingCase{"KeysTogetherSeekFromTheHighlight", {{L'a', 0}, {L'l', 100}}, L"al", false},
        TypingCase{"AtTheIntervalStillTogether", {{L'a', 0}, {L'l', TypeAhead::kInterval}}, L"al", false},
        TypingCase{"AfterAPauseANewText", {{L'b', 0}, {L'a', kLate}, {L'g', 2 * kLate}}, L"g", true},
        TypingCase{"OneKeyAgainSeeksAfterTheHighlight", {{L'b', 0}, {L'b', 10}, {L'b', 20}}, L"bbb", true},
        TypingCase{"AnotherKeyAfterRepeatsAddsToTheText", {{L'b', 0}, {L'b', 10}, {L'a', 20}}, L"bba", false},
        TypingCase{"TheClockWrappingRound", {{L'a', 0xFFFFFF00}, {L'l', 0x10}}, L"al", false}),
    [](const ::testing::TestParamInfo<TypingCase>& info) { return info.param.name; });

// A character beyond the first 65,536 comes as two WM_CHAR units; a
// second half alone is no character.
TEST(TypeAheadUnitsTest, GatherASurrogatePair) {
  TypeAhead typeAhead;
  EXPECT_FALSE(TypeAhead::IsText(L'\r'));
  EXPECT_FALSE(typeAhead.TypeUnit(0xDC00, 0));
  // The first half alone gives no seek yet; it is held until 0xDC0B completes U+2000B.
  EXPECT_FALSE(typeAhead.TypeUnit(0xD840, 0));
  const auto seek = typeAhead.TypeUnit(0xDC0B, 0);
  ASSERT_TRUE(seek);
  EXPECT_EQ(seek->text, L"\U0002000B");
  EXPECT_EQ(typeAhead.TypeUnit(L'x', 1)->text, L"\U0002000Bx");
}

}  // namespace
}  // namespace voskel::win32

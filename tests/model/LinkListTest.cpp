/*
 * Checks that LinkList keeps its two sequences, display texts and link paths, in step through
 * inserting, removing, replacing and moving, and that it respects its bounds. Simple tests use a
 * list with its own storage; the fixture-based ones hand it two FailingSequence objects, so that
 * they can look at each half and make a chosen change fail. Failures are caught by FailureOf and
 * compared by number: 5 for a position outside the list, 6 for a full list, 7 for a failing
 * sequence.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/LinkList.h"
#include "model/VectorSequence.h"
#include "platform/Failure.h"
#include "tests/support/FailingSequence.h"

namespace voskel::test {
namespace {

// Entries as "Xx" strings: display text X paired with link path x.
std::vector<std::string> Entries(const LinkList& links) {
  // Text and path are joined without a separator, so the strings do not show which half is empty:
  // "" with "x" and "x" with "" both give "x".
  std::vector<std::string> entries;
  for (std::int16_t i = 0; i < links.Count(); ++i) {
    const LinkEntry e = links.EntryAt(i);
    entries.push_back(e.displayText + e.linkPath);
  }
  return entries;
}

// Reads one sequence directly instead of through the list, which makes a half-finished move
// visible.
std::vector<std::string> Texts(const TextSequence& sequence) {
  std::vector<std::string> texts;
  for (std::int16_t i = 0; i < sequence.Count(); ++i) texts.push_back(sequence.At(i));
  return texts;
}

// Each text is the capital of its path. The pairing check for failed moves relies on this, as it
// compares the two letters' places in the alphabet.
void FillABC(LinkList& links) {
  links.Append("A", "a");
  links.Append("B", "b");
  links.Append("C", "c");
}

// The failure a call threw, if any.
template <typename Call>
std::optional<Failure> FailureOf(Call call) {
  // Only Failure is caught. An exception of another type passes through and fails the test that
  // made the call.
  try {
    call();
  } catch (const Failure& failure) {
    return failure;
  }
  return std::nullopt;
}

// kNoEntry is accepted quietly here: removing does nothing, and a move hands kNoEntry back as the
// new index.
TEST(LinkListTest, EmptyListIgnoresNoEntry) {
  LinkList links;
  EXPECT_EQ(links.Count(), 0);
  links.RemoveAt(kNoEntry);
  EXPECT_EQ(links.MoveUp(kNoEntry), kNoEntry);
  EXPECT_EQ(links.MoveDown(kNoEntry), kNoEntry);
  EXPECT_EQ(links.Count(), 0);
}

TEST(LinkListTest, AppendTakesEmptyTextsAndDuplicates) {
  LinkList links;
  links.Append("", "x");
  links.Append("A", "a");
  links.Append("A", "a");
  EXPECT_EQ(Entries(links), (std::vector<std::string>{"x", "Aa", "Aa"}));
  // Settles what the joined string "x" leaves open: the text is the empty half.
  EXPECT_EQ(links.EntryAt(0), (LinkEntry{"", "x"}));
}

// An empty list can stand for a refusal because a successful insert into three entries always
// leaves four.
struct InsertCase {
  std::int16_t position;
  std::vector<std::string> after;  // empty: refused
};

class LinkListInsertTest : public ::testing::TestWithParam<InsertCase> {};

TEST_P(LinkListInsertTest, InsertsOrRefusesUnchanged) {
  LinkList links;
  FillABC(links);
  // The call runs inside FailureOf, so accepted and refused positions go through the same test
  // body.
  const auto failure = FailureOf([&] { links.InsertAt(GetParam().position, LinkEntry{"N", "n"}); });
  if (GetParam().after.empty()) {
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->Number(), 5);
    EXPECT_EQ(Entries(links), (std::vector<std::string>{"Aa", "Bb", "Cc"}));
  } else {
    EXPECT_FALSE(failure.has_value());
    EXPECT_EQ(Entries(links), GetParam().after);
  }
}

// With three entries the valid positions run from 0 to 3, one more than there are indexes. The
// values 4 and -1 lie just outside on each side.
INSTANTIATE_TEST_SUITE_P(Positions, LinkListInsertTest,
                         ::testing::Values(InsertCase{0, {"Nn", "Aa", "Bb", "Cc"}},
                                           InsertCase{1, {"Aa", "Nn", "Bb", "Cc"}},
                                           InsertCase{3, {"Aa", "Bb", "Cc", "Nn"}},  // Count: appends
                                           InsertCase{4, {}}, InsertCase{-1, {}}));

TEST(LinkListTest, RemoveAt) {
  LinkList links;
  FillABC(links);
  links.RemoveAt(kNoEntry);
  EXPECT_EQ(Entries(links), (std::vector<std::string>{"Aa", "Bb", "Cc"}));
  links.RemoveAt(1);
  EXPECT_EQ(Entries(links), (std::vector<std::string>{"Aa", "Cc"}));
}

enum class Direction { Up, Down };

// Lets one table drive both directions. Without a hook argument an empty one is passed on.
std::int16_t Move(LinkList& links, Direction direction, std::int16_t source,
                  const LinkList::MoveHook& hook = {}) {
  return direction == Direction::Up ? links.MoveUp(source, hook) : links.MoveDown(source, hook);
}

// At an end of the list newIndex equals source and the order stays ABC.
struct MoveCase {
  Direction direction;
  std::int16_t source;
  std::vector<std::string> order;  // paths follow their texts
  std::int16_t newIndex;
};

class LinkListMoveTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(LinkListMoveTest, MovesOnePlaceAndStopsAtTheEnds) {
  const MoveCase& c = GetParam();
  LinkList links;
  FillABC(links);
  EXPECT_EQ(Move(links, c.direction, c.source), c.newIndex);
  EXPECT_EQ(Entries(links), c.order);
}

INSTANTIATE_TEST_SUITE_P(FromEverySource, LinkListMoveTest,
                         ::testing::Values(MoveCase{Direction::Down, 0, {"Bb", "Aa", "Cc"}, 1},
                                           MoveCase{Direction::Down, 1, {"Aa", "Cc", "Bb"}, 2},
                                           MoveCase{Direction::Down, 2, {"Aa", "Bb", "Cc"}, 2},
                                           MoveCase{Direction::Up, 0, {"Aa", "Bb", "Cc"}, 0},
                                           MoveCase{Direction::Up, 1, {"Bb", "Aa", "Cc"}, 0},
                                           MoveCase{Direction::Up, 2, {"Aa", "Cc", "Bb"}, 1}));

// Index 0 is both the first and the last place here, so both directions meet their end at once.
TEST(LinkListTest, OneEntryStaysWhereItIs) {
  for (const Direction direction : {Direction::Up, Direction::Down}) {
    LinkList links;
    links.Append("A", "a");
    EXPECT_EQ(Move(links, direction, 0), 0);
    EXPECT_EQ(Entries(links), std::vector<std::string>{"Aa"});
  }
}

class LinkListOverSequencesTest : public ::testing::Test {
 protected:
  // The list is filled before a test arranges any failure, so these appends go through.
  LinkListOverSequencesTest() { FillABC(links); }

  // The sequences must stay declared before links, which is built from them: members are
  // constructed in the order of their declaration and destroyed in reverse.
  FailingSequence texts;
  FailingSequence paths;
  LinkList links{texts, paths};
};

struct HookCase {
  Direction direction;
  std::int16_t source;
  std::int16_t newIndex;
  std::vector<std::string> textsAtHook;
};

// The fixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class LinkListMoveHookTest : public LinkListOverSequencesTest,
                             public ::testing::WithParamInterface<HookCase> {};

TEST_P(LinkListMoveHookTest, RunsOnceBetweenTheHalves) {
  const HookCase& c = GetParam();
  std::vector<std::int16_t> calls;
  std::vector<std::string> textsSeen;
  std::vector<std::string> pathsSeen;

  // The hook copies both sequences at the moment it runs; once Move returns, the state between the
  // halves is gone.
  Move(links, c.direction, c.source, [&](std::int16_t newIndex) {
    calls.push_back(newIndex);
    textsSeen = Texts(texts);
    pathsSeen = Texts(paths);
  });

  // Comparing the whole vector checks two things: the hook ran exactly once, and it was given the
  // final index.
  EXPECT_EQ(calls, std::vector<std::int16_t>{c.newIndex});
  EXPECT_EQ(textsSeen, c.textsAtHook);
  // The paths are still in their old order while the texts have moved. Moving entry 0 down shows
  // B, A, C beside a, b, c.
  EXPECT_EQ(pathsSeen, (std::vector<std::string>{"a", "b", "c"}));
}

// Two of the four cases start at an end of the list. Nothing moves there, but the hook still runs
// once with the unchanged index.
INSTANTIATE_TEST_SUITE_P(Moves, LinkListMoveHookTest,
                         ::testing::Values(HookCase{Direction::Down, 0, 1, {"B", "A", "C"}},
                                           HookCase{Direction::Down, 2, 2, {"A", "B", "C"}},
                                           HookCase{Direction::Up, 0, 0, {"A", "B", "C"}},
                                           HookCase{Direction::Up, 2, 1, {"A", "C", "B"}}));

// Whichever change of either sequence fails, the failure reaches the caller
// and the list stays paired.
TEST_F(LinkListOverSequencesTest, FailedMoveKeepsTheSequencesPaired) {
  struct Start {
    Direction direction;
    std::int16_t source;
  };
  // Four starts, two sequences and three change numbers make 24 runs on the same list. Its order
  // carries over from run to run, so the checks below compare rows with each other and not with a
  // fixed order.
  for (const Start start : {Start{Direction::Down, 0}, Start{Direction::Down, 2}, Start{Direction::Up, 0},
                            Start{Direction::Up, 1}}) {
    for (FailingSequence* failing : {&texts, &paths}) {
      for (int change = 1; change <= 3; ++change) {
        SCOPED_TRACE(::testing::Message() << "source " << start.source << " change " << change
                                          << (failing == &texts ? " of texts" : " of paths"));
        failing->FailOnChange(change);
        const auto failure = FailureOf([&] { Move(links, start.direction, start.source); });
        // Switched off before the checks, so that a failure that did not come up cannot reach into
        // the next run.
        failing->FailOnChange(0);

        // A failure is not required: a move may make fewer changes than the number chosen, and
        // then it simply succeeds.
        if (failure) {
          EXPECT_EQ(failure->Number(), 7);
        }
        // Equal counts of three show that no half was lost or doubled, and the loop below needs
        // three rows to read.
        ASSERT_EQ(texts.Count(), 3);
        ASSERT_EQ(paths.Count(), 3);
        for (std::int16_t i = 0; i < 3; ++i) {
          const LinkEntry e = links.EntryAt(i);
          EXPECT_EQ(e.linkPath.size(), 1u);
          // For a paired row the differences agree: B and b both give 1. A text beside another
          // entry's path gives two different numbers.
          EXPECT_EQ(e.displayText[0] - 'A', e.linkPath[0] - 'a') << "row " << i;
        }
      }
    }
  }
}

TEST(LinkListTest, ReplaceAtKeepsThePlaceAndTakesTextsAsTheyAre) {
  LinkList links;
  FillABC(links);
  // ReplaceAt returns the entry that was there before. The new one joins to " ", an empty text and
  // a single space, neither trimmed nor refused.
  EXPECT_EQ(links.ReplaceAt(1, LinkEntry{"", " "}), (LinkEntry{"B", "b"}));
  EXPECT_EQ(Entries(links), (std::vector<std::string>{"Aa", " ", "Cc"}));
  // ReplaceAt is stricter than its neighbours: InsertAt takes the index 3 as an append, and
  // RemoveAt ignores kNoEntry, but both are refused here.
  for (const std::int16_t index : {kNoEntry, std::int16_t{3}}) {
    const auto failure = FailureOf([&] { links.ReplaceAt(index, LinkEntry{"N", "n"}); });
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->Number(), 5);
    EXPECT_EQ(Entries(links), (std::vector<std::string>{"Aa", " ", "Cc"}));
  }
}

// A replacement whose link path fails puts the display text back.
TEST_F(LinkListOverSequencesTest, FailedReplaceKeepsTheSequencesPaired) {
  // The count begins with this call. The fixture has already changed paths three times, yet 1
  // means the next change.
  paths.FailOnChange(1);
  const auto failure = FailureOf([&] { links.ReplaceAt(1, LinkEntry{"N", "n"}); });
  paths.FailOnChange(0);
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->Number(), 7);
  EXPECT_EQ(Entries(links), (std::vector<std::string>{"Aa", "Bb", "Cc"}));
}

// B must be whole and back at index 1, between A and C, not merely somewhere in the list.
TEST_F(LinkListOverSequencesTest, FailedRemoveKeepsTheSequencesPaired) {
  paths.FailOnChange(1);
  const auto failure = FailureOf([&] { links.RemoveAt(1); });
  paths.FailOnChange(0);
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->Number(), 7);
  EXPECT_EQ(Entries(links), (std::vector<std::string>{"Aa", "Bb", "Cc"}));
}

TEST(LinkListTest, FullListRefusesOneMore) {
  LinkList links;
  for (int i = 0; i < kMaxLinks; ++i) links.Append("T", "p");
  // This is the first append beyond kMaxLinks. The checks after it show that the count stayed the
  // same and that X did not take the place of the last entry.
  const auto failure = FailureOf([&] { links.Append("X", "x"); });

  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->Number(), 6);
  EXPECT_EQ(links.Count(), kMaxLinks);
  EXPECT_EQ(links.EntryAt(kMaxLinks - 1), (LinkEntry{"T", "p"}));
  // Moves in a full list still work at both ends.
  EXPECT_EQ(links.MoveDown(kMaxLinks - 1), kMaxLinks - 1);
  EXPECT_EQ(links.MoveUp(0), 0);
  // A replacement does not add an entry, so the full list takes it.
  links.ReplaceAt(kMaxLinks - 1, LinkEntry{"R", "r"});
  EXPECT_EQ(links.EntryAt(kMaxLinks - 1), (LinkEntry{"R", "r"}));
}

}  // namespace
}  // namespace voskel::test

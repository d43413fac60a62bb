#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "model/LinkHistory.h"
#include "model/LinkList.h"
#include "model/VectorSequence.h"
#include "platform/Failure.h"
#include "tests/support/FailingSequence.h"

namespace voskel::test {
namespace {

std::vector<std::string> Texts(const TextSequence& sequence) {
  std::vector<std::string> texts;
  for (std::int16_t i = 0; i < sequence.Count(); ++i) texts.push_back(sequence.At(i));
  return texts;
}

// A list over two sequences the test can see, with its history.
struct Fixture {
  Fixture() {
    for (const char* name : {"A", "B", "C"}) links.Append(name, std::string(name) + "/");
  }
  // Entries as "text|path", checking on the way that the sequences are paired.
  std::vector<std::string> Entries() const {
    const std::vector<std::string> t = Texts(texts);
    const std::vector<std::string> p = Texts(paths);
    EXPECT_EQ(t.size(), p.size());
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < std::min(t.size(), p.size()); ++i) entries.push_back(t[i] + "|" + p[i]);
    return entries;
  }

  VectorSequence texts;
  VectorSequence paths;
  LinkList links{texts, paths};
  LinkHistory history{links};
};

const std::vector<std::string> kABC{"A|A/", "B|B/", "C|C/"};

struct StepCase {
  const char* name;
  std::function<void(LinkHistory&)> change;
  std::vector<std::string> after;
  std::int16_t placeAfterUndo;
  std::int16_t placeAfterRedo;
};

class LinkHistoryStepTest : public ::testing::TestWithParam<StepCase> {};

// Each kind of change is one step: undo gives the list before it back,
// redo the list after it, as often as one likes.
TEST_P(LinkHistoryStepTest, UndoesAndRedoesEachKindOfChange) {
  const StepCase& c = GetParam();
  Fixture f;
  c.change(f.history);
  ASSERT_EQ(f.Entries(), c.after);
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(f.history.CanUndo());
    EXPECT_EQ(f.history.Undo(), c.placeAfterUndo);
    EXPECT_EQ(f.Entries(), kABC);
    EXPECT_FALSE(f.history.CanUndo());
    ASSERT_TRUE(f.history.CanRedo());
    EXPECT_EQ(f.history.Redo(), c.placeAfterRedo);
    EXPECT_EQ(f.Entries(), c.after);
    EXPECT_FALSE(f.history.CanRedo());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LinkHistoryStepTest,
    ::testing::Values(
        StepCase{"Append", [](LinkHistory& h) { h.Append("", " "); }, {"A|A/", "B|B/", "C|C/", "| "}, 3, 3},
        StepCase{"Remove", [](LinkHistory& h) { h.RemoveAt(1); }, {"A|A/", "C|C/"}, 1, 1},
        StepCase{"RemoveLast", [](LinkHistory& h) { h.RemoveAt(2); }, {"A|A/", "B|B/"}, 2, 2},
        StepCase{"Replace",
                 [](LinkHistory& h) {
                   h.ReplaceAt(1, {"N", ""});
                 },
                 {"A|A/", "N|", "C|C/"},
                 1,
                 1},
        StepCase{"MoveDown", [](LinkHistory& h) { h.MoveDown(0); }, {"B|B/", "A|A/", "C|C/"}, 0, 1},
        StepCase{"MoveUp", [](LinkHistory& h) { h.MoveUp(2); }, {"A|A/", "C|C/", "B|B/"}, 2, 1},
        StepCase{"MoveToEnd", [](LinkHistory& h) { h.MoveTo(0, 2); }, {"B|B/", "C|C/", "A|A/"}, 0, 2},
        StepCase{"MoveToTop", [](LinkHistory& h) { h.MoveTo(2, 0); }, {"C|C/", "A|A/", "B|B/"}, 2, 0},
        StepCase{"ManyAsOne",
                 [](LinkHistory& h) {
                   const LinkHistory::OneStep step(h);
                   h.Append("X", "x");
                   h.Append("Y", "y");
                 },
                 {"A|A/", "B|B/", "C|C/", "X|x", "Y|y"},
                 3,
                 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LinkHistoryTest, StepsUndoLastFirstAndANewChangeForgetsTheRedo) {
  Fixture f;
  f.history.RemoveAt(0);                // B C
  f.history.Append("D", "D/");          // B C D
  f.history.MoveTo(2, 0);               // D B C
  f.history.ReplaceAt(1, {"E", "E/"});  // D E C
  EXPECT_EQ(f.Entries(), (std::vector<std::string>{"D|D/", "E|E/", "C|C/"}));
  f.history.Undo();
  f.history.Undo();
  EXPECT_EQ(f.Entries(), (std::vector<std::string>{"B|B/", "C|C/", "D|D/"}));
  f.history.RemoveAt(2);  // B C
  EXPECT_FALSE(f.history.CanRedo());
  EXPECT_EQ(f.history.Redo(), kNoEntry);
  f.history.Undo();
  f.history.Undo();
  f.history.Undo();
  EXPECT_EQ(f.Entries(), kABC);
  EXPECT_FALSE(f.history.CanUndo());
  EXPECT_EQ(f.history.Undo(), kNoEntry);
  EXPECT_EQ(f.Entries(), kABC);
}

// What leaves the list as it was is no step, so an undo never seems to do
// nothing.
TEST(LinkHistoryTest, ChangesThatChangeNothingAreNoSteps) {
  Fixture f;
  f.history.RemoveAt(kNoEntry);
  f.history.ReplaceAt(1, {"B", "B/"});
  EXPECT_EQ(f.history.MoveUp(0), 0);
  EXPECT_EQ(f.history.MoveDown(2), 2);
  EXPECT_EQ(f.history.MoveTo(1, 1), 1);
  EXPECT_EQ(f.history.MoveTo(kNoEntry, 1), kNoEntry);
  { const LinkHistory::OneStep empty(f.history); }
  EXPECT_FALSE(f.history.CanUndo());
  EXPECT_EQ(f.Entries(), kABC);
}

// A target beyond the list stops the entry at the end, as the one-place
// moves do.
TEST(LinkHistoryTest, MoveToStopsAtTheEnds) {
  Fixture f;
  EXPECT_EQ(f.history.MoveTo(0, 7), 2);
  EXPECT_EQ(f.Entries(), (std::vector<std::string>{"B|B/", "C|C/", "A|A/"}));
  EXPECT_EQ(f.history.MoveTo(2, -4), 0);
  EXPECT_EQ(f.Entries(), kABC);
}

TEST(LinkHistoryTest, ReplaceOutsideTheListIsRefusedAndRecordsNothing) {
  for (const std::int16_t index : {std::int16_t{-1}, std::int16_t{3}}) {
    Fixture f;
    try {
      f.history.ReplaceAt(index, {"N", "n"});
      ADD_FAILURE() << "no failure at " << index;
    } catch (const Failure& failure) {
      EXPECT_TRUE(failure.Is(FailureNumber::InvalidProcedureCall));
    }
    EXPECT_EQ(f.Entries(), kABC);
    EXPECT_FALSE(f.history.CanUndo());
  }
}

// A full list refuses one more entry and records nothing; inside one step
// the entries that went in before it stay one step. Replacing, deleting and
// undoing still work in a full list.
TEST(LinkHistoryTest, FullList) {
  LinkList links;
  LinkHistory history(links);
  for (int i = 0; i < kMaxLinks - 2; ++i) links.Append("T", "t");
  try {
    const LinkHistory::OneStep step(history);
    for (const char* name : {"X", "Y", "Z"}) history.Append(name, "p");
    ADD_FAILURE() << "the full list took Z";
  } catch (const Failure& failure) {
    EXPECT_TRUE(failure.Is(FailureNumber::Overflow));
  }
  ASSERT_EQ(links.Count(), kMaxLinks);
  EXPECT_EQ(links.EntryAt(kMaxLinks - 1), (LinkEntry{"Y", "p"}));

  history.ReplaceAt(kMaxLinks - 1, {"R", "r"});
  history.RemoveAt(0);
  history.Undo();
  history.Undo();
  EXPECT_EQ(links.Count(), kMaxLinks);
  EXPECT_EQ(links.EntryAt(kMaxLinks - 1), (LinkEntry{"Y", "p"}));
  EXPECT_EQ(history.Undo(), kMaxLinks - 2);  // X and Y together
  EXPECT_EQ(links.Count(), kMaxLinks - 2);
  EXPECT_FALSE(history.CanUndo());
  history.Redo();
  EXPECT_EQ(links.Count(), kMaxLinks);
}

// An undo that fails part way leaves the list paired and a history that
// no longer pretends to know it.
TEST(LinkHistoryTest, FailedUndoForgetsTheHistory) {
  FailingSequence texts;
  FailingSequence paths;
  LinkList links(texts, paths);
  LinkHistory history(links);
  {
    const LinkHistory::OneStep step(history);
    for (const char* name : {"A", "B", "C"}) history.Append(name, name);
  }
  paths.FailOnChange(2);
  EXPECT_THROW(history.Undo(), Failure);
  paths.FailOnChange(0);
  EXPECT_EQ(texts.Count(), paths.Count());
  EXPECT_EQ(Texts(texts), Texts(paths));
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
}

// The plain model: a vector of entries and a copy of it before each step.
class PlainModel {
 public:
  const std::vector<LinkEntry>& Entries() const { return entries_; }
  void Change(const std::function<bool(std::vector<LinkEntry>&)>& change) {
    std::vector<LinkEntry> before = entries_;
    if (!change(entries_)) return;
    undo_.push_back(std::move(before));
    redo_.clear();
  }
  void Undo() { Swap(undo_, redo_); }
  void Redo() { Swap(redo_, undo_); }

 private:
  void Swap(std::vector<std::vector<LinkEntry>>& from, std::vector<std::vector<LinkEntry>>& to) {
    if (from.empty()) return;
    to.push_back(std::move(entries_));
    entries_ = std::move(from.back());
    from.pop_back();
  }
  std::vector<LinkEntry> entries_;
  std::vector<std::vector<LinkEntry>> undo_;
  std::vector<std::vector<LinkEntry>> redo_;
};

// Any sequence of changes, undos and redos leaves the two sequences paired
// and equal to the plain model's list.
TEST(LinkHistoryTest, RandomEditsMatchThePlainModel) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    const auto below = [&](int n) {
      return static_cast<std::int16_t>(std::uniform_int_distribution<>(0, n - 1)(random));
    };
    // Few distinct texts, so that equal entries and equal neighbours occur.
    const auto text = [&] { return std::string(1, "ABC"[below(3)]); };

    VectorSequence texts;
    VectorSequence paths;
    LinkList links(texts, paths);
    LinkHistory history(links);
    PlainModel model;

    for (int op = 0; op < 300; ++op) {
      const std::int16_t n = links.Count();
      // An index of the list or, now and then, kNoEntry.
      const std::int16_t index = n == 0 || below(8) == 0 ? kNoEntry : below(n);
      // The history's move, and the plain model's: out and in again.
      const auto move = [&](std::int16_t target, const std::function<void()>& historyMove) {
        historyMove();
        model.Change([&](std::vector<LinkEntry>& e) {
          if (index == kNoEntry) return false;  // an empty list too, where no place is in range
          const int to = std::clamp<int>(target, 0, static_cast<int>(e.size()) - 1);
          if (to == index) return false;
          const LinkEntry moved = e[index];
          e.erase(e.begin() + index);
          e.insert(e.begin() + to, moved);
          return true;
        });
      };
      switch (below(9)) {
        case 0: {
          const LinkEntry entry{text(), text()};
          history.Append(entry.displayText, entry.linkPath);
          model.Change([&](std::vector<LinkEntry>& e) { return e.push_back(entry), true; });
          break;
        }
        case 1: {
          const std::int16_t many = below(4);
          std::vector<LinkEntry> added;
          {
            const LinkHistory::OneStep step(history);
            for (int i = 0; i < many; ++i) {
              added.push_back({text(), text()});
              history.Append(added.back().displayText, added.back().linkPath);
            }
          }
          model.Change([&](std::vector<LinkEntry>& e) {
            e.insert(e.end(), added.begin(), added.end());
            return !added.empty();
          });
          break;
        }
        case 2:
          history.RemoveAt(index);
          model.Change([&](std::vector<LinkEntry>& e) {
            if (index == kNoEntry) return false;
            e.erase(e.begin() + index);
            return true;
          });
          break;
        case 3: {
          if (index == kNoEntry) break;
          const LinkEntry entry{text(), text()};
          history.ReplaceAt(index, entry);
          model.Change([&](std::vector<LinkEntry>& e) {
            if (e[index] == entry) return false;
            e[index] = entry;
            return true;
          });
          break;
        }
        case 4: {
          const std::int16_t step = below(2) == 0 ? -1 : 1;
          move(static_cast<std::int16_t>(index + step),
               [&] { step < 0 ? history.MoveUp(index) : history.MoveDown(index); });
          break;
        }
        case 5: {
          const auto target = static_cast<std::int16_t>(below(n + 2) - 1);
          move(target, [&] { history.MoveTo(index, target); });
          break;
        }
        case 6:
        case 7:
          history.Undo();
          model.Undo();
          break;
        default:
          history.Redo();
          model.Redo();
          break;
      }
      ASSERT_EQ(texts.Count(), paths.Count());
      std::vector<LinkEntry> actual;
      for (std::int16_t i = 0; i < links.Count(); ++i) actual.push_back(links.EntryAt(i));
      ASSERT_EQ(actual, model.Entries()) << "after operation " << op;
    }
  }
}

}  // namespace
}  // namespace voskel::test

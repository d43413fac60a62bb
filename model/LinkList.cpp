#include "model/LinkList.h"

#include "model/VectorSequence.h"
#include "platform/Failure.h"

namespace voskel {
namespace {

void RefuseWhenFull(const TextSequence& texts) {
  if (texts.Count() >= kMaxLinks) {
    throw Failure(FailureNumber::Overflow, "リンクは 32767 個までしか追加できません。");
  }
}

// Puts text at base + step and returns the text it replaced. A rejected
// position pulls the target back one step toward the source and tries the
// same replacement again; this happens only when the entry came from the end
// of the list it moves toward.
std::string ReplacePullingBack(TextSequence& sequence, std::int16_t& base, std::int16_t step,
                               const std::string& text) {
  bool pulledBack = false;
  for (;;) {
    try {
      return sequence.ReplaceAt(static_cast<std::int16_t>(base + step), text);
    } catch (const Failure& f) {
      // Once pulled back the target is the source itself, which is always
      // valid; a second rejection means the sequences are out of step.
      if (!f.Is(FailureNumber::InvalidProcedureCall) || pulledBack) throw;
      base = static_cast<std::int16_t>(base - step);
      pulledBack = true;
    }
  }
}

// Inserts one entry into both sequences, without a copy of its texts on the way.
void InsertBoth(TextSequence& texts, TextSequence& paths, std::int16_t position,
                const std::string& displayText, const std::string& linkPath) {
  RefuseWhenFull(texts);
  texts.InsertAt(position, displayText);
  try {
    paths.InsertAt(position, linkPath);
  } catch (...) {
    texts.RemoveAt(position);  // keep the two sequences paired
    throw;
  }
}

}  // namespace

LinkList::LinkList()
    : ownTexts_(std::make_unique<VectorSequence>()),
      ownPaths_(std::make_unique<VectorSequence>()),
      texts_(*ownTexts_),
      paths_(*ownPaths_) {}

LinkList::LinkList(TextSequence& displayTexts, TextSequence& linkPaths)
    : texts_(displayTexts), paths_(linkPaths) {}

LinkList::~LinkList() = default;

std::int16_t LinkList::Count() const { return texts_.Count(); }

LinkEntry LinkList::EntryAt(std::int16_t index) const {
  return LinkEntry{texts_.At(index), paths_.At(index)};
}

void LinkList::Append(const DisplayText& displayText, const LinkPath& linkPath) {
  InsertBoth(texts_, paths_, Count(), displayText, linkPath);
}

void LinkList::InsertAt(std::int16_t position, const LinkEntry& entry) {
  InsertBoth(texts_, paths_, position, entry.displayText, entry.linkPath);
}

void LinkList::RemoveAt(std::int16_t index) {
  if (index == kNoEntry) return;
  texts_.RemoveAt(index);
  paths_.RemoveAt(index);
}

std::int16_t LinkList::MoveUp(std::int16_t index, const MoveHook& between) {
  return Move(index, -1, between);
}

std::int16_t LinkList::MoveDown(std::int16_t index, const MoveHook& between) {
  return Move(index, +1, between);
}

// Swaps the entry with its neighbour in the direction of the move, as two
// texts replaced in place in each sequence, and lets the sequence's own range
// check decide at the ends of the list, where the entry stays in place. The
// display texts are moved completely before the link paths.
std::int16_t LinkList::Move(std::int16_t source, std::int16_t step, const MoveHook& between) {
  if (source == kNoEntry) return kNoEntry;

  std::int16_t base = source;
  std::int16_t target = kNoEntry;
  const std::string text = texts_.At(source);
  const std::string path = paths_.At(source);
  std::string neighbourText;
  std::string neighbourPath;

  enum class Done { Nothing, TextTarget, Texts, PathTarget } done = Done::Nothing;
  try {
    neighbourText = ReplacePullingBack(texts_, base, step, text);
    target = static_cast<std::int16_t>(base + step);
    done = Done::TextTarget;
    texts_.ReplaceAt(source, neighbourText);
    done = Done::Texts;
    if (between) between(target);
    neighbourPath = ReplacePullingBack(paths_, base, step, path);
    done = Done::PathTarget;
    paths_.ReplaceAt(source, neighbourPath);
    return target;
  } catch (...) {
    // An exhausted resource, or sequences found out of step, gets here. Put
    // both sequences back as they were, as far as that still goes, so that
    // they stay paired.
    try {
      if (done == Done::PathTarget) paths_.ReplaceAt(target, neighbourPath);
      if (done >= Done::Texts) texts_.ReplaceAt(source, text);
      if (done >= Done::TextTarget) texts_.ReplaceAt(target, neighbourText);
    } catch (...) {
    }
    throw;
  }
}

}  // namespace voskel

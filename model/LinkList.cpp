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

// Inserts text at base + step. A rejected position pulls the target back one
// step toward the source and tries the same insertion again; this happens
// only when the entry came from the end of the list it moves toward.
void InsertPullingBack(TextSequence& sequence, std::int16_t& base, std::int16_t step,
                       const std::string& text) {
  bool pulledBack = false;
  for (;;) {
    try {
      sequence.InsertAt(static_cast<std::int16_t>(base + step), text);
      return;
    } catch (const Failure& f) {
      // Once pulled back the target is the source itself, which is always
      // valid; a second rejection means the sequences are out of step.
      if (!IsInvalidPosition(f) || pulledBack) throw;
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

// Takes the entry out and puts it back one place further, letting the
// insertion's own range check decide at the ends of the list. The display
// texts are moved completely before the link paths.
std::int16_t LinkList::Move(std::int16_t source, std::int16_t step, const MoveHook& between) {
  if (source == kNoEntry) return kNoEntry;

  std::int16_t base = source;
  std::int16_t target = kNoEntry;
  const std::string text = texts_.At(source);
  const std::string path = paths_.At(source);

  enum class Done { Nothing, TextOut, TextIn, PathOut } done = Done::Nothing;
  try {
    texts_.RemoveAt(source);
    done = Done::TextOut;
    InsertPullingBack(texts_, base, step, text);
    done = Done::TextIn;
    target = static_cast<std::int16_t>(base + step);
    if (between) between(target);
    paths_.RemoveAt(source);
    done = Done::PathOut;
    InsertPullingBack(paths_, base, step, path);
    return target;
  } catch (...) {
    // Only an exhausted resource gets here. Put the entry back where it
    // was, as far as that still goes, so the two sequences stay paired.
    try {
      if (done == Done::PathOut) paths_.InsertAt(source, path);
      if (done >= Done::TextIn) texts_.RemoveAt(target);
      if (done >= Done::TextOut) texts_.InsertAt(source, text);
    } catch (...) {
    }
    throw;
  }
}

}  // namespace voskel

/*
 * An edit runs on the list first and is recorded only after it has succeeded, with what is needed
 * to reverse it. Undo and Redo share one replay, which takes a step off one stack, applies its
 * changes and pushes it on the other. A recorded index fits the list only as it stood at that
 * change, so the replay order matters and edits must not bypass the history.
 */
#include "model/LinkHistory.h"

#include <utility>

namespace voskel {

void LinkHistory::Append(const DisplayText& displayText, const LinkPath& linkPath) {
  // The count before appending is the index the new entry gets.
  const std::int16_t index = links_.Count();
  links_.Append(displayText, linkPath);
  Record({Change::Kind::Insert, index});
}

void LinkHistory::RemoveAt(std::int16_t index) {
  if (index == kNoEntry) return;
  LinkEntry entry = links_.EntryAt(index);
  links_.RemoveAt(index);
  Record({Change::Kind::Remove, index, kNoEntry, std::move(entry)});
}

void LinkHistory::ReplaceAt(std::int16_t index, const LinkEntry& entry) {
  LinkEntry replaced = links_.ReplaceAt(index, entry);
  if (replaced == entry) return;
  Record({Change::Kind::Replace, index, kNoEntry, std::move(replaced)});
}

std::int16_t LinkHistory::MoveUp(std::int16_t index, const LinkList::MoveHook& between) {
  return RecordMove(index, links_.MoveUp(index, between));
}

std::int16_t LinkHistory::MoveDown(std::int16_t index, const LinkList::MoveHook& between) {
  return RecordMove(index, links_.MoveDown(index, between));
}

std::int16_t LinkHistory::MoveTo(std::int16_t index, std::int16_t target) {
  return RecordMove(index, links_.MoveTo(index, target));
}

std::int16_t LinkHistory::RecordMove(std::int16_t index, std::int16_t target) {
  if (target != index) Record({Change::Kind::Move, index, target});
  return target;
}

LinkHistory::OneStep::OneStep(LinkHistory& history) : history_(history) {
  // Only the outermost OneStep starts afresh; a nested one keeps adding to the step already begun.
  if (history_.openSteps_++ == 0) history_.stepStarted_ = false;
}

LinkHistory::OneStep::~OneStep() { --history_.openSteps_; }

void LinkHistory::Record(Change change) {
  // Undone steps hold indexes into a list without this change, so they can no longer be replayed.
  redo_.clear();
  if (openSteps_ > 0 && stepStarted_) {
    undo_.back().push_back(std::move(change));
    return;
  }
  undo_.push_back(Step{std::move(change)});
  stepStarted_ = openSteps_ > 0;
}

std::int16_t LinkHistory::Undo() { return Replay(undo_, redo_, false); }

std::int16_t LinkHistory::Redo() { return Replay(redo_, undo_, true); }

// Undoes a step's changes last first, or redoes them first first, and moves
// the step to the other stack.
std::int16_t LinkHistory::Replay(std::vector<Step>& from, std::vector<Step>& to, bool forward) {
  if (from.empty()) return kNoEntry;
  Step step = std::move(from.back());
  from.pop_back();
  std::int16_t place = kNoEntry;
  try {
    if (forward) {
      for (auto c = step.begin(); c != step.end(); ++c) {
        const std::int16_t at = Apply(*c, true);
        // Going forward the first change is applied first; going backward it is applied last, so
        // there the last assignment stands.
        if (c == step.begin()) place = at;
      }
    } else {
      for (auto c = step.rbegin(); c != step.rend(); ++c) place = Apply(*c, false);
    }
  } catch (...) {
    undo_.clear();
    redo_.clear();
    throw;
  }
  to.push_back(std::move(step));
  return place;
}

// Does a change again (forward) or takes it back, and returns the place it
// changed. The entry that leaves the list is kept in the change; the one
// that goes back in is no longer kept there.
std::int16_t LinkHistory::Apply(Change& change, bool forward) {
  using Kind = Change::Kind;
  switch (change.kind) {
    case Kind::Insert:
    case Kind::Remove:
      // Redoing an insertion and undoing a removal both put the entry in; the other two cases take
      // it out.
      if (forward == (change.kind == Kind::Insert)) {
        links_.InsertAt(change.index, change.outside);
        change.outside = LinkEntry{};
      } else {
        LinkEntry leaving = links_.EntryAt(change.index);
        links_.RemoveAt(change.index);
        change.outside = std::move(leaving);
      }
      return change.index;
    case Kind::Replace:
      change.outside = links_.ReplaceAt(change.index, change.outside);
      return change.index;
    case Kind::Move:
      // A move from 2 to 5 is redone as MoveTo(2, 5) and undone as MoveTo(5, 2). The hook given to
      // MoveUp or MoveDown is not passed again.
      return forward ? links_.MoveTo(change.index, change.target)
                     : links_.MoveTo(change.target, change.index);
  }
  return kNoEntry;
}

}  // namespace voskel

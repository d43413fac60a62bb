#pragma once

#include <cstdint>
#include <vector>

#include "model/LinkList.h"

namespace voskel {

// Undo and redo over a link list. Every change made through the history is
// the list's own operation, recorded as one step; undoing or redoing a step
// runs the list's own operations again, so a list held in two sequences
// stays paired throughout. Changes that change nothing (a move at the end of
// the list, a replacement by an equal entry, kNoEntry) record no step.
class LinkHistory {
 public:
  explicit LinkHistory(LinkList& links) : links_(links) {}
  LinkHistory(const LinkHistory&) = delete;
  LinkHistory& operator=(const LinkHistory&) = delete;

  // The list's operations, as LinkList describes them; failures pass
  // through and record nothing. A change forgets the steps undone before it.
  void Append(const DisplayText& displayText, const LinkPath& linkPath);
  void RemoveAt(std::int16_t index);
  void ReplaceAt(std::int16_t index, const LinkEntry& entry);
  std::int16_t MoveUp(std::int16_t index, const LinkList::MoveHook& between = {});
  std::int16_t MoveDown(std::int16_t index, const LinkList::MoveHook& between = {});
  std::int16_t MoveTo(std::int16_t index, std::int16_t target);

  // The changes made while a OneStep lives are undone and redone together
  // (an import of many links).
  class OneStep {
   public:
    explicit OneStep(LinkHistory& history);
    ~OneStep();
    OneStep(const OneStep&) = delete;
    OneStep& operator=(const OneStep&) = delete;

   private:
    LinkHistory& history_;
  };

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  // Take back the last step, or do the last step taken back again, and
  // return the place in the list it changed: where the entry now is, or
  // where it was when it went (for a step of many changes, its first one).
  // kNoEntry when there is nothing to undo or redo. A failure part way
  // (only an exhausted resource can cause one) leaves the list paired but
  // no longer the one the history knows, so the history is forgotten.
  std::int16_t Undo();
  std::int16_t Redo();

 private:
  // One change as the list saw it. Only the entry the list does not hold
  // is kept (the removed one, the replaced one, an insertion taken back),
  // so that a large import is not held twice.
  struct Change {
    enum class Kind { Insert, Remove, Replace, Move } kind;
    std::int16_t index;              // the entry's index; for a move, where it came from
    std::int16_t target = kNoEntry;  // for a move, where it went
    LinkEntry outside{};             // the entry out of the list, as it now stands
  };
  using Step = std::vector<Change>;

  void Record(Change change);
  std::int16_t Apply(Change& change, bool forward);
  std::int16_t Replay(std::vector<Step>& from, std::vector<Step>& to, bool forward);
  std::int16_t RecordMove(std::int16_t index, std::int16_t target);

  LinkList& links_;
  std::vector<Step> undo_;
  std::vector<Step> redo_;
  int openSteps_ = 0;         // OneStep objects alive
  bool stepStarted_ = false;  // the open OneStep has recorded a change
};

}  // namespace voskel

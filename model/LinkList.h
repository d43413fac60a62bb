#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "model/TextSequence.h"

namespace voskel {

using DisplayText = std::string;
using LinkPath = std::string;

struct LinkEntry {
  DisplayText displayText;
  LinkPath linkPath;
  friend bool operator==(const LinkEntry&, const LinkEntry&) = default;
};

// The most entries a list holds: indexes and counts are 16-bit.
inline constexpr std::int16_t kMaxLinks = 32767;
// Index that stands for "no entry".
inline constexpr std::int16_t kNoEntry = -1;

// The ordered list of links, held as two parallel sequences (display texts
// and link paths) that every operation changes in the same way, the display
// texts first. A default-constructed list owns two in-memory sequences; the
// window builds one over its two list boxes, so every rule here serves both.
class LinkList {
 public:
  // Runs between the two halves of a move, with the entry's new index: the
  // display texts are already in their new order, the link paths not yet.
  using MoveHook = std::function<void(std::int16_t newIndex)>;

  LinkList();
  LinkList(TextSequence& displayTexts, TextSequence& linkPaths);
  ~LinkList();
  LinkList(const LinkList&) = delete;
  LinkList& operator=(const LinkList&) = delete;

  std::int16_t Count() const;
  LinkEntry EntryAt(std::int16_t index) const;

  // Adds at index Count(). A full list (kMaxLinks entries) is refused with
  // a failure (number 6) and left unchanged.
  void Append(const DisplayText& displayText, const LinkPath& linkPath);
  // Inserts before position; position == Count() appends. Any other
  // position fails with InvalidPosition and changes nothing.
  void InsertAt(std::int16_t position, const LinkEntry& entry);
  // Removes the entry; kNoEntry does nothing.
  void RemoveAt(std::int16_t index);
  // Puts entry in place of the one at index, texts as they are (like
  // Append), and returns the one it replaced. The count does not change, so
  // a full list takes it too. Any other index than 0 to Count() - 1 fails
  // with InvalidPosition and changes nothing.
  LinkEntry ReplaceAt(std::int16_t index, const LinkEntry& entry);

  // Move the entry one place and return its new index; at the end of the
  // list the entry stays where it is. kNoEntry does nothing and returns it.
  std::int16_t MoveUp(std::int16_t index, const MoveHook& between = {});
  std::int16_t MoveDown(std::int16_t index, const MoveHook& between = {});
  // Moves the entry one place at a time (MoveUp or MoveDown) toward target
  // and returns where it ended: at target, or at the end of the list when
  // target lies beyond it. kNoEntry does nothing and returns it.
  std::int16_t MoveTo(std::int16_t index, std::int16_t target);

 private:
  std::int16_t Move(std::int16_t source, std::int16_t step, const MoveHook& between);

  std::unique_ptr<TextSequence> ownTexts_;
  std::unique_ptr<TextSequence> ownPaths_;
  TextSequence& texts_;
  TextSequence& paths_;
};

}  // namespace voskel

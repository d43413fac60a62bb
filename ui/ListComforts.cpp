// Comforts of the link list beyond its four buttons: a context menu and
// keys to replace the selected link in place, delete it, undo and redo
// every change of the list, and open the page last written; dragging a link
// to another place. A user who touches none of them sees the window exactly
// as before.
#include <algorithm>
#include <array>
#include <utility>

#include "platform/KeyCodes.h"
#include "ui/Form1.h"

namespace voskel {

// One command of the list: its menu entry, the keys that run it in List1,
// when it can run and what it does. A row without run is a separator.
struct Form1::ListCommand {
  struct Key {
    std::int16_t code = 0;  // 0: no key
    std::int16_t shift = 0;
  };
  const char* caption;
  const char* keysShown;
  std::array<Key, 2> keys;
  bool (Form1::*enabled)() const;
  void (Form1::*run)();
};

std::span<const Form1::ListCommand> Form1::ListCommands() {
  using Key = ListCommand::Key;
  static constexpr ListCommand kCommands[] = {
      // Ctrl+Enter: Enter in the boxes carries on toward Add, so Enter with
      // Ctrl is the other way to finish an entry, in place of the selected one.
      {"表示とﾘﾝｸ先ﾊﾟｽで置き換え",
       "Ctrl+Enter",
       {Key{key::kReturn, shift::kCtrl}},
       &Form1::HasSelection,
       &Form1::ReplaceSelected},
      {"削除", "Delete", {Key{key::kDelete, 0}}, &Form1::HasSelection, &Form1::DeleteAndSelectNext},
      {"", "", {}, nullptr, nullptr},
      {"元に戻す", "Ctrl+Z", {Key{'Z', shift::kCtrl}}, &Form1::CanUndo, &Form1::UndoStep},
      {"やり直し",
       "Ctrl+Y",
       {Key{'Y', shift::kCtrl}, Key{'Z', shift::kCtrl | shift::kShift}},
       &Form1::CanRedo,
       &Form1::RedoStep},
      {"", "", {}, nullptr, nullptr},
      {"作成したページを開く",
       "Ctrl+O",
       {Key{'O', shift::kCtrl}},
       &Form1::PageWritten,
       &Form1::OpenWrittenPage},
  };
  return kCommands;
}

void Form1::ConnectListComforts() {
  List1->OnKeyDown(Guarded(&Form1::List1_KeyDown));
  List1->OnDragRow(Guarded(&Form1::List1_DragRow));
  std::vector<MenuCommand> menu;
  for (const ListCommand& command : ListCommands()) {
    if (command.run == nullptr) {
      menu.push_back(MenuCommand{});
      continue;
    }
    menu.push_back(MenuCommand{command.caption, command.keysShown,
                               [this, enabled = command.enabled] { return (this->*enabled)(); },
                               Guarded(command.run)});
  }
  List1->SetMenu(std::move(menu));
}

// The keys of the menu's commands; every other key goes to the list.
void Form1::List1_KeyDown(std::int16_t& KeyCode, std::int16_t& Shift) {
  for (const ListCommand& command : ListCommands()) {
    for (const ListCommand::Key& key : command.keys) {
      if (key.code == 0 || key.code != KeyCode || key.shift != Shift) continue;
      KeyCode = 0;
      if ((this->*command.enabled)()) (this->*command.run)();
      return;
    }
  }
}

// The dragged link moves place by place, as Up and Down move it, and is
// selected where it lands, both lists in step.
void Form1::List1_DragRow(std::int16_t from, std::int16_t to) {
  const std::int16_t at = history_.MoveTo(from, to);
  if (at != from) List1->SetListIndex(at);
}

// Ctrl+Enter in Text1 or Text2 replaces the selected link; Enter alone
// keeps its way.
bool Form1::CtrlEnterReplaces(std::int16_t& KeyAscii) {
  if (KeyAscii != kKeyAsciiCtrlEnter) return false;
  KeyAscii = 0;
  ReplaceSelected();
  return true;
}

bool Form1::HasSelection() const { return List1->ListIndex() != kNoEntry; }

bool Form1::CanUndo() const { return history_.CanUndo(); }

bool Form1::CanRedo() const { return history_.CanRedo(); }

bool Form1::PageWritten() const { return writtenPage_.has_value(); }

// The selected link takes the two boxes' texts in its place, under Add's
// rules: the texts as they are, an empty path refused with Add's message.
// The list does not grow, so a full list takes it too.
void Form1::ReplaceSelected() {
  const std::int16_t index = List1->ListIndex();
  if (index == kNoEntry || PathMissing()) return;
  history_.ReplaceAt(index, LinkEntry{Text1->Text(), Text2->Text()});
}

// What Delete (Command4) does, then the next link is selected (or the last),
// so that the key can be pressed again.
void Form1::DeleteAndSelectNext() {
  const std::int16_t index = List1->ListIndex();
  Command4_Click();
  SelectNear(index);
}

void Form1::UndoStep() { SelectNear(history_.Undo()); }

void Form1::RedoStep() { SelectNear(history_.Redo()); }

void Form1::OpenWrittenPage() {
  if (!writtenPage_) return;
  if (openPage_ && openPage_(*writtenPage_)) return;
  messages_.Show("「" + *writtenPage_ + "」を開けませんでした。", MessageStyle::OkOnly, "");
}

// Selects the link at place, or the last one when place is past the end;
// in an empty list, or for kNoEntry, nothing changes.
void Form1::SelectNear(std::int16_t place) {
  const std::int16_t count = List1->ListCount();
  if (place == kNoEntry || count == 0) return;
  List1->SetListIndex(std::min<std::int16_t>(place, static_cast<std::int16_t>(count - 1)));
}

}  // namespace voskel

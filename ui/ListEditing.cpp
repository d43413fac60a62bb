// The handlers that edit the link list: Add, Delete, Up, Down and the two
// events of List1.
#include <optional>

#include "platform/Failure.h"
#include "ui/Form1.h"

namespace voskel {

void Form1::Command3_Click() {
  if (Text2->Text().empty()) {
    messages_.Show("パスが入力されていません", MessageStyle::OkOnly, "");
    return;
  }
  try {
    links_.Append(Text1->Text(), Text2->Text());
  } catch (const Failure& f) {
    if (!f.Is(FailureNumber::Overflow)) throw;
    messages_.Show(f.Description(), MessageStyle::OkOnly, "");  // the list is full
    return;
  }
  Text1->SetText("");
  Text2->SetText("");
  Text1->SetFocus();
}

void Form1::Command4_Click() {
  if (List1->ListIndex() == kNoEntry) return;
  links_.RemoveAt(List1->ListIndex());
}

void Form1::Command5_Click() { MoveSelected(-1); }

void Form1::Command6_Click() { MoveSelected(+1); }

// Moves the selected entry one place. The selection follows the entry as
// soon as the display texts are in their new order, which raises List1_Click
// while the link paths are still in the old one.
void Form1::MoveSelected(std::int16_t step) {
  const std::int16_t source = List1->ListIndex();
  if (source == kNoEntry) return;

  Moving = true;
  const auto selectMoved = [this](std::int16_t target) { List1->SetListIndex(target); };
  try {
    if (step < 0) {
      links_.MoveUp(source, selectMoved);
    } else {
      links_.MoveDown(source, selectMoved);
    }
  } catch (...) {
    messages_.Show(CurrentFailure().Message(), MessageStyle::OkOnly, std::nullopt);
  }
  Moving = false;
}

void Form1::List1_Click() {
  Text1->SetText(List1->List(List1->ListIndex()));
  if (Moving) return;
  Text2->SetText(List2->List(List1->ListIndex()));
}

// Delete, Up and Down are enabled the first time the list gets the focus
// holding a link, and stay enabled: with nothing selected they do nothing.
void Form1::List1_GotFocus() {
  if (List1->ListCount() <= 0) return;
  Command4->SetEnabled(true);
  Command5->SetEnabled(true);
  Command6->SetEnabled(true);
}

}  // namespace voskel

// The handlers that make the entry fields and the folder list work from the
// keyboard.
#include <optional>

#include "platform/Failure.h"
#include "platform/Folders.h"
#include "platform/KeyCodes.h"
#include "ui/Form1.h"

namespace voskel {

// Add and Generate can be pressed only while their box holds something;
// blanks count as something.
void Form1::Text1_Change() { Command3->SetEnabled(!Text1->Text().empty()); }

void Form1::Text3_Change() { Command1->SetEnabled(!Text3->Text().empty()); }

// Enter carries the focus on: Text1 to Text2, Text2 to Add, Text3 to
// Generate. A further Enter presses the focused button.
void Form1::Text1_KeyPress(std::int16_t& KeyAscii) {
  if (KeyAscii != kKeyAsciiEnter) return;
  KeyAscii = 0;
  Text2->SetFocus();
}

void Form1::Text2_KeyPress(std::int16_t& KeyAscii) {
  if (KeyAscii != kKeyAsciiEnter || !Command3->Enabled()) return;
  KeyAscii = 0;
  Command3->SetFocus();
}

void Form1::Text3_KeyPress(std::int16_t& KeyAscii) {
  if (KeyAscii != kKeyAsciiEnter || !Command1->Enabled()) return;
  KeyAscii = 0;
  Command1->SetFocus();
}

// Every key first opens the highlighted folder, then acts on the list as it
// now stands: the list follows the keyboard one key behind.
void Form1::Dir1_KeyDown(std::int16_t& /*KeyCode*/, std::int16_t& /*Shift*/) { OpenHighlightedFolder(); }

void Form1::Dir1_DblClick() { OpenHighlightedFolder(); }

// A folder that has gone since the list was filled is reported, and the
// list moves to the nearest folder that still exists; the user's links
// stay as they are.
void Form1::OpenHighlightedFolder() {
  try {
    Dir1->SetPath(Dir1->List(Dir1->ListIndex()));
  } catch (const Failure& f) {
    messages_.Show(f.Message(), MessageStyle::OkOnly, std::nullopt);
    Dir1->SetPath(FirstOpenableFolder(FolderAndAncestors(Dir1->Path())));
  }
}

}  // namespace voskel

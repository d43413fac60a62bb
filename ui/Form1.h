#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/LinkList.h"
#include "platform/CommandButton.h"
#include "platform/FolderList.h"
#include "platform/Frame.h"
#include "platform/HandlerGuard.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/ProgramEnd.h"
#include "platform/TextBox.h"
#include "platform/Window.h"
#include "ui/BuildControls.h"
#include "ui/ListBoxSequence.h"
#include "ui/OpenedPage.h"

namespace voskel {

// The program's one window, drawn by the Window it is given and the
// controls that window creates from the control table. It owns the link
// list, held in its two list boxes: List1 shows the display texts, the
// hidden List2 keeps the link paths, row for row.
class Form1 {
 public:
  // The folder the page is written to unless the user picks another.
  static constexpr const char* kDefaultFolder = "c:\\windows\\web\\wallpaper";

  // window: new, without controls, not yet shown.
  Form1(std::unique_ptr<Window> window, MessageBox& messages, ProgramEnd& programEnd);

  // Runs the Load event and, unless that ended the program, shows the
  // window centred on the screen with the focus in Text1. Returns false when
  // the program has ended.
  bool Start();
  bool Ended() const { return guard_.Ended(); }

  // Brings in the links of each file in turn, appended to the list: a page
  // voskel wrote also points the folder list and the file name at itself,
  // so that Generate writes it again; a browser's bookmarks leave both as
  // they are. A file that brings no links is reported, and the others are
  // still read. Dropping files onto the window does the same.
  void ImportFiles(const std::vector<std::string>& paths);

 private:
  std::unique_ptr<Window> window_;
  MessageBox& messages_;
  HandlerGuard guard_;
  Controls controls_;

 public:
  // The controls, under the names of the control table.
  TextBox* const Text1;
  TextBox* const Text2;
  TextBox* const Text3;
  ListBox* const List1;
  ListBox* const List2;
  FolderList* const Dir1;
  CommandButton* const Command1;
  CommandButton* const Command2;
  CommandButton* const Command3;
  CommandButton* const Command4;
  CommandButton* const Command5;
  CommandButton* const Command6;
  Frame* const Frame1;
  Label* const Label1;
  Label* const Label2;
  Label* const Label3;
  Label* const Label4;

 private:
  void ConnectHandlers();
  // A handler of this window as the control's callback: it runs through the
  // guard, with the control's arguments passed on by reference.
  template <typename... Args>
  auto Guarded(void (Form1::*handler)(Args...)) {
    return [this, handler](Args... args) { guard_.Run([&] { (this->*handler)(args...); }); };
  }
  void NameForScreenReaders();

  // Start-up, exit and Generate.
  void Form_Load();
  void Command1_Click();
  void Command2_Click();

  // Editing the list.
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void List1_Click();
  void List1_GotFocus();
  void MoveSelected(std::int16_t step);

  // Text entry and the folder list.
  void Text1_Change();
  void Text3_Change();
  void Text1_KeyPress(std::int16_t& KeyAscii);
  void Text2_KeyPress(std::int16_t& KeyAscii);
  void Text3_KeyPress(std::int16_t& KeyAscii);
  void Dir1_KeyDown(std::int16_t& KeyCode, std::int16_t& Shift);
  void Dir1_DblClick();
  void OpenHighlightedFolder();

  // Bringing links in from files. Returns why the file brought nothing, for
  // the one message about all such files; says anything else itself.
  std::optional<std::string> ImportFile(const std::string& path);

  ListBoxSequence displayTexts_;
  ListBoxSequence linkPaths_;
  LinkList links_;
  OpenedPage openedPage_;
  // True only while a move is in progress: List1_Click then leaves Text2
  // alone, as List2 is not yet in step with List1.
  bool Moving = false;
};

}  // namespace voskel

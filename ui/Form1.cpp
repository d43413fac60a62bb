#include "ui/Form1.h"

#include <array>
#include <string>
#include <utility>

#include "page/Generate.h"
#include "platform/Failure.h"
#include "platform/Folders.h"
#include "platform/PageFile.h"
#include "ui/ControlTable.h"

namespace voskel {

namespace {

// The caption and the size come before the controls: a toolkit may make its
// window only when the first control needs it, at the size it will keep.
std::unique_ptr<Window> Framed(std::unique_ptr<Window> window) {
  window->SetCaption(kApplicationTitle);
  window->SetClientSize(kClientWidth, kClientHeight);
  return window;
}

}  // namespace

Form1::Form1(std::unique_ptr<Window> window, MessageBox& messages, ProgramEnd& programEnd,
             PageOpener openPage)
    : window_(Framed(std::move(window))),
      messages_(messages),
      openPage_(std::move(openPage)),
      guard_(messages, programEnd),
      controls_(BuildControls(*window_, kControlTable)),
      Text1(controls_.Get<TextBox>("Text1")),
      Text2(controls_.Get<TextBox>("Text2")),
      Text3(controls_.Get<TextBox>("Text3")),
      List1(controls_.Get<ListBox>("List1")),
      List2(controls_.Get<ListBox>("List2")),
      Dir1(controls_.Get<FolderList>("Dir1")),
      Command1(controls_.Get<CommandButton>("Command1")),
      Command2(controls_.Get<CommandButton>("Command2")),
      Command3(controls_.Get<CommandButton>("Command3")),
      Command4(controls_.Get<CommandButton>("Command4")),
      Command5(controls_.Get<CommandButton>("Command5")),
      Command6(controls_.Get<CommandButton>("Command6")),
      Frame1(controls_.Get<Frame>("Frame1")),
      Label1(controls_.Get<Label>("Label1")),
      Label2(controls_.Get<Label>("Label2")),
      Label3(controls_.Get<Label>("Label3")),
      Label4(controls_.Get<Label>("Label4")),
      displayTexts_(*List1),
      linkPaths_(*List2),
      links_(displayTexts_, linkPaths_) {
  NameForScreenReaders();
  ConnectHandlers();
  ConnectListComforts();
}

bool Form1::Start() {
  guard_.Run([this] { Form_Load(); });
  if (Ended()) return false;
  window_->ShowCentred();
  Text1->SetFocus();
  return true;
}

void Form1::ConnectHandlers() {
  Command1->OnClick(Guarded(&Form1::Command1_Click));
  Command2->OnClick(Guarded(&Form1::Command2_Click));
  Command3->OnClick(Guarded(&Form1::Command3_Click));
  Command4->OnClick(Guarded(&Form1::Command4_Click));
  Command5->OnClick(Guarded(&Form1::Command5_Click));
  Command6->OnClick(Guarded(&Form1::Command6_Click));
  List1->OnClick(Guarded(&Form1::List1_Click));
  List1->OnGotFocus(Guarded(&Form1::List1_GotFocus));
  Text1->OnChange(Guarded(&Form1::Text1_Change));
  Text3->OnChange(Guarded(&Form1::Text3_Change));
  Text1->OnKeyPress(Guarded(&Form1::Text1_KeyPress));
  Text2->OnKeyPress(Guarded(&Form1::Text2_KeyPress));
  Text3->OnKeyPress(Guarded(&Form1::Text3_KeyPress));
  Dir1->OnKeyDown(Guarded(&Form1::Dir1_KeyDown));
  Dir1->OnDblClick(Guarded(&Form1::Dir1_DblClick));
  // Closing from the title bar ends the program like Exit; no handler runs.
  window_->OnClose([this] { guard_.End(0); });
  window_->OnDropFiles([this](const std::vector<std::string>& paths) { ImportFiles(paths); });
}

namespace {
// A label's caption without its colon, as a name to announce.
std::string Unmarked(const Label& label) {
  std::string caption = label.Caption();
  for (auto at = caption.find(" :"); at != std::string::npos; at = caption.find(" :")) caption.erase(at, 2);
  return caption;
}
}  // namespace

// A screen reader announces each box by the caption of the label above it.
void Form1::NameForScreenReaders() {
  Text1->SetAccessibleName(Unmarked(*Label2));
  Text2->SetAccessibleName(Unmarked(*Label3));
  Dir1->SetAccessibleName(Unmarked(*Label1));
  Text3->SetAccessibleName(Unmarked(*Label4));
  List1->SetAccessibleName("リンク一覧");
  List1->DescribeRowsBy(*List2);  // each link read with its address
  Frame1->SetAccessibleName("リンクの編集");
  // The buttons by what they do, not by their arrows.
  Command3->SetAccessibleName("追加");
  Command4->SetAccessibleName("削除");
  Command5->SetAccessibleName("上へ移動");
  Command6->SetAccessibleName("下へ移動");
  Label2->SetBuddy(*Text1);
  Label3->SetBuddy(*Text2);
  Label1->SetBuddy(*Dir1);
  Label4->SetBuddy(*Text3);
}

// The folder list starts at the default output folder. Where that folder
// does not exist (on every system but the one it names) it starts at the
// user's home folder, else the working folder, else the root.
void Form1::Form_Load() {
  const std::array<std::string, 3> candidates{kDefaultFolder, HomeFolder(), WorkingFolder()};
  Dir1->SetPath(FirstOpenableFolder(candidates));  // a failure here ends the program
}

void Form1::Command1_Click() {
  PageFile page;
  const std::string folder = Dir1->Path();
  if (auto written =
          Generate(links_, openedPage_.Folder(folder), openedPage_.Name(Text3->Text()), messages_, page)) {
    writtenPage_ = std::move(written);
  }
}

void Form1::Command2_Click() { guard_.End(0); }

}  // namespace voskel

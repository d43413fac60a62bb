#include "ui/ControlTable.h"

namespace voskel {

// clang-format off
const std::array<ControlRow, 17> kControlTable = {{
  // name      class                       container left  top   width height caption      enabled visible tab input method
  {"Text3",    ControlClass::TextBox,      "",       960, 5550, 1335, 330, "",            true,  true,   6,  ImeMode::Off},
  {"List2",    ControlClass::ListBox,      "",       480, 1080, 1095, 960, "",            true,  false,  15, ImeMode::NoControl},
  {"Text1",    ControlClass::TextBox,      "",       1920, 600, 2415, 330, "",            true,  true,   0,  ImeMode::Hiragana},
  {"Dir1",     ControlClass::DirListBox,   "",       240, 3000, 4215, 2400, "",           true,  true,   5,  ImeMode::NoControl},
  {"Command2", ControlClass::CommandButton, "",       3480, 5550, 975, 375, "終了",        true,  true,   8,  ImeMode::NoControl},
  {"Command1", ControlClass::CommandButton, "",       2400, 5550, 975, 375, "生成",        false, true,   7,  ImeMode::NoControl},
  {"List1",    ControlClass::ListBox,      "",       240, 220, 1575, 2400, "",            true,  true,   4,  ImeMode::NoControl},
  {"Frame1",   ControlClass::Frame,        "",       240, 120, 4215, 2535, "",            true,  true,   10, ImeMode::NoControl},
  {"Command6", ControlClass::CommandButton, "Frame1", 3000, 2040, 1095, 375, "↓",          false, true,   14, ImeMode::NoControl},
  {"Command5", ControlClass::CommandButton, "Frame1", 3000, 1680, 1095, 375, "↑",          false, true,   13, ImeMode::NoControl},
  {"Command4", ControlClass::CommandButton, "Frame1", 1680, 2040, 1335, 375, "-> 削除",    false, true,   3,  ImeMode::NoControl},
  {"Command3", ControlClass::CommandButton, "Frame1", 1680, 1680, 1335, 375, "<- 追加",    false, true,   2,  ImeMode::NoControl},
  {"Text2",    ControlClass::TextBox,      "Frame1", 1680, 1200, 2415, 330, "",           true,  true,   1,  ImeMode::Off},
  {"Label3",   ControlClass::Label,        "Frame1", 1680, 960, 1095, 375, "ﾘﾝｸ先ﾊﾟｽ :",   true,  true,   12, ImeMode::NoControl},
  {"Label2",   ControlClass::Label,        "Frame1", 1680, 240, 855, 375, "表示 :",        true,  true,   11, ImeMode::NoControl},
  {"Label4",   ControlClass::Label,        "",       240, 5600, 855, 375, "ﾌｧｲﾙ名 :",      true,  true,   16, ImeMode::NoControl},
  {"Label1",   ControlClass::Label,        "",       240, 2760, 1095, 255, "出力先 :",     true,  true,   9,  ImeMode::NoControl},
}};
// clang-format on

}  // namespace voskel

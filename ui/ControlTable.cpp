#include "ui/ControlTable.h"

namespace voskel {

namespace {
constexpr auto T = ControlClass::TextBox;
constexpr auto L = ControlClass::ListBox;
constexpr auto D = ControlClass::DirListBox;
constexpr auto C = ControlClass::CommandButton;
constexpr auto F = ControlClass::Frame;
constexpr auto B = ControlClass::Label;
constexpr auto kNone = ImeMode::NoControl;
}  // namespace

// clang-format off
const std::array<ControlRow, 17> kControlTable = {{
  // name       class container  left  top   width height caption       enabled visible tab  input method
  {"Text3",    T, "",       960, 5550, 1335, 330, "",            true,  true,   6,  ImeMode::Off},
  {"List2",    L, "",       480, 1080, 1095, 960, "",            true,  false,  15, kNone},
  {"Text1",    T, "",       1920, 600, 2415, 330, "",            true,  true,   0,  ImeMode::Hiragana},
  {"Dir1",     D, "",       240, 3000, 4215, 2400, "",           true,  true,   5,  kNone},
  {"Command2", C, "",       3480, 5550, 975, 375, "終了",        true,  true,   8,  kNone},
  {"Command1", C, "",       2400, 5550, 975, 375, "生成",        false, true,   7,  kNone},
  {"List1",    L, "",       240, 220, 1575, 2400, "",            true,  true,   4,  kNone},
  {"Frame1",   F, "",       240, 120, 4215, 2535, "",            true,  true,   10, kNone},
  {"Command6", C, "Frame1", 3000, 2040, 1095, 375, "↓",          false, true,   14, kNone},
  {"Command5", C, "Frame1", 3000, 1680, 1095, 375, "↑",          false, true,   13, kNone},
  {"Command4", C, "Frame1", 1680, 2040, 1335, 375, "-> 削除",    false, true,   3,  kNone},
  {"Command3", C, "Frame1", 1680, 1680, 1335, 375, "<- 追加",    false, true,   2,  kNone},
  {"Text2",    T, "Frame1", 1680, 1200, 2415, 330, "",           true,  true,   1,  ImeMode::Off},
  {"Label3",   B, "Frame1", 1680, 960, 1095, 375, "ﾘﾝｸ先ﾊﾟｽ :",   true,  true,   12, kNone},
  {"Label2",   B, "Frame1", 1680, 240, 855, 375, "表示 :",        true,  true,   11, kNone},
  {"Label4",   B, "",       240, 5600, 855, 375, "ﾌｧｲﾙ名 :",      true,  true,   16, kNone},
  {"Label1",   B, "",       240, 2760, 1095, 255, "出力先 :",     true,  true,   9,  kNone},
}};
// clang-format on

}  // namespace voskel

#pragma once

#include <windows.h>

#include <string>

#include "platform/Label.h"
#include "platform/win32/ControlOn.h"

namespace voskel::win32 {

// The label (platform/Label.h) on a Windows STATIC: the caption as written
// ('&' marks no access key), from the top-left corner, without a border.
// It takes no focus, and mouse clicks go through to what lies behind.
class Label final : public ControlOn<voskel::Label> {
 public:
  Label(HWND parent, int id, RECT place, HFONT font, const std::string& caption = "",
        DWORD state = WS_VISIBLE);

  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override;
  // A buddy only names its control for screen readers, and on Windows each
  // control carries its own name (SetAccessibleName); with no access key in
  // the caption the label moves no focus either.
  void SetBuddy(Control& /*control*/) override {}

 private:
  std::string caption_;
};

}  // namespace voskel::win32

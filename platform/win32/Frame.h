#pragma once

#include <windows.h>

#include "platform/Frame.h"
#include "platform/win32/ControlOn.h"
#include "platform/win32/MessageFilter.h"

namespace voskel::win32 {

// The frame (platform/Frame.h) on a Windows group box without a title. Its
// contents are children of the window, placed over it and in front of it,
// which keeps one tab order across the window. No focus, no events; its
// filter only lets a screen reader's request bring the names first.
class Frame final : public ControlOn<voskel::Frame>, private MessageFilter {
 public:
  Frame(HWND parent, int id, RECT place, HFONT font, DWORD state = WS_VISIBLE);
  ~Frame() override;

 private:
  bool Filter(HWND /*control*/, UINT /*message*/, WPARAM /*w*/, LPARAM /*l*/, LRESULT& /*result*/) override {
    return false;
  }
};

}  // namespace voskel::win32

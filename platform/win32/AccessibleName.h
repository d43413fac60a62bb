#pragma once

#include <windows.h>

#include <string>

#include "platform/win32/ComOnDemand.h"

namespace voskel::win32 {

// Names a control for screen readers (an annotation of Active
// Accessibility), in place of the name Windows makes of its text or of the
// label before it, which for a text box here is not its own. Quietly does
// nothing where the service is missing.
void AnnotateName(HWND control, const std::string& name);

// While one lives (on the interface thread), names wait for the first
// request of a screen reader to any window here (NamesAsked), and then all
// go through one annotation service. Most runs have no screen reader, and
// COM and the service cost a start many trips to the system. One made
// while another lives leaves the names to that one.
class NamesOnRequest {
 public:
  explicit NamesOnRequest(ComOnDemand& com);
  ~NamesOnRequest();
  NamesOnRequest(const NamesOnRequest&) = delete;
  NamesOnRequest& operator=(const NamesOnRequest&) = delete;

 private:
  bool first_;
};

// A screen reader asks a window what it shows (WM_GETOBJECT): every window
// procedure here calls this before the request is answered, so that a
// control is never read without its name.
void NamesAsked();

}  // namespace voskel::win32

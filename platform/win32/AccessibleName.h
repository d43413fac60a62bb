#pragma once

#include <windows.h>

#include <string>

namespace voskel::win32 {

// Names a control for screen readers (an annotation of Active
// Accessibility), in place of the name Windows makes of its text or of the
// label before it, which for a text box here is not its own. Quietly does
// nothing where the service is missing.
void AnnotateName(HWND control, const std::string& name);

// While one lives (on the interface thread, with COM), every name goes
// through one annotation service instead of one made for each: making one
// looks up its class, which costs a start several trips to the system per
// control.
class SharedAnnotations {
 public:
  SharedAnnotations();
  ~SharedAnnotations();
  SharedAnnotations(const SharedAnnotations&) = delete;
  SharedAnnotations& operator=(const SharedAnnotations&) = delete;
};

}  // namespace voskel::win32

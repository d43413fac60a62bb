#pragma once

#include <windows.h>

#include <string>

namespace voskel::win32 {

// Names a control for screen readers (an annotation of Active
// Accessibility), in place of the name Windows makes of its text or of the
// label before it, which for a text box here is not its own. Quietly does
// nothing where the service is missing.
void AnnotateName(HWND control, const std::string& name);

}  // namespace voskel::win32

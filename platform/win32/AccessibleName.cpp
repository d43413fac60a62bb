#include "platform/win32/AccessibleName.h"

#include <initguid.h>
// After initguid.h, which defines the interface's identifiers here.
#include <oleacc.h>

#include "platform/windows/WideText.h"

namespace voskel::win32 {

void AnnotateName(HWND control, const std::string& name) {
  IAccPropServices* services = nullptr;
  if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                              reinterpret_cast<void**>(&services)))) {
    return;
  }
  services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                           Widen(name).c_str());
  services->Release();
}

}  // namespace voskel::win32

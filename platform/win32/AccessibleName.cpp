#include "platform/win32/AccessibleName.h"

#include <initguid.h>
// After initguid.h, which defines the interface's identifiers here.
#include <oleacc.h>

#include "platform/windows/WideText.h"

namespace voskel::win32 {

namespace {

// The service kept while a SharedAnnotations lives, made by the first name
// (controls live on the one interface thread).
int sharing = 0;
IAccPropServices* shared = nullptr;

IAccPropServices* NewServices() {
  IAccPropServices* services = nullptr;
  if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                              reinterpret_cast<void**>(&services)))) {
    return nullptr;
  }
  return services;
}

}  // namespace

SharedAnnotations::SharedAnnotations() { ++sharing; }

SharedAnnotations::~SharedAnnotations() {
  if (--sharing > 0 || shared == nullptr) return;
  shared->Release();
  shared = nullptr;
}

void AnnotateName(HWND control, const std::string& name) {
  IAccPropServices* services = sharing > 0 && shared != nullptr ? shared : NewServices();
  if (services == nullptr) return;
  services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                           Widen(name).c_str());
  if (sharing > 0) {
    shared = services;
  } else {
    services->Release();
  }
}

}  // namespace voskel::win32

/*
 * Attaches names to controls through Active Accessibility's annotation service, either at once or
 * held back. With no waiting state, AnnotateName makes a service for that one call and releases
 * it. With one, names queue up until NamesAsked starts COM, makes a shared service and drains the
 * queue; later names go straight to that service.
 */
#include "platform/win32/AccessibleName.h"

#include <initguid.h>
// After initguid.h, which defines the interface's identifiers here.
#include <oleacc.h>

#include <optional>
#include <utility>
#include <vector>

#include "platform/windows/WideText.h"

namespace voskel::win32 {

namespace {

// While the first NamesOnRequest lives (on the interface thread): the names
// waiting, and the service made at the first request.
struct Waiting {
  // Borrowed, and it must outlive the NamesOnRequest that set it: the service has to be released
  // before COM ends.
  ComOnDemand* com = nullptr;
  bool asked = false;
  IAccPropServices* services = nullptr;
  std::vector<std::pair<HWND, std::wstring>> names;
};
std::optional<Waiting> waiting;

IAccPropServices* NewServices() {
  IAccPropServices* services = nullptr;
  if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                              reinterpret_cast<void**>(&services)))) {
    return nullptr;
  }
  return services;
}

void Annotate(IAccPropServices& services, HWND control, const std::wstring& name) {
  services.SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                          name.c_str());
}

}  // namespace

NamesOnRequest::NamesOnRequest(ComOnDemand& com) : first_(!waiting) {
  if (!first_) return;
  waiting.emplace();
  waiting->com = &com;
}

NamesOnRequest::~NamesOnRequest() {
  if (!first_) return;
  if (waiting->services != nullptr) waiting->services->Release();
  waiting.reset();
}

void AnnotateName(HWND control, const std::string& name) {
  if (!waiting) {
    if (IAccPropServices* services = NewServices()) {
      Annotate(*services, control, Widen(name));
      services->Release();
    }
  } else if (!waiting->asked) {
    waiting->names.emplace_back(control, Widen(name));
  } else if (waiting->services != nullptr) {
    Annotate(*waiting->services, control, Widen(name));
  }
}

void NamesAsked() {
  if (!waiting || waiting->asked) return;
  // Set before COM starts, so that a nested call returns at the check above.
  waiting->asked = true;
  waiting->com->Start();
  waiting->services = NewServices();
  // Without a service the queued names are dropped, and since asked stays true no later request
  // tries again.
  if (waiting->services != nullptr) {
    for (const auto& [control, name] : waiting->names) Annotate(*waiting->services, control, name);
  }
  waiting->names.clear();
  waiting->names.shrink_to_fit();
}

}  // namespace voskel::win32

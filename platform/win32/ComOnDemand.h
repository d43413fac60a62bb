#pragma once

#include <objbase.h>

namespace voskel::win32 {

// COM on the interface thread, started by the first part that needs it (a
// screen reader's first request, a page opened) and ended with its owner.
// Most runs need neither, and starting COM costs a start many trips to the
// system.
class ComOnDemand {
 public:
  ComOnDemand() = default;
  ~ComOnDemand() {
    if (started_) CoUninitialize();
  }
  ComOnDemand(const ComOnDemand&) = delete;
  ComOnDemand& operator=(const ComOnDemand&) = delete;

  void Start() {
    if (!started_)
      started_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
  }

 private:
  bool started_ = false;
};

}  // namespace voskel::win32

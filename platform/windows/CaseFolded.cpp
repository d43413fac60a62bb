/*
 * Folds a name by way of UTF-16, with no user locale taking part; an empty name, or one the
 * mapping fails for, comes back unchanged.
 */
#include "platform/windows/CaseFolded.h"

#include <windows.h>

#include "platform/windows/WideText.h"

namespace voskel {

std::string CaseFolded(std::string_view name) {
  const std::wstring wide = Widen(name);
  const int size = static_cast<int>(wide.size());
  std::wstring lower(wide.size(), L'\0');
  if (size == 0 || LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, wide.c_str(), size, lower.data(),
                                 size, nullptr, nullptr, 0) != size) {
    return std::string(name);
  }
  return Narrow(lower);
}

}  // namespace voskel

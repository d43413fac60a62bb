/*
 * Judges a name from its bytes alone, without asking Windows: first its end and its characters,
 * then its stem against the device names.
 */
#include "platform/windows/FileNameRules.h"

#include <algorithm>
#include <array>
#include <string>

namespace voskel {
namespace {

constexpr std::string_view kForbidden = "<>:\"/\\|?*";

constexpr std::array<std::string_view, 6> kDevices = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
// Followed by one digit 1 to 9 (or a superscript ¹ ² ³, which Windows takes as digits).
constexpr std::array<std::string_view, 2> kNumberedDevices = {"COM", "LPT"};
// Compared as whole strings, since each takes more than one byte in UTF-8 and fails the one-digit
// test.
constexpr std::array<std::string_view, 3> kSuperscripts = {"\u00B9", "\u00B2", "\u00B3"};

std::string Upper(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; });
  return upper;
}

// "com1 .txt" has the stem "COM1 ", trimmed to "COM1", whose rest "1" makes it a device; "COM10"
// leaves "10" and is an ordinary name.
bool IsDeviceName(std::string_view name) {
  // The device is the part before the first dot, trailing spaces ignored.
  std::string stem = Upper(name.substr(0, name.find('.')));
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  if (std::find(kDevices.begin(), kDevices.end(), stem) != kDevices.end()) return true;
  for (const std::string_view device : kNumberedDevices) {
    if (!stem.starts_with(device)) continue;
    const std::string_view number = std::string_view(stem).substr(device.size());
    if (number.size() == 1 && number[0] >= '1' && number[0] <= '9') return true;
    if (std::find(kSuperscripts.begin(), kSuperscripts.end(), number) != kSuperscripts.end()) return true;
  }
  return false;
}

}  // namespace

bool IsWindowsFileName(std::string_view name) {
  if (name.empty() || name.back() == '.' || name.back() == ' ') return false;
  for (const char c : name) {
    // Without the cast, the bytes of non-ASCII characters would be negative where char is signed,
    // and count as control characters.
    if (static_cast<unsigned char>(c) < 0x20 || kForbidden.find(c) != std::string_view::npos) return false;
  }
  return !IsDeviceName(name);
}

}  // namespace voskel

#pragma once

#include <cstdint>

namespace voskel {

// Character codes as KeyPress receives them.
inline constexpr std::int16_t kKeyAsciiEnter = 13;      // Enter (carriage return)
inline constexpr std::int16_t kKeyAsciiCtrlEnter = 10;  // Ctrl+Enter (line feed)

// Key codes as KeyDown receives them: the virtual-key codes of the platform
// the window was made for. Letters and digits are their upper-case ASCII codes.
namespace key {
inline constexpr std::int16_t kBack = 0x08;
inline constexpr std::int16_t kTab = 0x09;
inline constexpr std::int16_t kReturn = 0x0D;
inline constexpr std::int16_t kShift = 0x10;
inline constexpr std::int16_t kControl = 0x11;
inline constexpr std::int16_t kMenu = 0x12;  // Alt
inline constexpr std::int16_t kEscape = 0x1B;
inline constexpr std::int16_t kSpace = 0x20;
inline constexpr std::int16_t kPageUp = 0x21;
inline constexpr std::int16_t kPageDown = 0x22;
inline constexpr std::int16_t kEnd = 0x23;
inline constexpr std::int16_t kHome = 0x24;
inline constexpr std::int16_t kLeft = 0x25;
inline constexpr std::int16_t kUp = 0x26;
inline constexpr std::int16_t kRight = 0x27;
inline constexpr std::int16_t kDown = 0x28;
inline constexpr std::int16_t kInsert = 0x2D;
inline constexpr std::int16_t kDelete = 0x2E;
inline constexpr std::int16_t kApps = 0x5D;  // the context-menu key
inline constexpr std::int16_t kF1 = 0x70;
}  // namespace key

// The Shift argument of KeyDown: which modifier keys are held.
namespace shift {
inline constexpr std::int16_t kShift = 1;
inline constexpr std::int16_t kCtrl = 2;
inline constexpr std::int16_t kAlt = 4;
}  // namespace shift

}  // namespace voskel

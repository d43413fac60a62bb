#pragma once

#include <cstdint>
#include <functional>
#include <optional>

class QKeyEvent;

namespace voskel::qt {

// Qt's keys as the program's handlers receive them (platform/KeyCodes.h).

// The character a key press delivers to KeyPress (Enter as 13), or nothing
// for keys that type none (arrows, function keys, modifiers), for Tab and
// for Delete, which edits rather than types.
std::optional<std::int16_t> KeyAsciiOf(const QKeyEvent& event);

// The virtual-key code KeyDown receives; 0 for a key that has none.
std::int16_t VirtualKeyOf(const QKeyEvent& event);

// The Shift argument of KeyDown. A modifier key counts as held while it
// goes down, which X11 does not report yet in the event itself.
std::int16_t ShiftStateOf(const QKeyEvent& event);

// A list's KeyDown: Tab and Shift+Tab only move the focus; every other key
// goes to handler first, with its KeyCode and Shift. True when the handler
// discarded the key (set KeyCode to 0).
bool RaiseKeyDown(const QKeyEvent& event, const std::function<void(std::int16_t&, std::int16_t&)>& handler);

}  // namespace voskel::qt

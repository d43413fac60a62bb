// The driver on Win32: the messages a user's mouse and keyboard make,
// posted to the controls' windows and taken from the queue by the window's
// own message handling, as the program's loop does.
#include <windows.h>
// After windows.h, which shlobj.h needs.
#include <gtest/gtest.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/KeyCodes.h"
#include "platform/win32/NativeControl.h"
#include "platform/win32/Toolkit.h"
#include "platform/win32/Window.h"
#include "platform/windows/WideText.h"
#include "tests/support/Driver.h"

namespace voskel::test {
namespace {

HWND HandleOf(const Control& control) { return dynamic_cast<const win32::NativeControl&>(control).Handle(); }

// Takes every message waiting in the queue as the toolkit's loop does.
void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) continue;  // the program's end is recorded, not run
    win32::Toolkit::Handle(message);
  }
}

// Mouse input reaches only a visible window whose parents are all enabled.
bool Reachable(HWND window) { return IsWindowVisible(window) && IsWindowEnabled(window) != FALSE; }

POINT CentreOf(const RECT& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

LPARAM At(POINT point) { return MAKELPARAM(point.x, point.y); }

// The point travels in the message, as the controls read it; the cursor
// itself stays where it is.
void PostMouse(HWND window, UINT message, WPARAM buttons, POINT at) {
  PostMessageW(window, message, buttons, At(at));
}

void PostClick(HWND window, POINT at) {
  if (!Reachable(window)) return;
  PostMouse(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMouse(window, WM_LBUTTONUP, 0, at);
  Pump();
}

bool IsExtendedKey(WORD keyCode) {
  switch (keyCode) {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_INSERT:
    case VK_DELETE:
    case VK_APPS:
      return true;
    default:
      return false;
  }
}

// The lParam of a key message: repeat count 1, scan code, extended flag,
// previous state (down for a repeat or a release) and transition.
LPARAM KeyData(WORD keyCode, bool release, bool repeat) {
  auto data = static_cast<LPARAM>(1 | (MapVirtualKeyW(keyCode, MAPVK_VK_TO_VSC) << 16));
  if (IsExtendedKey(keyCode)) data |= LPARAM{1} << 24;
  if (release || repeat) data |= LPARAM{1} << 30;
  if (release) data |= LPARAM{1} << 31;
  return data;
}

// The modifiers as Windows keeps them for the thread: GetKeyState and
// TranslateMessage read them from here while the key is handled.
class HeldModifiers {
 public:
  explicit HeldModifiers(std::int16_t shiftState) {
    GetKeyboardState(saved_);
    BYTE state[256];
    std::memcpy(state, saved_, sizeof state);
    for (const auto& [bit, keys] : kModifiers) {
      if ((shiftState & bit) == 0) continue;
      for (const BYTE keyCode : keys) state[keyCode] = 0x80;
    }
    SetKeyboardState(state);
  }
  ~HeldModifiers() { SetKeyboardState(saved_); }
  HeldModifiers(const HeldModifiers&) = delete;
  HeldModifiers& operator=(const HeldModifiers&) = delete;

 private:
  struct Modifier {
    std::int16_t bit;
    BYTE keys[2];
  };
  static constexpr Modifier kModifiers[] = {
      {shift::kShift, {VK_SHIFT, VK_LSHIFT}},
      {shift::kCtrl, {VK_CONTROL, VK_LCONTROL}},
      {shift::kAlt, {VK_MENU, VK_LMENU}},
  };
  BYTE saved_[256];
};

void PostKey(HWND window, WORD keyCode, bool release, bool repeat, bool alt) {
  const UINT message = alt ? (release ? WM_SYSKEYUP : WM_SYSKEYDOWN) : (release ? WM_KEYUP : WM_KEYDOWN);
  PostMessageW(window, message, keyCode, KeyData(keyCode, release, repeat));
}

// A key going down and up with the modifiers held, the modifiers' own keys
// going down before it and up after it, as a keyboard sends them.
void PressKeyOn(HWND window, std::int16_t keyCode, std::int16_t shiftState) {
  if (window == nullptr) return;
  const bool alt = (shiftState & shift::kAlt) != 0;
  const WORD modifiers[] = {VK_SHIFT, VK_CONTROL, VK_MENU};
  const std::int16_t bits[] = {shift::kShift, shift::kCtrl, shift::kAlt};
  std::int16_t held = 0;
  for (int i = 0; i < 3; ++i) {
    if ((shiftState & bits[i]) == 0) continue;
    held = static_cast<std::int16_t>(held | bits[i]);
    const HeldModifiers going(held);
    PostKey(window, modifiers[i], false, false, alt);
    Pump();
  }
  {
    const HeldModifiers keys(shiftState);
    PostKey(window, static_cast<WORD>(keyCode), false, false, alt);
    Pump();
    PostKey(window, static_cast<WORD>(keyCode), true, false, alt);
    Pump();
  }
  for (int i = 2; i >= 0; --i) {
    if ((shiftState & bits[i]) == 0) continue;
    held = static_cast<std::int16_t>(held & ~bits[i]);
    const HeldModifiers left(held);
    PostKey(window, modifiers[i], true, false, alt);
    Pump();
  }
}

// Characters as the keyboard's translation delivers them: one WM_CHAR for
// each UTF-16 unit, to the window's procedure through the loop.
void TypeOn(HWND window, const std::string& text) {
  if (window == nullptr) return;
  for (const wchar_t unit : Widen(text)) {
    PostMessageW(window, WM_CHAR, unit, 1);
    Pump();
  }
}

// The text drawn into a metafile: what a control shows of a row, read back
// from the drawing calls its owner-drawn row makes.
int CALLBACK CollectText(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM text) {
  if (record->iType == EMR_EXTTEXTOUTW) {
    const auto* drawn = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
    const auto* chars =
        reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(record) + drawn->emrtext.offString);
    reinterpret_cast<std::wstring*>(text)->append(chars, drawn->emrtext.nChars);
  }
  return 1;
}

// A context menu while it is open. Its loop runs inside the call that
// opened it and dispatches the thread's timer messages, so a timer finds
// the menu's window there (class #32768) and acts on it, once.
class OpenMenu {
 public:
  using Act = std::function<void(HMENU menu, HWND menuWindow)>;

  // Opens the control's menu as the menu key does and runs act on it.
  static void Visit(HWND control, Act act) {
    OpenMenu visit(std::move(act));
    SendMessageW(control, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(control), MAKELPARAM(-1, -1));
    Pump();
  }

 private:
  explicit OpenMenu(Act act) : act_(std::move(act)) {
    current_ = this;
    timer_ = SetTimer(nullptr, 0, 20, Tick);
  }
  ~OpenMenu() {
    KillTimer(nullptr, timer_);
    current_ = nullptr;
  }

  static BOOL CALLBACK FindMenuWindow(HWND window, LPARAM found) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (std::wstring_view(name) != L"#32768" || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }

  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (current_ == nullptr || current_->acted_) return;
    HWND menuWindow = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindMenuWindow, reinterpret_cast<LPARAM>(&menuWindow));
    if (menuWindow == nullptr) return;
    const auto menu = reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
    if (menu == nullptr) return;
    current_->acted_ = true;
    current_->act_(menu, menuWindow);
  }

  static inline OpenMenu* current_ = nullptr;
  UINT_PTR timer_;
  Act act_;
  bool acted_ = false;
};

struct MenuItem {
  Driver::MenuEntry entry;
  bool separator;
};

// The menu's items as shown: "caption\tkeys", greyed when disabled.
std::vector<MenuItem> ItemsOf(HMENU menu) {
  std::vector<MenuItem> items;
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
    wchar_t text[256] = {};
    GetMenuStringW(menu, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
    const std::string shown = Narrow(text);
    const std::size_t tab = shown.find('\t');
    items.push_back({{shown.substr(0, tab), tab == std::string::npos ? "" : shown.substr(tab + 1),
                      (state & (MF_GRAYED | MF_DISABLED)) == 0},
                     (state & MF_SEPARATOR) != 0});
  }
  return items;
}

class Win32Driver final : public Driver {
 public:
  std::unique_ptr<Window> NewWindow() override {
    auto window = std::make_unique<win32::Window>();
    window_ = window.get();
    return window;
  }
  // Activation reaches the window through Wine's desktop: pumped until it
  // arrives, for some seconds at most.
  bool WaitUntilActive() override {
    if (window_ == nullptr) return false;
    for (int i = 0; i < 500; ++i) {
      Pump();
      const HWND window = window_->Handle();
      if (IsWindowVisible(window) && GetActiveWindow() == window) return true;
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    return false;
  }
  std::string Caption() const override {
    wchar_t text[256] = {};
    GetWindowTextW(window_->Handle(), text, 256);
    return Narrow(text);
  }
  void CloseWindow() override {
    PostMessageW(window_->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    Pump();
  }

  void Click(Control& control) override {
    const HWND window = HandleOf(control);
    RECT client;
    GetClientRect(window, &client);
    PostClick(window, CentreOf(client));
  }
  void ClickRow(Control& list, int row) override {
    RECT rect;
    if (ShownRowRect(list, row, rect)) PostClick(HandleOf(list), CentreOf(rect));
  }
  void DoubleClickRow(Control& list, int row) override {
    const HWND window = HandleOf(list);
    RECT rect;
    if (!Reachable(window) || !ShownRowRect(list, row, rect)) return;
    const POINT at = CentreOf(rect);
    PostMouse(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMouse(window, WM_LBUTTONUP, 0, at);
    PostMouse(window, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    PostMouse(window, WM_LBUTTONUP, 0, at);
    Pump();
  }
  bool ClickBelowTheRows(Control& list) override {
    const HWND window = HandleOf(list);
    RECT client;
    GetClientRect(window, &client);
    const int rows = static_cast<int>(SendMessageW(window, LB_GETCOUNT, 0, 0));
    RECT last{};
    const LONG lastBottom = rows > 0 && RowRect(list, rows - 1, last) ? last.bottom - 1 : -1;
    const POINT below{client.right / 2, client.bottom - 3};
    if (below.y <= lastBottom) return false;
    PostClick(window, below);
    return true;
  }
  int CurrentRow(Control& list) override {
    const LRESULT row = SendMessageW(HandleOf(list), LB_GETCURSEL, 0, 0);
    return row == LB_ERR ? -1 : static_cast<int>(row);
  }
  std::string ShownText(Control& list, int row) override {
    auto& native = dynamic_cast<win32::NativeControl&>(list);
    const HWND window = native.Handle();
    RECT rect;
    if (!RowRect(list, row, rect)) return "";
    HDC screen = GetDC(window);
    HDC drawing = CreateEnhMetaFileW(screen, nullptr, nullptr, nullptr);
    ReleaseDC(window, screen);
    SelectObject(drawing, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_LISTBOX;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(window));
    item.itemID = static_cast<UINT>(row);
    item.itemAction = ODA_DRAWENTIRE;
    item.hwndItem = window;
    item.hDC = drawing;
    item.rcItem = rect;
    native.Draw(item);
    HENHMETAFILE drawn = CloseEnhMetaFile(drawing);
    std::wstring text;
    EnumEnhMetaFile(nullptr, drawn, CollectText, &text, nullptr);
    DeleteEnhMetaFile(drawn);
    return Narrow(text);
  }
  // The mouse pressed on one row, moved in steps to the other and released.
  void DragRow(Control& list, int from, int to) override {
    const HWND window = HandleOf(list);
    const int rows = static_cast<int>(SendMessageW(window, LB_GETCOUNT, 0, 0));
    RECT start;
    RECT end;
    if (!Reachable(window) || !RowRect(list, from, start) || !RowRect(list, std::min(to, rows - 1), end))
      return;
    const POINT pressed = CentreOf(start);
    POINT released = CentreOf(end);
    if (to >= rows) released.y = end.bottom + (end.bottom - end.top) / 2;
    PostMouse(window, WM_LBUTTONDOWN, MK_LBUTTON, pressed);
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
      const POINT at{pressed.x + (released.x - pressed.x) * i / kSteps,
                     pressed.y + (released.y - pressed.y) * i / kSteps};
      PostMouse(window, WM_MOUSEMOVE, MK_LBUTTON, at);
    }
    PostMouse(window, WM_LBUTTONUP, 0, released);
    Pump();
  }

  std::vector<MenuEntry> Menu(Control& control) override {
    std::vector<MenuEntry> entries;
    OpenMenu::Visit(HandleOf(control), [&](HMENU menu, HWND) {
      for (const MenuItem& item : ItemsOf(menu)) {
        if (!item.separator) entries.push_back(item.entry);
      }
      EndMenu();
    });
    return entries;
  }
  // The entry chosen from the keyboard: Home, Down to it, Enter.
  bool ChooseFromMenu(Control& control, const std::string& caption) override {
    bool found = false;
    OpenMenu::Visit(HandleOf(control), [&](HMENU menu, HWND menuWindow) {
      int downs = -1;
      for (const MenuItem& item : ItemsOf(menu)) {
        if (item.separator) continue;
        ++downs;
        if (!item.entry.caption.starts_with(caption) || !item.entry.enabled) continue;
        found = true;
        PostKey(menuWindow, VK_HOME, false, false, false);
        for (int i = 0; i < downs; ++i) PostKey(menuWindow, VK_DOWN, false, false, false);
        PostKey(menuWindow, VK_RETURN, false, false, false);
        return;
      }
      EndMenu();
    });
    return found;
  }

  void Type(Control& control, const std::string& text) override { TypeOn(HandleOf(control), text); }
  void TypeInFocus(const std::string& text) override { TypeOn(GetFocus(), text); }
  void PressKey(Control& control, std::int16_t keyCode, std::int16_t shiftState) override {
    PressKeyOn(HandleOf(control), keyCode, shiftState);
  }
  void PressKeyInFocus(std::int16_t keyCode, std::int16_t shiftState) override {
    PressKeyOn(GetFocus(), keyCode, shiftState);
  }
  void HoldKey(Control& control, std::int16_t keyCode, int repeats) override {
    for (int i = 0; i <= repeats; ++i) {
      PostKey(HandleOf(control), static_cast<WORD>(keyCode), false, i > 0, false);
      Pump();
    }
  }
  // The clipboard holds text up to its first NUL, as Windows' text formats do.
  void Paste(Control& box, const std::string& text) override {
    const std::wstring wide = Widen(text);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
    std::memcpy(GlobalLock(memory), wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
    if (OpenClipboard(window_->Handle())) {
      EmptyClipboard();
      if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
      CloseClipboard();
    } else {
      GlobalFree(memory);
    }
    PressKey(box, 'V', shift::kCtrl);
  }

  // WM_DROPFILES to the first window from the control up that takes files
  // (DragAcceptFiles), with the paths in a DROPFILES block.
  bool DropFiles(Control* onto, const std::vector<std::string>& paths) override {
    HWND target = onto != nullptr ? HandleOf(*onto) : window_->Handle();
    while (target != nullptr && (GetWindowLongW(target, GWL_EXSTYLE) & WS_EX_ACCEPTFILES) == 0) {
      target = GetParent(target);
    }
    if (target == nullptr) return false;
    std::wstring names;
    for (const std::string& path : paths) names += Widen(path) + L'\0';
    names += L'\0';
    HGLOBAL memory =
        GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + names.size() * sizeof(wchar_t));
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    std::memcpy(reinterpret_cast<BYTE*>(drop) + sizeof(DROPFILES), names.data(),
                names.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    PostMessageW(target, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
    Pump();
    return true;
  }
  // Text arrives only through OLE drag and drop, which a window takes once
  // it has registered a drop target; this window registers none.
  bool DragTextOver(const std::string&) override {
    const HWND window = window_->Handle();
    if (GetPropW(window, L"OleDropTargetInterface") == nullptr) return false;
    ADD_FAILURE() << "the window takes OLE drops: the driver cannot drag text over it yet";
    return true;
  }

  std::string FocusName() const override {
    const HWND focus = GetFocus();
    return focus != nullptr ? window_->NameOf(focus) : "(none)";
  }

 private:
  // The place of a row, scrolled into view first as the user would
  // scroll to it; false when there is no such row.
  static bool ShownRowRect(Control& list, int row, RECT& rect) {
    const HWND window = HandleOf(list);
    if (!RowRect(list, row, rect)) return false;
    RECT client;
    GetClientRect(window, &client);
    if (rect.top >= client.top && rect.bottom <= client.bottom) return true;
    SendMessageW(window, LB_SETTOPINDEX, static_cast<WPARAM>(row), 0);
    Pump();
    return RowRect(list, row, rect);
  }
  static bool RowRect(Control& list, int row, RECT& rect) {
    return SendMessageW(HandleOf(list), LB_GETITEMRECT, static_cast<WPARAM>(row),
                        reinterpret_cast<LPARAM>(&rect)) != LB_ERR;
  }

  win32::Window* window_ = nullptr;
};

}  // namespace

std::unique_ptr<Driver> NewDriver() { return std::make_unique<Win32Driver>(); }

}  // namespace voskel::test

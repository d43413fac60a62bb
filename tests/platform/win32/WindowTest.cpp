#include <gtest/gtest.h>
#include <initguid.h>
// After initguid.h, which defines the annotation service's identifiers here.
#include <oleacc.h>
#include <shlobj.h>

#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/CommandButton.h"
#include "platform/MessageBox.h"
#include "platform/win32/Dpi.h"
#include "platform/win32/NativeControl.h"
#include "platform/win32/Toolkit.h"
#include "platform/win32/Window.h"
#include "platform/windows/WideText.h"
#include "tests/platform/win32/RunLoop.h"
#include "ui/BuildControls.h"
#include "ui/ControlTable.h"

namespace voskel::test {
namespace {

// The program's window, built from its control table, as Form1 builds it:
// its caption and size first, then its controls.
class Win32WindowTest : public ::testing::Test {
 protected:
  // Framed runs while controls_ is being initialised, so the caption and client size are set
  // before BuildControls makes the first control.
  Win32WindowTest() : controls_(BuildControls(Framed(window_), kControlTable)) {}
  static win32::Window& Framed(win32::Window& window) {
    window.SetCaption("リンク集");
    window.SetClientSize(kClientWidth, kClientHeight);
    return window;
  }
  // The reference cast throws std::bad_cast if the control is not a native one, which fails the
  // test instead of returning a wrong handle.
  HWND HandleOf(std::string_view name) const {
    return dynamic_cast<win32::NativeControl&>(*controls_.Find(name)).Handle();
  }
  // The place of a control in the client area, in pixels.
  RECT PlaceOf(std::string_view name) const {
    RECT place;
    GetWindowRect(HandleOf(name), &place);
    // A RECT is laid out as two POINTs, so mapping 2 points converts both corners from screen to
    // client coordinates.
    MapWindowPoints(nullptr, window_.Handle(), reinterpret_cast<POINT*>(&place), 2);
    return place;
  }
  // Takes twips and gives pixels at the window's current DPI. The right and bottom edges are
  // converted as sums, not as a converted width added to a converted left: rounding each part by
  // itself could put an edge one pixel off.
  RECT Expected(int left, int top, int width, int height) const {
    const UINT dpi = win32::DpiOf(window_.Handle());
    return {win32::Pixels(left, dpi), win32::Pixels(top, dpi), win32::Pixels(left + width, dpi),
            win32::Pixels(top + height, dpi)};
  }
  // The controls Tab (or Shift+Tab) visits from Text1, until it is back.
  std::vector<std::string> TabRound(bool shift) {
    controls_.Find("Text1")->SetFocus();
    std::vector<std::string> visited;
    // The start is not recorded, so a full round ends with "Text1". The limit of 20 presses ends
    // the loop when the focus never comes back; the list then lacks that ending and the comparison
    // fails.
    for (int i = 0; i < 20; ++i) {
      PressKey(toolkit_, VK_TAB, shift);
      visited.push_back(window_.NameOf(GetFocus()));
      if (visited.back() == "Text1") break;
    }
    return visited;
  }
  // The names of the window's controls as Windows stacks them.
  std::vector<std::string> FrontToBack() const {
    std::vector<std::string> names;
    // GW_CHILD gives the child at the top of the stacking order and GW_HWNDNEXT the one below it.
    // Only direct children are visited, so a frame's controls are listed here because they are
    // siblings of the frame, not children of it.
    for (HWND child = GetWindow(window_.Handle(), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
      names.push_back(window_.NameOf(child));
    }
    return names;
  }
  // Command2 is not in the list because it is enabled from the start: Tab already reaches it
  // before this is called.
  void EnableButtons() {
    for (const char* name : {"Command1", "Command3", "Command4", "Command5", "Command6"}) {
      controls_.Find(name)->SetEnabled(true);
    }
  }

  // The order of these members matters: they are made from top to bottom and destroyed from bottom
  // to top, so the controls go before their window and the window before the toolkit.
  win32::Toolkit toolkit_;
  win32::Window window_;
  Controls controls_;
};

TEST_F(Win32WindowTest, FixedWindowWithTheTablesClientAreaAtItsDpi) {
  const LONG style = GetWindowLongW(window_.Handle(), GWL_STYLE);
  EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU), WS_CAPTION | WS_SYSMENU);
  EXPECT_EQ(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0);
  wchar_t caption[16] = {};
  GetWindowTextW(window_.Handle(), caption, 16);
  EXPECT_EQ(Narrow(caption), "リンク集");
  RECT client;
  GetClientRect(window_.Handle(), &client);
  const RECT expected = Expected(0, 0, kClientWidth, kClientHeight);
  EXPECT_EQ(client.right, expected.right);
  EXPECT_EQ(client.bottom, expected.bottom);
  // The plain numbers hold only at 96 dpi, where a pixel is 15 twips; at another DPI the
  // comparison with Expected above is the whole check.
  if (win32::DpiOf(window_.Handle()) == 96) {
    EXPECT_EQ(client.right, 312);
    EXPECT_EQ(client.bottom, 410);
  }
}

TEST_F(Win32WindowTest, ControlsOfTheFrameStandAtTheirPlaceInTheFrame) {
  struct Case {
    const char* name;
    RECT expected;
  };
  // The expected places are relative to the window's client area even for controls in the frame,
  // since PlaceOf maps to the window. Label2 is thus expected at 1920, 360 twips, not at its
  // offset from Frame1's corner at 240, 120.
  for (const Case& c :
       {Case{"Text1", Expected(1920, 600, 2415, 330)}, Case{"Frame1", Expected(240, 120, 4215, 2535)},
        Case{"Text2", Expected(1920, 1320, 2415, 330)}, Case{"Command6", Expected(3240, 2160, 1095, 375)},
        Case{"Label2", Expected(1920, 360, 855, 375)}}) {
    const RECT place = PlaceOf(c.name);
    EXPECT_EQ(place.left, c.expected.left) << c.name;
    EXPECT_EQ(place.top, c.expected.top) << c.name;
    EXPECT_EQ(place.right, c.expected.right) << c.name;
    EXPECT_EQ(place.bottom, c.expected.bottom) << c.name;
  }
}

// Moved to a monitor of 120 dpi, the window takes the size and places of
// that DPI where Windows suggests.
TEST_F(Win32WindowTest, OnAMonitorOfAnotherDpiTheWindowIsLaidOutAgain) {
  // The message is sent by hand, so no second monitor is needed. The suggested rectangle is 400 by
  // 600, which does not fit the client size expected below: the position must come from the
  // suggestion, the size from the table.
  RECT suggested{40, 30, 40 + 400, 30 + 600};
  SendMessageW(window_.Handle(), WM_DPICHANGED, MAKEWPARAM(120, 120), reinterpret_cast<LPARAM>(&suggested));
  RECT client;
  GetClientRect(window_.Handle(), &client);
  // At 120 dpi a pixel is 12 twips. The 312 pixels of 96 dpi become 390, and 410 become 512.5,
  // expected as 513.
  EXPECT_EQ(client.right, 390);
  EXPECT_EQ(client.bottom, 513);
  const RECT text2 = PlaceOf("Text2");
  EXPECT_EQ(text2.left, 160);  // 1920 twips
  EXPECT_EQ(text2.top, 110);   // 1320 twips
  RECT frame;
  GetWindowRect(window_.Handle(), &frame);
  EXPECT_EQ(frame.left, 40);
  EXPECT_EQ(frame.top, 30);
}

// Made as the table has them: caption, enabled or not, shown or hidden.
TEST_F(Win32WindowTest, ControlsStartWithTheTablesCaptionAndState) {
  for (const ControlRow& row : kControlTable) {
    const HWND control = HandleOf(row.name);
    EXPECT_EQ(IsWindowEnabled(control) != FALSE, row.enabled) << row.name;
    // The style bit is read because IsWindowVisible also asks whether the parent is visible, and
    // this test never shows the window.
    EXPECT_EQ((GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0, row.visible) << row.name;
    wchar_t text[64] = {};
    GetWindowTextW(control, text, 64);
    // The other kinds are left out of the caption check; their window text is not compared with
    // the table.
    if (row.kind == ControlClass::CommandButton || row.kind == ControlClass::Label) {
      EXPECT_EQ(Narrow(text), row.caption) << row.name;
    }
  }
}

TEST_F(Win32WindowTest, ShowsCentredOnTheWorkArea) {
  window_.ShowCentred();
  RECT frame;
  GetWindowRect(window_.Handle(), &frame);
  MONITORINFO monitor{};
  // GetMonitorInfoW needs the size filled in beforehand, or it fails and leaves the work area
  // empty.
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window_.Handle(), MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& area = monitor.rcWork;
  // The sums are twice the centre, which avoids a division; a difference of 1 is half a pixel,
  // what an odd width or height leaves over.
  EXPECT_NEAR(frame.left + frame.right, area.left + area.right, 1);
  EXPECT_NEAR(frame.top + frame.bottom, area.top + area.bottom, 1);
}

TEST_F(Win32WindowTest, DrawingOrderIsTheTablesWithTheFramesControlsInFrontOfIt) {
  // Text1 spans 1920 to 4335 by 600 to 930 twips, wholly over Frame1's area, so it must come
  // before Frame1 here or the frame could cover it.
  const std::vector<std::string> expected{
      "Text3",    "List2",    "Text1", "Dir1",   "Command2", "Command1", "List1",  "Command6", "Command5",
      "Command4", "Command3", "Text2", "Label3", "Label2",   "Frame1",   "Label4", "Label1"};
  EXPECT_EQ(FrontToBack(), expected);
}

// Asked again, in another order, the controls take it; the others keep
// theirs, and a frame's controls stay in front of it.
TEST_F(Win32WindowTest, ADrawingOrderAskedAgainIsTaken) {
  std::vector<Control*> framed;
  for (const char* name : {"Label2", "Text2", "Command6", "Label3", "Command3", "Command5", "Command4"}) {
    framed.push_back(controls_.Find(name));
  }
  // This call names the frame's controls only. The order set here must survive the second call,
  // which names Frame1 but none of them: they move along with it and end up directly in front of
  // it.
  window_.SetDrawingOrder(framed);
  std::vector<Control*> own;
  for (const char* name :
       {"Label1", "Frame1", "Text3", "List1", "Dir1", "Label4", "List2", "Command1", "Text1", "Command2"}) {
    own.push_back(controls_.Find(name));
  }
  window_.SetDrawingOrder(own);
  const std::vector<std::string> expected{
      "Label1", "Label2", "Text2", "Command6", "Label3", "Command3", "Command5", "Command4", "Frame1",
      "Text3",  "List1",  "Dir1",  "Label4",   "List2",  "Command1", "Text1",    "Command2"};
  EXPECT_EQ(FrontToBack(), expected);
}

TEST_F(Win32WindowTest, TabAndShiftTabFollowTheTabOrderOverWhatCanTakeTheFocus) {
  window_.ShowCentred();
  // Command1, Command3, Command4, Command5 and Command6 are still disabled, so Tab passes them by;
  // labels and the frame are not stops either. Shift+Tab must give the same stops in reverse.
  EXPECT_EQ(TabRound(false),
            (std::vector<std::string>{"Text2", "List1", "Dir1", "Text3", "Command2", "Text1"}));
  EXPECT_EQ(TabRound(true),
            (std::vector<std::string>{"Command2", "Text3", "Dir1", "List1", "Text2", "Text1"}));
  EnableButtons();
  EXPECT_EQ(TabRound(false),
            (std::vector<std::string>{"Text2", "Command3", "Command4", "List1", "Dir1", "Text3", "Command1",
                                      "Command2", "Command5", "Command6", "Text1"}));
}

TEST_F(Win32WindowTest, EnterPressesTheFocusedButtonAndNoOther) {
  window_.ShowCentred();
  EnableButtons();
  std::vector<std::string> clicked;
  for (const char* name : {"Command1", "Command2", "Command3"}) {
    // The name is captured by value because the loop variable changes; the list is captured by
    // reference and gathers the clicks of all three buttons in order.
    dynamic_cast<CommandButton&>(*controls_.Find(name)).OnClick([&clicked, name] {
      clicked.push_back(name);
    });
  }
  controls_.Find("Command3")->SetFocus();
  PressKey(toolkit_, VK_RETURN);
  // Enter in a text box must not fall through to any button, though all three with handlers are
  // enabled. That is why the list below holds a single click.
  controls_.Find("Text3")->SetFocus();
  PressKey(toolkit_, VK_RETURN);
  EXPECT_EQ(clicked, std::vector<std::string>{"Command3"});
  // The focused button shows as the default one.
  controls_.Find("Command1")->SetFocus();
  // The button type is a number in the low bits of the style, so it is masked out and compared as
  // a whole; the other bits differ for unrelated reasons.
  EXPECT_EQ(GetWindowLongW(HandleOf("Command1"), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  EXPECT_EQ(GetWindowLongW(HandleOf("Command3"), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
}

// As in a dialog: the look stays while the focus is in another window, and
// goes when it moves to another control of this one.
TEST_F(Win32WindowTest, TheDefaultLookStaysWhileTheFocusIsInAnotherWindow) {
  window_.ShowCentred();
  EnableButtons();
  controls_.Find("Command1")->SetFocus();
  // The window belongs to this same thread, since SetFocus works only on windows of the calling
  // thread's queue. It is an unowned popup, so it counts as another window rather than a control
  // of this one.
  const HWND other = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
  SetFocus(other);
  EXPECT_EQ(GetWindowLongW(HandleOf("Command1"), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  controls_.Find("Text3")->SetFocus();
  EXPECT_EQ(GetWindowLongW(HandleOf("Command1"), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
  DestroyWindow(other);
}

// What the shell sends when files are dropped: their paths in one block.
HDROP DropOf(const std::vector<std::wstring>& paths) {
  // Each path ends with a null and one more null ends the list. The two paths used below have 14
  // and 11 characters, so the list takes 14 + 1 + 11 + 1 + 1 = 28 units, or 56 bytes, after the
  // header.
  std::wstring list;
  for (const std::wstring& path : paths) list += path + L'\0';
  list += L'\0';
  const std::size_t size = sizeof(DROPFILES) + list.size() * sizeof(wchar_t);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  auto* drop = static_cast<DROPFILES*>(GlobalLock(block));
  // The offset counts from the start of the header to the list right behind it, and fWide says the
  // list is UTF-16; without it the paths would be read in the ANSI code page.
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = TRUE;
  std::memcpy(drop + 1, list.data(), list.size() * sizeof(wchar_t));
  GlobalUnlock(block);
  // The block is not freed here: by the convention of WM_DROPFILES the receiver gives it back with
  // DragFinish.
  return static_cast<HDROP>(block);
}

TEST_F(Win32WindowTest, TakesDroppedFilesOnlyOnceItHasAHandler) {
  const auto acceptsFiles = [this] {
    return (GetWindowLongW(window_.Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES) != 0;
  };
  // The extended style is what tells the shell, and so the user's pointer, whether the window
  // takes files. It must be absent before OnDropFiles and present right after.
  EXPECT_FALSE(acceptsFiles());
  std::vector<std::string> dropped;
  window_.OnDropFiles([&](const std::vector<std::string>& paths) { dropped = paths; });
  EXPECT_TRUE(acceptsFiles());
  // SendMessageW returns only after the window procedure has run, so the handler's list can be
  // compared at once. The second path shows that characters outside ASCII arrive as UTF-8.
  SendMessageW(window_.Handle(), WM_DROPFILES,
               reinterpret_cast<WPARAM>(DropOf({L"C:\\b\\desk.html", L"Z:\\ページ.html"})), 0);
  EXPECT_EQ(dropped, (std::vector<std::string>{"C:\\b\\desk.html", "Z:\\ページ.html"}));
}

// The window is the program's only one: when it closes, the run ends with 0.
TEST_F(Win32WindowTest, CloseFromCodeRunsNoHandlerAndEndsTheRun) {
  int closes = 0;
  window_.OnClose([&] { ++closes; });
  window_.Close();
  EXPECT_EQ(closes, 0);
  EXPECT_FALSE(IsWindow(window_.Handle()));
  // Run is entered after the window has gone, so the end must have been kept for it; otherwise
  // nothing would be left to end the loop.
  EXPECT_EQ(toolkit_.Run(), 0);
}

TEST_F(Win32WindowTest, TheCloseBoxRunsTheHandlerAndCloses) {
  int closes = 0;
  window_.OnClose([&] { ++closes; });
  // This is the message the close box leads to. Unlike Close called from code, it must reach the
  // handler, exactly once, before the window is destroyed.
  SendMessageW(window_.Handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(IsWindow(window_.Handle()));
  EXPECT_EQ(toolkit_.Run(), 0);
}

TEST_F(Win32WindowTest, TheRunEndsWithTheStatusTheProgramEndedWith) {
  // The task is only queued here and runs once Run has started, so the status is set from inside
  // the loop.
  toolkit_.Later([this] { toolkit_.End().End(3); });
  EXPECT_EQ(toolkit_.Run(), 3);
}

// What a message box shows, seen from a task that runs inside its modal
// loop and then closes it.
struct Shown {
  std::wstring title;
  bool icon = false;
  HWND owner = nullptr;
};

// Returns the first dialog box among this thread's top-level windows, or null if there is none.
// #32770 is the system's class for dialogs, which message boxes use. The callback returns TRUE to
// go on and FALSE to stop at the first match.
HWND MessageBoxOfThisThread() {
  HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND hwnd, LPARAM l) {
        wchar_t name[16];
        if (GetClassNameW(hwnd, name, 16) == 0 || std::wstring(name) != L"#32770") return TRUE;
        *reinterpret_cast<HWND*>(l) = hwnd;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

TEST_F(Win32WindowTest, MessageBoxesShowTheirTitleAndIconOverTheWindow) {
  window_.ShowCentred();
  struct Case {
    // A missing title and an empty one differ: with nullopt the box shows "voskel", with "" it
    // shows no title at all.
    std::optional<std::string> title;
    MessageStyle style;
    std::wstring shownTitle;
    bool icon;
  };
  for (const Case& c :
       {Case{std::nullopt, MessageStyle::OkOnly, L"voskel", false},
        Case{"", MessageStyle::Information, L"", true}, Case{"題", MessageStyle::OkOnly, L"題", false}}) {
    Shown shown;
    // Queued before Show, which does not return until the box is closed; the box's own modal loop
    // runs the task. The reference to shown stays valid because Show returns before the loop body
    // ends.
    toolkit_.Later([&shown] {
      HWND box = MessageBoxOfThisThread();
      if (box == nullptr) return;
      wchar_t title[64] = L"";
      GetWindowTextW(box, title, 64);
      shown.title = title;
      shown.owner = GetWindow(box, GW_OWNER);
      EnumChildWindows(
          box,
          [](HWND child, LPARAM l) {
            const LONG style = GetWindowLongW(child, GWL_STYLE);
            // The low style bits mean something else in each window class: a button's may equal
            // SS_ICON too. So the child must also be visible and answer STM_GETICON with an icon
            // before it counts.
            if ((style & SS_TYPEMASK) == SS_ICON && (style & WS_VISIBLE) &&
                SendMessageW(child, STM_GETICON, 0, 0) != 0) {
              *reinterpret_cast<bool*>(l) = true;
            }
            return TRUE;
          },
          reinterpret_cast<LPARAM>(&shown.icon));
      // Posted, not sent, so this task is finished before the box acts on the OK button and
      // closes.
      PostMessageW(box, WM_COMMAND, IDOK, 0);
    });
    toolkit_.Messages().Show("本文", c.style, c.title);
    EXPECT_EQ(shown.title, c.shownTitle);
    EXPECT_EQ(shown.icon, c.icon);
    EXPECT_EQ(shown.owner, window_.Handle());
  }
}

// Stands in for Windows' annotation service (registered for its class in
// this thread's apartment) and keeps the names it is given: Wine's own
// service keeps none.
class AnnotationsKept final : public IAccPropServices, public IClassFactory {
 public:
  AnnotationsKept() {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // With the object registered for this class in-process, creating the service in this apartment
    // reaches this factory instead of the system's. The cookie identifies the registration for the
    // destructor.
    CoRegisterClassObject(CLSID_AccPropServices, static_cast<IClassFactory*>(this), CLSCTX_INPROC_SERVER,
                          REGCLS_MULTIPLEUSE, &cookie_);
  }
  ~AnnotationsKept() {
    // The registration is revoked while COM is still initialised on this thread, and
    // CoUninitialize balances the constructor's call.
    CoRevokeClassObject(cookie_);
    CoUninitialize();
  }
  std::map<HWND, std::string> names;

  HRESULT WINAPI QueryInterface(REFIID id, void** object) override {
    // Both interfaces derive from IUnknown, so the object holds two of them. COM expects one fixed
    // pointer for IUnknown, hence the same cast to IClassFactory each time. References are not
    // counted, as the object's lifetime is the test's.
    if (id == IID_IUnknown || id == IID_IClassFactory) {
      *object = static_cast<IClassFactory*>(this);
    } else if (id == IID_IAccPropServices) {
      *object = static_cast<IAccPropServices*>(this);
    } else {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    return S_OK;
  }
  ULONG WINAPI AddRef() override { return 2; }  // lives as long as the test
  ULONG WINAPI Release() override { return 1; }
  // Hands out this same object for every request, so names set through any instance end up in the
  // one map.
  HRESULT WINAPI CreateInstance(IUnknown* /*outer*/, REFIID id, void** object) override {
    return QueryInterface(id, object);
  }
  HRESULT WINAPI LockServer(BOOL /*lock*/) override { return S_OK; }
  HRESULT WINAPI SetHwndPropStr(HWND hwnd, DWORD object, DWORD child, MSAAPROPID property,
                                LPCWSTR text) override {
    // Only the name of a window's own client object is recorded. Other properties are accepted
    // with S_OK and dropped, so the caller sees no failure.
    if (object == static_cast<DWORD>(OBJID_CLIENT) && child == CHILDID_SELF && property == PROPID_ACC_NAME) {
      names[hwnd] = Narrow(text);
    }
    return S_OK;
  }
  // What the program does not use.
  HRESULT WINAPI SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
  HRESULT WINAPI SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                               AnnoScope) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
  HRESULT WINAPI SetHwndProp(HWND, DWORD, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
  HRESULT WINAPI SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                   AnnoScope) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI ClearHwndProps(HWND, DWORD, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
  HRESULT WINAPI ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) override { return E_NOTIMPL; }
  HRESULT WINAPI DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*, DWORD*) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
  HRESULT WINAPI SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override { return E_NOTIMPL; }
  HRESULT WINAPI SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                    AnnoScope) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
  HRESULT WINAPI ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) override { return E_NOTIMPL; }
  HRESULT WINAPI DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*, DWORD*) override {
    return E_NOTIMPL;
  }

 private:
  DWORD cookie_ = 0;
};

// The names wait for a screen reader's first request (most runs have
// none), to whichever window of the program it goes: the window itself, a
// control with its own procedure, the frame. They are given before the
// request is answered.
// (The service is made before the toolkit that keeps it, and goes after.)
struct WithAnnotationsKept {
  AnnotationsKept kept;
};
// Bases are constructed in the order listed, so this order is what puts the service before the
// fixture's toolkit.
class Win32WindowNamesTest : protected WithAnnotationsKept,
                             public Win32WindowTest,
                             public ::testing::WithParamInterface<const char*> {};

TEST_P(Win32WindowNamesTest, AScreenReadersFirstRequestBringsEveryName) {
  const std::map<std::string, std::string> names = {
      {"Text1", "表示名"}, {"Dir1", "出力先フォルダー"}, {"Frame1", "リンクの編集"}, {"Command3", "追加"}};
  for (const auto& [control, name] : names) controls_.Find(control)->SetAccessibleName(name);
  // Setting names must not reach the service before someone asks for an object.
  EXPECT_TRUE(kept.names.empty());

  // An empty parameter stands for the window itself, which has no control name.
  const std::string first = GetParam();
  SendMessageW(first.empty() ? window_.Handle() : HandleOf(first), WM_GETOBJECT, 0,
               static_cast<LPARAM>(OBJID_CLIENT));
  std::map<std::string, std::string> given;
  // Handles are turned back into control names for the comparison. A name given to the window
  // itself or to an unnamed control would show up as an extra entry and fail it.
  for (const auto& [hwnd, name] : kept.names) given[window_.NameOf(hwnd)] = name;
  EXPECT_EQ(given, names);

  // A name given later goes at once.
  controls_.Find("Command4")->SetAccessibleName("削除");
  // No further WM_GETOBJECT is sent, so the name must have gone with the call above. If it had
  // not, the lookup would add an empty string and the comparison would fail.
  EXPECT_EQ(kept.names[HandleOf("Command4")], "削除");
}

INSTANTIATE_TEST_SUITE_P(FirstAsked, Win32WindowNamesTest,
                         ::testing::Values("", "Text1", "Frame1", "Command3"));

TEST_F(Win32WindowTest, NamesOnlyItsOwnControls) {
  EXPECT_EQ(window_.NameOf(HandleOf("Dir1")), "Dir1");
  // The window's own handle gives an empty name, and Of does not climb from a control to its
  // parent: it gives null for Text1.
  EXPECT_EQ(window_.NameOf(window_.Handle()), "");
  EXPECT_EQ(win32::Window::Of(window_.Handle()), &window_);
  EXPECT_EQ(win32::Window::Of(HandleOf("Text1")), nullptr);
}

}  // namespace
}  // namespace voskel::test

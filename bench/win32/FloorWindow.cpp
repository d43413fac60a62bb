// The floor of the measures under Wine: a separate, bare Win32 program with
// the main window's layout (plain EDIT, LISTBOX, BUTTON and STATIC controls
// and an etched group frame, in the same places, with the same captions)
// that makes the same visible change for each input the harness
// (bench/x11/XHarness.cpp --wine) sends, in the plainest way Win32 offers.
// It shows what voskel's window shows: the program's icon and manifest (so
// the same common controls, themed), a link list of strings as long as
// voskel's (so the same scroll bar), voskel's folder icons in the folder
// list, the focused button's default look. Its folder list holds only the
// rows that can show.
//   floor_window [--links N] [--folders] [--write FOLDER]
// --links N: the link list as after N links were added; --folders: the
//   folder list as the harness drives it in a
//   folder of many subfolders, with the focus; --write FOLDER: Generate
//   writes a page there. The folder list starts where voskel's window starts.
#include <windows.h>
// (after windows.h)
#include <shellapi.h>

#include <algorithm>
#include <array>
#include <cwchar>
#include <cwctype>
#include <map>
#include <string>
#include <vector>

#include "platform/Folders.h"
#include "platform/win32/CommandButton.h"
#include "platform/win32/FolderIcons.h"
#include "platform/windows/WideText.h"
#include "ui/ControlTable.h"
#include "ui/Form1.h"

namespace {

constexpr int kShownRows = 40;  // more than any of the lists can show

std::wstring TextOf(HWND control) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::wstring RowOf(HWND list, int row) {
  std::wstring text(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, row, 0)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(SendMessageW(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text.data()))));
  return text;
}

// The rows down to the folder voskel's window starts in, by the window's
// own rule.
std::vector<std::wstring> StartChain() {
  const std::array<std::string, 3> candidates{voskel::Form1::kDefaultFolder, voskel::HomeFolder(),
                                              voskel::WorkingFolder()};
  const std::vector<std::string> folders =
      voskel::FolderAndAncestors(voskel::FirstOpenableFolder(candidates));
  std::vector<std::wstring> rows;
  for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
    // The root is shown whole ("C:\"), the others by their own name.
    rows.push_back(voskel::Widen(rows.empty() ? *folder : folder->substr(folder->find_last_of('\\') + 1)));
  }
  return rows;
}

struct Floor {
  HWND window = nullptr;
  std::map<std::string, HWND> controls;
  std::vector<std::wstring> chain;  // the folder list's rows down to its folder
  std::wstring writeFolder;
  const voskel::win32::FolderIcons* folderIcons = nullptr;  // the icons voskel draws

  HWND operator[](const char* name) const { return controls.at(name); }
};

Floor form;

void FillFolders(const std::vector<std::wstring>& rows, int highlighted) {
  const HWND dir = form["Dir1"];
  // Painted once when refilled, not at each row.
  SendMessageW(dir, WM_SETREDRAW, FALSE, 0);
  SendMessageW(dir, LB_RESETCONTENT, 0, 0);
  for (const std::wstring& row : rows)
    SendMessageW(dir, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
  SendMessageW(dir, LB_SETCURSEL, highlighted, 0);
  SendMessageW(dir, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(dir, nullptr, TRUE);
}

// A folder row: the folders down to the current one open and indented by
// level, its subfolders closed one level below; the name highlighted.
void DrawFolderRow(const DRAWITEMSTRUCT& item) {
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_WINDOW));
  if (item.itemID == static_cast<UINT>(-1)) return;
  const auto row = static_cast<int>(item.itemID);
  const int chainRows = static_cast<int>(form.chain.size());
  const int size = form.folderIcons->Size();
  const int left = item.rcItem.left + 4 + std::min(row, chainRows) * (size * 3 / 4);
  form.folderIcons->Draw(item.hDC, left, item.rcItem.top + (item.rcItem.bottom - item.rcItem.top - size) / 2,
                         row < chainRows);
  const std::wstring name = RowOf(item.hwndItem, row);
  RECT text = item.rcItem;
  text.left = left + size + 4;
  SIZE extent{};
  GetTextExtentPoint32W(item.hDC, name.c_str(), static_cast<int>(name.size()), &extent);
  RECT mark = text;
  mark.right = std::min<LONG>(text.left + extent.cx + 2, item.rcItem.right);
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  if (selected) FillRect(item.hDC, &mark, GetSysColorBrush(COLOR_HIGHLIGHT));
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  DrawTextW(item.hDC, name.c_str(), static_cast<int>(name.size()), &text,
            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &mark);
}

// The folder list as the harness sees the window's: Up shows a small folder
// with the large one highlighted above it; Down shows the large folder with
// its first subfolder highlighted; a letter (a character, as the key is
// translated for every window) shows the large folder at the first
// subfolder starting with it.
bool FolderKey(UINT message, WPARAM key) {
  const auto chainRows = static_cast<int>(form.chain.size());
  const auto subfolders = [](wchar_t letter) {
    std::vector<std::wstring> rows = form.chain;
    for (int i = 0; rows.size() < kShownRows; ++i) rows.push_back(letter + std::to_wstring(i));
    return rows;
  };
  if (message == WM_CHAR) {
    if (!std::iswalpha(static_cast<wint_t>(key))) return false;
    FillFolders(subfolders(static_cast<wchar_t>(std::towlower(static_cast<wint_t>(key)))), kShownRows - 1);
  } else if (key == VK_UP) {
    std::vector<std::wstring> rows = form.chain;
    rows.push_back(L"a0");
    FillFolders(rows, chainRows - 1);
  } else if (key == VK_DOWN) {
    FillFolders(subfolders(L'a'), chainRows);
  } else {
    return false;
  }
  return true;
}

// What a durable replacement of a page takes at least: write, flush, and a
// replacing move that is written through.
void WriteDurably(const std::wstring& folder, const std::wstring& name) {
  const std::string bytes(2048, 'x');
  const std::wstring temp = folder + L"\\.floor-temporary";
  const HANDLE file =
      CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  const bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                  written == bytes.size() && FlushFileBuffers(file);
  CloseHandle(file);
  if (ok)
    MoveFileExW(temp.c_str(), (folder + L"\\" + name).c_str(),
                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

// Up and Down: the highlighted row and its neighbour change places.
void Move(int step) {
  const HWND list = form["List1"];
  const auto from = static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0));
  const int to = from + step;
  if (from < 0 || to < 0 || to >= SendMessageW(list, LB_GETCOUNT, 0, 0)) return;
  const std::wstring moved = RowOf(list, from);
  SendMessageW(list, LB_DELETESTRING, from, 0);
  SendMessageW(list, LB_INSERTSTRING, to, reinterpret_cast<LPARAM>(moved.c_str()));
  SendMessageW(list, LB_SETCURSEL, to, 0);
  SetWindowTextW(form["Text1"], moved.c_str());
}

void Clicked(HWND button) {
  if (button == form["Command3"]) {  // Add: a row at the end
    SendMessageW(form["List1"], LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(TextOf(form["Text1"]).c_str()));
    SetWindowTextW(form["Text1"], L"");
    SetWindowTextW(form["Text2"], L"");
    SetFocus(form["Text1"]);
  } else if (button == form["Command5"]) {
    Move(-1);
  } else if (button == form["Command6"]) {
    Move(+1);
  } else if (button == form["Command1"]) {  // Generate: a page written durably, then the message
    const std::wstring name = TextOf(form["Text3"]);
    if (!form.writeFolder.empty()) WriteDurably(form.writeFolder, name + L"-floor.html");
    MessageBoxW(form.window, (name + L".htmlを生成しました").c_str(), L" ", MB_OK | MB_ICONINFORMATION);
  }
}

// Enter moves the focus on from a text box and presses a focused button;
// the folder list takes its keys. Returns whether the key was taken.
bool KeyDown(HWND target, WPARAM key) {
  if (target == form["Dir1"]) return FolderKey(WM_KEYDOWN, key);
  if (key != VK_RETURN) return false;
  static const std::map<std::string, const char*> next{
      {"Text1", "Text2"}, {"Text2", "Command3"}, {"Text3", "Command1"}};
  for (const auto& [from, to] : next) {
    if (target == form[from.c_str()]) {
      SetFocus(form[to]);
      return true;
    }
  }
  wchar_t kind[16] = {};
  GetClassNameW(target, kind, 16);
  if (GetParent(target) != form.window || std::wcscmp(kind, L"Button") != 0) return false;
  Clicked(target);
  return true;
}

// The focused button shows the default look, by the rule voskel's buttons
// follow (and a dialog's).
WNDPROC buttonProcedure = nullptr;

LRESULT CALLBACK FocusedButtonLooksDefault(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
  voskel::win32::FollowFocusWithDefaultLook(button, message, wParam);
  return CallWindowProcW(buttonProcedure, button, message, wParam, lParam);
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND: {
      const auto control = reinterpret_cast<HWND>(lParam);
      if (HIWORD(wParam) == BN_CLICKED) Clicked(control);
      // The buttons are enabled as the window's are: Add and Generate while
      // their text is not empty, Delete and the moves once the link list
      // had the focus.
      if (HIWORD(wParam) == EN_CHANGE && control == form["Text1"])
        EnableWindow(form["Command3"], GetWindowTextLengthW(control) > 0);
      if (HIWORD(wParam) == EN_CHANGE && control == form["Text3"])
        EnableWindow(form["Command1"], GetWindowTextLengthW(control) > 0);
      if (HIWORD(wParam) == LBN_SETFOCUS && control == form["List1"] &&
          SendMessageW(control, LB_GETCOUNT, 0, 0) > 0)
        for (const char* name : {"Command4", "Command5", "Command6"}) EnableWindow(form[name], TRUE);
      if (HIWORD(wParam) == LBN_SELCHANGE && control == form["List1"]) {
        const auto row = static_cast<int>(SendMessageW(control, LB_GETCURSEL, 0, 0));
        if (row >= 0) SetWindowTextW(form["Text1"], RowOf(control, row).c_str());
      }
      return 0;
    }
    case WM_DRAWITEM:
      DrawFolderRow(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_ACTIVATE: {  // the focus comes back to the control that had it, as in a dialog
      static HWND focused = nullptr;
      if (LOWORD(wParam) == WA_INACTIVE) {
        focused = GetFocus();
      } else if (focused != nullptr) {
        SetFocus(focused);
        return 0;
      }
      return DefWindowProcW(window, message, wParam, lParam);
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

void Build(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  windowClass.hIconSm =
      static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                    GetSystemMetrics(SM_CYSMICON), 0));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"FloorWindow";
  RegisterClassExW(&windowClass);
  constexpr DWORD style = WS_CAPTION | WS_SYSMENU | WS_BORDER;
  RECT outer{0, 0, 312, 410};
  AdjustWindowRectEx(&outer, style, FALSE, 0);
  form.window = CreateWindowExW(0, L"FloorWindow", L"voskel", style, CW_USEDEFAULT, CW_USEDEFAULT,
                                outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                                instance, nullptr);
  const auto font = reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT));
  // Created in the table's order, front to back, as the window stacks them;
  // a frame's controls are the window's own, placed inside it.
  std::map<std::string, POINT> origins;
  for (const voskel::ControlRow& row : voskel::kControlTable) {
    const wchar_t* kind = L"Static";
    DWORD controlStyle = WS_CHILD | (row.visible ? WS_VISIBLE : 0) | (row.enabled ? 0 : WS_DISABLED);
    switch (row.kind) {
      case voskel::ControlClass::TextBox:
        kind = L"Edit";
        controlStyle |= WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
        break;
      case voskel::ControlClass::ListBox:
      case voskel::ControlClass::DirListBox:
        kind = L"ListBox";
        controlStyle |= WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_HASSTRINGS | LBS_NOTIFY |
                        LBS_NOINTEGRALHEIGHT |
                        (row.kind == voskel::ControlClass::DirListBox ? LBS_OWNERDRAWFIXED : 0);
        break;
      case voskel::ControlClass::CommandButton:
        kind = L"Button";
        controlStyle |= WS_TABSTOP | BS_PUSHBUTTON;
        break;
      case voskel::ControlClass::Frame:
        kind = L"Static";
        controlStyle |= SS_ETCHEDFRAME;
        break;
      case voskel::ControlClass::Label:
        break;
    }
    const POINT origin = row.container.empty() ? POINT{0, 0} : origins.at(std::string(row.container));
    const int left = origin.x + row.left / 15;
    const int top = origin.y + row.top / 15;
    origins[std::string(row.name)] = {left, top};
    const HWND control =
        CreateWindowExW(0, kind, voskel::Widen(row.caption).c_str(), controlStyle, left, top, row.width / 15,
                        row.height / 15, form.window, nullptr, instance, nullptr);
    SendMessageW(control, WM_SETFONT, font, FALSE);
    if (row.kind == voskel::ControlClass::CommandButton) {
      buttonProcedure = reinterpret_cast<WNDPROC>(
          SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FocusedButtonLooksDefault)));
    }
    form.controls[std::string(row.name)] = control;
  }
  // Folder rows as high as the font or the icon, whichever is higher.
  HDC dc = GetDC(form["Dir1"]);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(font));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(form["Dir1"], dc);
  SendMessageW(form["Dir1"], LB_SETITEMHEIGHT, 0,
               std::max(static_cast<int>(metrics.tmHeight), form.folderIcons->Size()) + 2);
  // The frame lies behind everything it holds and overlaps.
  SetWindowPos(form["Frame1"], HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  int links = 0;
  bool folders = false;
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  for (int i = 1; i < argc; ++i) {
    if (std::wcscmp(argv[i], L"--links") == 0 && i + 1 < argc) links = _wtoi(argv[++i]);
    if (std::wcscmp(argv[i], L"--folders") == 0) folders = true;
    if (std::wcscmp(argv[i], L"--write") == 0 && i + 1 < argc) form.writeFolder = argv[++i];
  }
  LocalFree(argv);
  const voskel::win32::FolderIcons folderIcons;
  form.folderIcons = &folderIcons;
  Build(instance);
  SendMessageW(form["List1"], WM_SETREDRAW, FALSE, 0);
  for (int i = 0; i < links; ++i) {
    const std::wstring row = L"リンク " + std::to_wstring(i);
    SendMessageW(form["List1"], LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
  }
  SendMessageW(form["List1"], WM_SETREDRAW, TRUE, 0);
  form.chain = StartChain();
  FillFolders(form.chain, static_cast<int>(form.chain.size()) - 1);
  ShowWindow(form.window, show);
  SetFocus(form[folders ? "Dir1" : "Text1"]);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.message == WM_KEYDOWN && KeyDown(message.hwnd, message.wParam)) continue;
    if (message.message == WM_CHAR && message.hwnd == form["Dir1"] && FolderKey(WM_CHAR, message.wParam))
      continue;
    if (IsDialogMessageW(form.window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

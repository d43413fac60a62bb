#include "platform/win32/Toolkit.h"

#include <commctrl.h>
#include <shellapi.h>

#include <stdexcept>
#include <utility>

#include "platform/win32/Window.h"
#include "platform/windows/WideText.h"

namespace voskel::win32 {

namespace {
constexpr UINT kRunLater = WM_APP + 1;
}  // namespace

void Win32MessageBox::Show(const std::string& text, MessageStyle style,
                           const std::optional<std::string>& title) {
  const std::wstring caption = Widen(title ? *title : std::string(kApplicationTitle));
  const UINT type = MB_OK | (style == MessageStyle::Information ? MB_ICONINFORMATION : 0);
  // Owned by the active window, so that it opens over it and blocks it;
  // with none (a failure at start-up) it blocks the program's windows.
  HWND owner = GetActiveWindow();
  MessageBoxW(owner, Widen(text).c_str(), caption.c_str(), type | (owner == nullptr ? MB_TASKMODAL : 0));
}

void Win32ProgramEnd::End(int status) { PostQuitMessage(status); }

Toolkit::Toolkit() : names_(com_) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
}

Toolkit::~Toolkit() {
  if (later_ != nullptr) DestroyWindow(later_);
}

std::unique_ptr<voskel::Window> Toolkit::NewWindow() { return std::make_unique<Window>(); }

// The message window is made when first needed: most starts have nothing
// to do later, and a window costs a start several trips to the system.
void Toolkit::Later(std::function<void()> task) {
  if (later_ == nullptr) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = LaterProcedure;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"voskel.Later";
    RegisterClassExW(&wc);
    later_ = CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance,
                             nullptr);
    if (later_ == nullptr) throw std::runtime_error("the toolkit's message window cannot be created");
    SetWindowLongPtrW(later_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  tasks_.push_back(std::move(task));
  PostMessageW(later_, kRunLater, 0, 0);
}

LRESULT CALLBACK Toolkit::LaterProcedure(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
  auto* toolkit = reinterpret_cast<Toolkit*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (message != kRunLater || toolkit == nullptr || toolkit->tasks_.empty()) {
    return DefWindowProcW(hwnd, message, w, l);
  }
  const std::function<void()> task = std::move(toolkit->tasks_.front());
  toolkit->tasks_.pop_front();
  if (task) task();
  return 0;
}

bool Toolkit::OpenDocument(const std::string& path) {
  com_.Start();  // the shell may hand the page to an extension
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteW(nullptr, L"open", Widen(path).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  return result > 32;
}

int Toolkit::Run() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) Handle(message);
  return message.message == WM_QUIT ? static_cast<int>(message.wParam) : 1;
}

void Toolkit::Handle(MSG& message) {
  if (Window* window = Window::Of(GetAncestor(message.hwnd, GA_ROOT));
      window != nullptr && window->Key(message)) {
    return;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

}  // namespace voskel::win32

#include "platform/win32/Window.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/ListBox.h"
#include "platform/win32/AccessibleName.h"
#include "platform/win32/CommandButton.h"
#include "platform/win32/Dpi.h"
#include "platform/win32/FolderList.h"
#include "platform/win32/Frame.h"
#include "platform/win32/KeyDown.h"
#include "platform/win32/Label.h"
#include "platform/win32/ListBox.h"
#include "platform/win32/TextBox.h"
#include "platform/windows/WideText.h"

namespace voskel::win32 {

namespace {

// A fixed single border: no sizing frame, no minimize or maximize box.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_BORDER;
constexpr DWORD kExStyle = 0;
constexpr int kFirstControlId = 100;

// A new control of the row's class, made as the row has it: its caption,
// shown or hidden, enabled or not (styles at creation, where changing them
// after would cost a start several trips to the system per control), and
// its input-method mode.
std::unique_ptr<Control> NewControl(const ControlRow& row, HWND parent, int id, RECT place, HFONT font) {
  const DWORD state = (row.visible ? WS_VISIBLE : 0) | (row.enabled ? 0 : WS_DISABLED);
  const std::string caption(row.caption);
  switch (row.kind) {
    case ControlClass::TextBox: {
      auto box = std::make_unique<TextBox>(parent, id, place, font, state);
      box->SetImeMode(row.imeMode);
      return box;
    }
    case ControlClass::ListBox:
      return std::make_unique<ListBox>(parent, id, place, font, state);
    case ControlClass::DirListBox:
      return std::make_unique<FolderList>(parent, id, place, font, state);
    case ControlClass::CommandButton:
      return std::make_unique<CommandButton>(parent, id, place, font, caption, state);
    case ControlClass::Frame:
      return std::make_unique<Frame>(parent, id, place, font, state);
    case ControlClass::Label:
      return std::make_unique<Label>(parent, id, place, font, caption, state);
  }
  throw std::logic_error("a control of an unknown class");
}

HWND HandleOf(Control& control) { return dynamic_cast<NativeControl&>(control).Handle(); }

// Where a frame of this size stands centred on the work area of a monitor.
// A frame larger than the work area keeps its title bar on it.
POINT CentredOrigin(HMONITOR monitor, int width, int height) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoW(monitor, &info);
  const RECT& area = info.rcWork;
  return {std::max(area.left, area.left + (area.right - area.left - width) / 2),
          std::max(area.top, area.top + (area.bottom - area.top - height) / 2)};
}

}  // namespace

ATOM Window::Class() {
  static const ATOM atom = [] {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Window::Procedure;
    wc.hInstance = GetModuleHandleW(nullptr);
    // The program's icon (resource 1), where the program has one.
    wc.hIcon = LoadIconW(wc.hInstance, MAKEINTRESOURCEW(1));
    wc.hIconSm =
        static_cast<HICON>(LoadImageW(wc.hInstance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                      GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = L"voskel.Window";
    return RegisterClassExW(&wc);
  }();
  return atom;
}

// The window itself is made when it is first needed (its first control,
// or to be shown), with the caption and size given by then: under Wine, a
// window sized and titled after it is made costs its start some thirty-five
// trips to the server.
Window::Window() : hwnd_(nullptr), dpi_(DpiOf(nullptr)), font_(NewUiFont(dpi_)) {}

Window::~Window() {
  // The window's last messages find no object, and the controls' handles
  // go with the window.
  if (hwnd_ != nullptr) {
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
  controls_.clear();
  DeleteObject(font_);
}

HWND Window::Made() {
  if (hwnd_ != nullptr) return hwnd_;
  const bool sized = clientWidth_ > 0 && clientHeight_ > 0;
  SIZE frame{CW_USEDEFAULT, CW_USEDEFAULT};
  POINT at{CW_USEDEFAULT, CW_USEDEFAULT};
  if (sized) {
    frame = FrameSize();
    at = CentredOrigin(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), frame.cx, frame.cy);
  }
  // Procedure keeps the handle and the object from WM_NCCREATE on.
  hwnd_ = CreateWindowExW(kExStyle, MAKEINTATOM(Class()), caption_.c_str(), kStyle, at.x, at.y, frame.cx,
                          frame.cy, nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (hwnd_ == nullptr) throw std::runtime_error("the window cannot be created");
  // Made on a monitor of another DPI than the system's, it is laid out for
  // that one.
  if (const UINT dpi = DpiOf(hwnd_); dpi != dpi_) {
    Layout(dpi);
  } else if (sized) {
    FitClientArea(frame);
  }
  return hwnd_;
}

Window* Window::Of(HWND hwnd) {
  if (hwnd == nullptr || GetClassLongPtrW(hwnd, GCW_ATOM) != Class()) return nullptr;
  return reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

std::string Window::NameOf(HWND control) const {
  const auto found = std::ranges::find(controls_, control, &Placed::hwnd);
  return found == controls_.end() ? "" : found->name;
}

// Found in the window's own table: a property of the handle would cost a
// trip to Wine's server to set, and one to read for every WM_DRAWITEM (one
// for each row drawn).
NativeControl* Window::ControlOf(HWND control) const {
  const auto found = std::ranges::find(controls_, control, &Placed::hwnd);
  return found == controls_.end() ? nullptr : dynamic_cast<NativeControl*>(found->control.get());
}

void Window::SetCaption(const std::string& caption) {
  caption_ = Widen(caption);
  if (hwnd_ != nullptr) SetWindowTextW(hwnd_, caption_.c_str());
}

void Window::SetClientSize(int widthTwips, int heightTwips) {
  clientWidth_ = widthTwips;
  clientHeight_ = heightTwips;
  if (hwnd_ == nullptr) return;  // made at this size
  const SIZE frame = FrameSize();
  Place(frame.cx, frame.cy);
  FitClientArea(frame);
}

SIZE Window::FrameSize() const {
  return FrameSizeFor(Pixels(clientWidth_, dpi_), Pixels(clientHeight_, dpi_), kStyle, kExStyle, dpi_);
}

// A window not shown yet is centred as it is sized, so that showing it
// moves nothing.
void Window::Place(int frameWidth, int frameHeight) {
  const bool shown = IsWindowVisible(hwnd_) != FALSE;
  const POINT at =
      shown ? POINT{0, 0}
            : CentredOrigin(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTOPRIMARY), frameWidth, frameHeight);
  SetWindowPos(hwnd_, nullptr, at.x, at.y, frameWidth, frameHeight,
               (shown ? SWP_NOMOVE : 0) | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Where the frame Windows draws is not the one calculated (its DPI has not
// followed yet), the difference is made up once.
void Window::FitClientArea(SIZE frame) {
  const int width = Pixels(clientWidth_, dpi_);
  const int height = Pixels(clientHeight_, dpi_);
  RECT client;
  GetClientRect(hwnd_, &client);
  if (client.right != width || client.bottom != height) {
    Place(frame.cx + width - client.right, frame.cy + height - client.bottom);
  }
}

RECT Window::PixelsOf(const Placed& placed) const {
  return {Pixels(placed.left, dpi_), Pixels(placed.top, dpi_), Pixels(placed.left + placed.width, dpi_),
          Pixels(placed.top + placed.height, dpi_)};
}

Control& Window::Create(const ControlRow& row) {
  Placed placed{std::string(row.name),
                nullptr,
                nullptr,
                row.left,
                row.top,
                row.width,
                row.height,
                std::string(row.container),
                row.kind != ControlClass::Label && row.kind != ControlClass::Frame};
  if (!row.container.empty()) {
    const auto frame = std::ranges::find(controls_, row.container, &Placed::name);
    if (frame == controls_.end()) throw std::logic_error("a control's container comes later in the table");
    placed.left += frame->left;
    placed.top += frame->top;
  }
  const int id = kFirstControlId + static_cast<int>(controls_.size());
  placed.control = NewControl(row, Made(), id, PixelsOf(placed), font_);
  placed.hwnd = HandleOf(*placed.control);
  stack_.push_back(placed.hwnd);
  controls_.push_back(std::move(placed));
  return *controls_.back().control;
}

const Window::Placed* Window::Find(const Control& control) const {
  const auto found =
      std::ranges::find_if(controls_, [&](const Placed& p) { return p.control.get() == &control; });
  return found == controls_.end() ? nullptr : &*found;
}

void Window::SetDrawingOrder(std::span<Control* const> frontToBack) {
  if (frontToBack.empty()) return;
  const Placed* first = Find(*frontToBack.front());
  if (first == nullptr) return;
  // The order asked for: the controls of this container as given, those of
  // the others as they stand; a frame's controls directly in front of the
  // frame.
  const std::string& container = first->container;
  std::vector<HWND> wanted;
  std::function<void(const std::string&)> add = [&](const std::string& of) {
    std::vector<const Placed*> inside;
    if (of == container) {
      for (Control* control : frontToBack) inside.push_back(Find(*control));
    } else {
      for (const HWND hwnd : stack_) {
        const auto placed = std::ranges::find(controls_, hwnd, &Placed::hwnd);
        if (placed != controls_.end() && placed->container == of) inside.push_back(&*placed);
      }
    }
    for (const Placed* placed : inside) {
      if (placed == nullptr) continue;
      add(placed->name);
      wanted.push_back(placed->hwnd);
    }
  };
  add(std::string());
  Restack(wanted);
}

// Each move costs Wine's server several trips, so the controls that already
// stand in the order wanted (the longest such run, not necessarily
// adjacent) stay, and only the others move, each directly behind the one
// it follows. SetWindowPos puts a window directly behind the one it is
// given (HWND_TOP: in front of all); stack_ follows it.
void Window::Restack(const std::vector<HWND>& wanted) {
  const std::size_t count = wanted.size();
  std::vector<std::ptrdiff_t> at(count);
  for (std::size_t i = 0; i < count; ++i) at[i] = std::ranges::find(stack_, wanted[i]) - stack_.begin();
  // The longest run of increasing places, by its length ending at each
  // control and the control before it there.
  std::vector<std::size_t> length(count, 1);
  std::vector<std::ptrdiff_t> previous(count, -1);
  std::size_t last = 0;
  for (std::size_t i = 0; i < count; ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (at[j] < at[i] && length[j] + 1 > length[i]) {
        length[i] = length[j] + 1;
        previous[i] = static_cast<std::ptrdiff_t>(j);
      }
    }
    if (length[i] > length[last]) last = i;
  }
  std::vector<bool> stays(count, false);
  for (auto i = count == 0 ? -1 : static_cast<std::ptrdiff_t>(last); i >= 0;
       i = previous[static_cast<std::size_t>(i)]) {
    stays[static_cast<std::size_t>(i)] = true;
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (stays[i]) continue;
    const HWND before = i == 0 ? HWND_TOP : wanted[i - 1];
    SetWindowPos(wanted[i], before, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    std::erase(stack_, wanted[i]);
    stack_.insert(before == HWND_TOP ? stack_.begin() : std::ranges::find(stack_, before) + 1, wanted[i]);
  }
}

void Window::SetTabOrder(std::span<Control* const> order) {
  tabOrder_.clear();
  for (Control* control : order) tabOrder_.push_back(HandleOf(*control));
}

void Window::ShowCentred() {
  Made();
  RECT frame;
  GetWindowRect(hwnd_, &frame);
  const POINT at = CentredOrigin(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTOPRIMARY), frame.right - frame.left,
                                 frame.bottom - frame.top);
  if (at.x != frame.left || at.y != frame.top) {
    SetWindowPos(hwnd_, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  ShowWindow(hwnd_, SW_SHOW);
  SetForegroundWindow(hwnd_);
  UpdateWindow(hwnd_);
}

void Window::Close() {
  if (hwnd_ != nullptr) DestroyWindow(hwnd_);
}

void Window::OnClose(std::function<void()> handler) { onClose_ = std::move(handler); }

void Window::OnDropFiles(std::function<void(const std::vector<std::string>& paths)> handler) {
  onDropFiles_ = std::move(handler);
  DragAcceptFiles(Made(), onDropFiles_ ? TRUE : FALSE);
}

bool Window::Key(const MSG& message) {
  if (message.message != WM_KEYDOWN || (message.hwnd != hwnd_ && !IsChild(hwnd_, message.hwnd))) return false;
  if (MovesFocus(message.wParam)) {
    // Whoever moves by the keyboard sees where the focus is, as the dialog
    // manager shows it once Tab is pressed.
    SendMessageW(hwnd_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    MoveFocus(GetKeyState(VK_SHIFT) >= 0);
    return true;
  }
  if (message.wParam == VK_RETURN) {
    const HWND focus = GetFocus();
    const auto found = std::ranges::find(controls_, focus, &Placed::hwnd);
    if (found != controls_.end() && dynamic_cast<CommandButton*>(found->control.get()) != nullptr) {
      // As a dialog presses its focused button.
      if (IsWindowEnabled(focus)) {
        SendMessageW(hwnd_, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(focus), BN_CLICKED),
                     reinterpret_cast<LPARAM>(focus));
      }
      return true;
    }
  }
  return false;
}

void Window::MoveFocus(bool forward) {
  const int count = static_cast<int>(tabOrder_.size());
  if (count == 0) return;
  const auto at = std::ranges::find(tabOrder_, GetFocus());
  int index = at == tabOrder_.end() ? (forward ? -1 : count) : static_cast<int>(at - tabOrder_.begin());
  for (int step = 0; step < count; ++step) {
    index = (index + (forward ? 1 : count - 1)) % count;
    const HWND candidate = tabOrder_[static_cast<std::size_t>(index)];
    const auto placed = std::ranges::find(controls_, candidate, &Placed::hwnd);
    if (placed == controls_.end() || !placed->takesFocus || !IsWindowVisible(candidate) ||
        !IsWindowEnabled(candidate)) {
      continue;
    }
    ::SetFocus(candidate);
    // Tabbing into a text box selects its text, as in a dialog.
    if (dynamic_cast<TextBox*>(placed->control.get()) != nullptr) SendMessageW(candidate, EM_SETSEL, 0, -1);
    return;
  }
}

void Window::Layout(UINT dpi) {
  dpi_ = dpi;
  HFONT old = font_;
  font_ = NewUiFont(dpi_);
  for (const Placed& placed : controls_) {
    const RECT place = PixelsOf(placed);
    SetWindowPos(placed.hwnd, nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(placed.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
  }
  DeleteObject(old);
  SetClientSize(clientWidth_, clientHeight_);
}

void Window::DropFiles(HDROP drop) {
  std::vector<std::string> paths;
  const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    std::wstring path(DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
    path.resize(DragQueryFileW(drop, i, path.data(), static_cast<UINT>(path.size())));
    paths.push_back(Narrow(path));
  }
  DragFinish(drop);
  if (onDropFiles_ && !paths.empty()) onDropFiles_(paths);
}

LRESULT CALLBACK Window::Procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    auto* window = static_cast<Window*>(reinterpret_cast<const CREATESTRUCTW*>(l)->lpCreateParams);
    window->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
  }
  if (Window* window = Of(hwnd)) return window->Receive(message, w, l);
  return DefWindowProcW(hwnd, message, w, l);
}

LRESULT Window::Receive(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_COMMAND:
      if (l != 0) {
        if (NativeControl* control = ControlOf(reinterpret_cast<HWND>(l))) control->Command(HIWORD(w));
        return 0;
      }
      break;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(l);
      if (NativeControl* control = ControlOf(item->hwndItem)) control->Draw(*item);
      return TRUE;
    }
    case WM_MEASUREITEM: {
      // Rows as high as the window's font, with a little air (the folder
      // list sets its own).
      auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(l);
      HDC dc = GetDC(hwnd_);
      HGDIOBJ previous = SelectObject(dc, font_);
      TEXTMETRICW metrics{};
      GetTextMetricsW(dc, &metrics);
      SelectObject(dc, previous);
      ReleaseDC(hwnd_, dc);
      item->itemHeight = static_cast<UINT>(metrics.tmHeight + MulDiv(2, static_cast<int>(dpi_), 96));
      return TRUE;
    }
    case WM_ACTIVATE:
      // Windows gives the focus to the window itself when it is activated;
      // the control that had it gets it back, as in a dialog.
      if (LOWORD(w) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus != nullptr && IsChild(hwnd_, focus)) lastFocus_ = focus;
      } else if (lastFocus_ != nullptr && IsWindow(lastFocus_) && IsWindowEnabled(lastFocus_)) {
        ::SetFocus(lastFocus_);
        return 0;
      }
      break;
    case WM_CLOSE:
      // The close box, the system menu's Close, Alt+F4.
      if (onClose_) onClose_();
      DestroyWindow(hwnd_);
      return 0;
    case WM_DESTROY:
      // As the program's only window, its end is the program's.
      PostQuitMessage(0);
      return 0;
    case WM_GETOBJECT:
      NamesAsked();
      break;
    case WM_DROPFILES:
      DropFiles(reinterpret_cast<HDROP>(w));
      return 0;
    case WM_DPICHANGED: {
      const RECT* suggested = reinterpret_cast<const RECT*>(l);
      Layout(HIWORD(w));
      SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    default:
      break;
  }
  return DefWindowProcW(hwnd_, message, w, l);
}

}  // namespace voskel::win32

#include "platform/qt/FolderList.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "platform/Failure.h"
#include "platform/qt/ListSetup.h"
#include "platform/qt/QtText.h"

namespace voskel {

namespace fs = std::filesystem;

namespace {

constexpr int kIndentPerLevel = 12;

Failure PathNotFound(const std::string& folder) {
  return Failure(FailureNumber::PathNotFound, "パスが見つかりません: " + folder);
}

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

// Draws each entry indented by its depth, with an open folder for the root,
// the folders down to the current one and the current one, and a closed
// folder for its subfolders. The entries themselves hold only the names, so
// a refill is one batch of plain strings.
class FolderDelegate final : public QStyledItemDelegate {
 public:
  // currentRow is the list's row of its current folder, read at each paint.
  FolderDelegate(QWidget* list, const int& currentRow)
      : QStyledItemDelegate(list),
        openIcon_(list->style()->standardIcon(QStyle::SP_DirOpenIcon)),
        closedIcon_(list->style()->standardIcon(QStyle::SP_DirClosedIcon)),
        currentRow_(currentRow) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.rwidth() += Indent(index.row());
    // One line of text beside a small icon, as compact as a folder list
    // usually is, so more of the tree fits in the box.
    size.setHeight(std::max(option.fontMetrics.height(), option.decorationSize.height()) + 2);
    return size;
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->icon = index.row() <= currentRow_ ? openIcon_ : closedIcon_;
    option->features |= QStyleOptionViewItem::HasDecoration;
    option->rect.setLeft(option->rect.left() + Indent(index.row()));
  }

 private:
  // Subfolders sit one level below the current folder.
  int Indent(int row) const { return std::min(row, currentRow_ + 1) * kIndentPerLevel; }

  QIcon openIcon_;
  QIcon closedIcon_;
  const int& currentRow_;
};

bool IsFolder(DIR* dir, const dirent& entry) {
  if (entry.d_type == DT_DIR) return true;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
  struct stat info {};
  return fstatat(dirfd(dir), entry.d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
}

// The key that orders names without regard to case. Most names are ASCII
// and need no trip through QString.
std::string CaseFoldedKey(const std::string& name) {
  std::string key = name;
  for (char& c : key) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      return FromQt(ToQt(name).toCaseFolded());
    }
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

// The names of the visible subfolders of folder, sorted without regard to
// case. Throws failure 76 when folder cannot be opened.
std::vector<std::string> ReadSubfolders(const fs::path& folder, const std::string& asGiven) {
  std::vector<std::string> names;
  {
    const DirHandle dir(opendir(folder.c_str()));
    if (!dir) throw PathNotFound(asGiven);
    while (const dirent* entry = readdir(dir.get())) {
      if (entry->d_name[0] == '.') continue;  // ".", ".." and hidden folders
      if (IsFolder(dir.get(), *entry)) names.emplace_back(entry->d_name);
    }
  }
  std::vector<std::string> keys;
  keys.reserve(names.size());
  for (const std::string& name : names) keys.push_back(CaseFoldedKey(name));
  std::vector<std::size_t> order(names.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const int byKey = keys[a].compare(keys[b]);
    return byKey != 0 ? byKey < 0 : names[a] < names[b];  // "Docs" and "docs": a fixed order
  });
  std::vector<std::string> sorted;
  sorted.reserve(names.size());
  for (const std::size_t i : order) sorted.push_back(std::move(names[i]));
  return sorted;
}

// Windows virtual-key codes, which the KeyDown handler receives.
std::int16_t VirtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
    return static_cast<std::int16_t>(key);  // Qt's codes are the upper-case ASCII ones
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<std::int16_t>(112 + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
      return 18;
    case Qt::Key_Pause:
      return 19;
    case Qt::Key_CapsLock:
      return 20;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    default:
      return 0;
  }
}

// 1 Shift, 2 Ctrl, 4 Alt. A modifier key counts as held while it goes down,
// which X11 does not report yet in the event itself.
std::int16_t ShiftStateOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers();
  std::int16_t state = 0;
  if (mods.testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Shift) state |= 1;
  if (mods.testFlag(Qt::ControlModifier) || event.key() == Qt::Key_Control) state |= 2;
  if (mods.testFlag(Qt::AltModifier) || event.key() == Qt::Key_Alt) state |= 4;
  return state;
}

}  // namespace

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
  SetUpSingleSelectionList(*this);
  setItemDelegate(new FolderDelegate(this, currentRow_));
  const int small = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
  setIconSize(QSize(small, small));
}

std::string FolderList::Path() const {
  return currentRow_ >= 0 ? paths_[static_cast<std::size_t>(currentRow_)] : std::string();
}

void FolderList::SetPath(const std::string& folder) {
  // Everything that can fail happens before the list is touched.
  std::error_code error;
  const fs::path current = folder.empty() ? fs::path() : fs::canonical(fs::path(folder), error);
  if (folder.empty() || error) throw PathNotFound(folder);
  std::vector<std::string> subfolders = ReadSubfolders(current, folder);

  // The open path from the root comes first, as full paths; the subfolders
  // keep their bare names (List() joins them to Path()), which spares
  // building thousands of strings on every refill.
  std::vector<std::string> rows{current.root_path().string()};
  QStringList shown{ToQt(rows.back())};
  for (const fs::path& part : current.relative_path()) {
    rows.push_back((fs::path(rows.back()) / part).string());
    shown.push_back(ToQt(part.string()));
  }
  const int currentRow = static_cast<int>(rows.size()) - 1;
  rows.reserve(rows.size() + subfolders.size());
  shown.reserve(static_cast<qsizetype>(rows.size() + subfolders.size()));
  for (std::string& name : subfolders) {
    shown.push_back(ToQt(name));
    rows.push_back(std::move(name));
  }

  {
    const QSignalBlocker blocker(this);
    clear();
    paths_ = std::move(rows);
    currentRow_ = currentRow;  // the delegate draws by it
    addItems(shown);
    setCurrentRow(currentRow_, QItemSelectionModel::ClearAndSelect);
  }
  scrollToItem(item(currentRow_));
}

std::int16_t FolderList::ListIndex() const { return NumberOf(currentRow()); }

void FolderList::SetListIndex(std::int16_t number) {
  const int row = RowOf(number);
  if (row < 0) throw InvalidPropertyValue();
  setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
  scrollToItem(item(row));
}

std::string FolderList::List(std::int16_t number) const {
  const int row = RowOf(number);
  if (row < 0) return std::string();
  const std::string& entry = paths_[static_cast<std::size_t>(row)];
  if (row <= currentRow_) return entry;
  const std::string& current = paths_[static_cast<std::size_t>(currentRow_)];
  return current.back() == '/' ? current + entry : current + '/' + entry;
}

std::int16_t FolderList::ListCount() const {
  return currentRow_ >= 0 ? static_cast<std::int16_t>(count() - currentRow_ - 1) : std::int16_t{0};
}

void FolderList::OnKeyDown(KeyDownHandler handler) { onKeyDown_ = std::move(handler); }

void FolderList::OnDblClick(std::function<void()> handler) { onDblClick_ = std::move(handler); }

void FolderList::keyPressEvent(QKeyEvent* event) {
  // Tab and Shift+Tab only move the focus; every other key goes to the
  // handler first, and then to the list as the handler left it.
  const bool movesFocus = (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
                          !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (!movesFocus && onKeyDown_) {
    std::int16_t KeyCode = VirtualKeyOf(*event);
    std::int16_t Shift = ShiftStateOf(*event);
    onKeyDown_(KeyCode, Shift);
  }
  QListWidget::keyPressEvent(event);
}

void FolderList::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (event->button() != Qt::LeftButton || !index.isValid()) {
    QListWidget::mouseDoubleClickEvent(event);
    return;
  }
  event->accept();
  setCurrentRow(index.row(), QItemSelectionModel::ClearAndSelect);
  if (onDblClick_) {
    onDblClick_();
    return;
  }
  try {
    SetPath(List(ListIndex()));
  } catch (const Failure&) {
    // With no handler there is nobody to report to; the list stays as it was.
  }
}

QItemSelectionModel::SelectionFlags FolderList::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* event) const {
  return KeepingTheSelection(QListWidget::selectionCommand(index, event));
}

std::int16_t FolderList::RowOf(std::int16_t number) const {
  const int row = number + currentRow_ + 1;
  return row >= 0 && row < count() ? static_cast<std::int16_t>(row) : std::int16_t{-1};
}

std::int16_t FolderList::NumberOf(int row) const { return static_cast<std::int16_t>(row - currentRow_ - 1); }

}  // namespace voskel

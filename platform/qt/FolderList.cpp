#include "platform/qt/FolderList.h"

#include <QAbstractListModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Failure.h"
#include "platform/FolderListing.h"
#include "platform/Folders.h"
#include "platform/qt/KeyCodes.h"
#include "platform/qt/ListSetup.h"
#include "platform/qt/QtText.h"

namespace voskel::qt {

namespace fs = std::filesystem;

namespace {

constexpr int kIndentPerLevel = 12;

Failure PathNotFound(const std::string& folder) {
  return Failure(FailureNumber::PathNotFound, "パスが見つかりません: " + folder);
}

// Draws each entry indented by its depth, with an open folder for the root,
// the folders down to the current one and the current one, and a closed
// folder for its subfolders.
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

// The case-insensitive sort key of a folder name that is not plain ASCII.
std::string CaseFolded(std::string_view name) { return FromQt(ToQt(std::string(name)).toCaseFolded()); }

}  // namespace

// The folder list's own entries as rows: the full paths from the root down
// to the current folder, then the subfolders' names, turned into QStrings
// only for the rows the view shows.
class FolderEntries final : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    if (parent.isValid()) return 0;
    return static_cast<int>(chain_.size() + (listing_ ? listing_->Count() : 0));
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::EditRole)) {
      return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    if (row == 0) return ToQt(chain_.front());
    if (row < chain_.size()) return ToQt(fs::path(chain_[row]).filename().string());
    return ToQt(std::string(listing_->Name(row - chain_.size())));
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
  }

  const std::vector<std::string>& Chain() const { return chain_; }
  const std::shared_ptr<const FolderListing>& Listing() const { return listing_; }

  void Reset(std::vector<std::string> chain, std::shared_ptr<const FolderListing> listing) {
    beginResetModel();
    chain_ = std::move(chain);
    listing_ = std::move(listing);
    endResetModel();
  }

 private:
  std::vector<std::string> chain_;
  std::shared_ptr<const FolderListing> listing_;
};

FolderList::FolderList(QWidget* parent) : ControlOf(parent), entries_(new FolderEntries(this)) {
  setModel(entries_);
  SetUpSingleSelectionList(*this);
  setItemDelegate(new FolderDelegate(this, currentRow_));
  const int small = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
  setIconSize(QSize(small, small));
}

std::string FolderList::Path() const {
  return currentRow_ >= 0 ? entries_->Chain()[static_cast<std::size_t>(currentRow_)] : std::string();
}

void FolderList::SetPath(const std::string& folder) {
  // Everything that can fail happens before the list is touched.
  // The path as the user took it: absolute and lexically normal, but
  // through symbolic links as named. The chain runs from the root down.
  std::vector<std::string> chain = folder.empty() ? std::vector<std::string>() : FolderAndAncestors(folder);
  if (chain.empty()) throw PathNotFound(folder);
  std::ranges::reverse(chain);
  const std::string path = chain.back();
  const std::shared_ptr<const FolderListing> shown = entries_->Listing();
  std::shared_ptr<const FolderListing> listing = FolderListing::Read(path, shown, CaseFolded);
  if (!listing) throw PathNotFound(folder);
  if (listing == shown && path == Path()) {  // the folder shown, as it was: nothing to refill
    Highlight(currentRow_);
    return;
  }
  const int currentRow = static_cast<int>(chain.size()) - 1;
  currentRow_ = currentRow;  // the delegate draws by it
  entries_->Reset(std::move(chain), std::move(listing));
  Highlight(currentRow_);
}

int FolderList::ListIndex() const { return NumberOf(currentIndex().row()); }

void FolderList::SetListIndex(int number) {
  const int row = RowOf(number);
  if (row < 0) throw InvalidPropertyValue();
  Highlight(row);
}

std::string FolderList::List(int number) const {
  const int row = RowOf(number);
  if (row < 0) return std::string();
  const std::vector<std::string>& chain = entries_->Chain();
  if (row <= currentRow_) return chain[static_cast<std::size_t>(row)];
  const std::string& current = chain[static_cast<std::size_t>(currentRow_)];
  const std::string_view name = entries_->Listing()->Name(static_cast<std::size_t>(row - currentRow_ - 1));
  std::string path = current;
  if (path.back() != '/') path += '/';
  path += name;
  return path;
}

int FolderList::ListCount() const { return currentRow_ >= 0 ? entries_->rowCount() - currentRow_ - 1 : 0; }

void FolderList::Highlight(int row) {
  const QModelIndex index = IndexOfRow(row);
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  scrollTo(index);
}

void FolderList::OnKeyDown(KeyDownHandler handler) { onKeyDown_ = std::move(handler); }

void FolderList::OnDblClick(std::function<void()> handler) { onDblClick_ = std::move(handler); }

void FolderList::keyPressEvent(QKeyEvent* event) {
  // Every key goes to the handler first, and then to the list as the
  // handler left it.
  RaiseKeyDown(*event, onKeyDown_);
  UniformRowsView::keyPressEvent(event);
}

void FolderList::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (event->button() != Qt::LeftButton || !index.isValid()) {
    UniformRowsView::mouseDoubleClickEvent(event);
    return;
  }
  event->accept();
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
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
  return KeepingTheSelection(index, UniformRowsView::selectionCommand(index, event));
}

int FolderList::RowOf(int number) const {
  const long long row = static_cast<long long>(number) + currentRow_ + 1;
  return row >= 0 && row < entries_->rowCount() ? static_cast<int>(row) : -1;
}

int FolderList::NumberOf(int row) const { return row - currentRow_ - 1; }

}  // namespace voskel::qt

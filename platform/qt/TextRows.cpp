#include "platform/qt/TextRows.h"

#include <string_view>
#include <utility>

#include "platform/qt/QtText.h"

namespace voskel::qt {
namespace {

// A row shows no more than this many bytes of its text: far more than fits
// in any row, and little enough that laying a row out costs nothing even
// when the text is megabytes long. The list keeps the whole text.
constexpr std::size_t kMostShownBytes = 4096;

// text cut to at most kMostShownBytes, at the start of a UTF-8 character.
std::string_view ShownPart(const std::string& text) {
  if (text.size() <= kMostShownBytes) return text;
  std::size_t end = kMostShownBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return std::string_view(text).substr(0, end);
}

}  // namespace

int TextRows::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(texts_.size());
}

QVariant TextRows::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role == Qt::AccessibleDescriptionRole) {
    if (descriptions_ == nullptr || index.row() >= descriptions_->rowCount()) return {};
    return ToQt(descriptions_->At(index.row()));
  }
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  const std::string_view shown = ShownPart(At(index.row()));
  return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

Qt::ItemFlags TextRows::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
  return draggable_ ? flags | Qt::ItemIsDragEnabled : flags;
}

void TextRows::Insert(int row, const std::string& text) {
  beginInsertRows(QModelIndex(), row, row);
  texts_.insert(texts_.begin() + row, text);
  endInsertRows();
}

void TextRows::Remove(int row) {
  beginRemoveRows(QModelIndex(), row, row);
  texts_.erase(texts_.begin() + row);
  endRemoveRows();
}

std::string TextRows::Replace(int row, std::string text) {
  std::string& kept = texts_[static_cast<std::size_t>(row)];
  // The same text again (a move pulled back at the end of the list) changes
  // nothing to paint or to tell.
  const bool same = kept == text;
  std::swap(kept, text);
  if (!same) {
    const QModelIndex changed = index(row);
    Q_EMIT dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
  }
  return text;
}

}  // namespace voskel::qt

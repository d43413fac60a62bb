#include "platform/qt/TextRows.h"

#include <utility>

#include "platform/qt/QtText.h"

namespace voskel::qt {

int TextRows::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(texts_.size());
}

QVariant TextRows::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  return ToQt(At(index.row()));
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
  std::swap(texts_[static_cast<std::size_t>(row)], text);
  const QModelIndex changed = index(row);
  Q_EMIT dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
  return text;
}

}  // namespace voskel::qt

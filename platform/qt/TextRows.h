#pragma once

#include <QAbstractListModel>
#include <string>
#include <vector>

namespace voskel::qt {

// The rows of a list box: one UTF-8 text a row, held as the program keeps
// its texts and turned into a QString only for the rows the view shows,
// and then only the part a row can show.
class TextRows final : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The caller checks the row numbers.
  const std::string& At(int row) const { return texts_[static_cast<std::size_t>(row)]; }
  void Insert(int row, const std::string& text);
  void Remove(int row);
  // Puts text in place of the row's text and returns the one it replaced.
  std::string Replace(int row, std::string text);
  // Whether the view may drag rows (to report where they are dropped).
  void SetDraggable(bool draggable) { draggable_ = draggable; }

 private:
  bool draggable_ = false;
  std::vector<std::string> texts_;
};

}  // namespace voskel::qt

#pragma once

#include <QListView>

namespace voskel::qt {

// A one-column list view whose rows all have the height of the first one,
// so that where a row lies is arithmetic. QListView lays out every row again
// after each insertion, removal or change of a row's text, even with uniform
// item sizes (about 30 ns a row); this view lays out nothing, so its share
// of a change costs the same whatever the length of the list (the model's
// own share, moving the rows after an insertion, still grows with it). It stays a QListView for
// everything else (the model, the selection, the delegate, type-ahead,
// accessibility), and scrolls by whole rows.
class UniformRowsView : public QListView {
 public:
  explicit UniformRowsView(QWidget* parent = nullptr);

  QRect visualRect(const QModelIndex& index) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  QModelIndex indexAt(const QPoint& point) const override;
  void doItemsLayout() override;
  void reset() override;
  void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                   const QList<int>& roles = QList<int>()) override;

  // The rows that show whole in the viewport, at least one.
  int VisibleRows() const;

 protected:
  void updateGeometries() override;
  void rowsInserted(const QModelIndex& parent, int start, int end) override;
  void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
  // As QListView's, with the row itself as the accessible child.
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  QSize viewportSizeHint() const override;
  QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;
  int horizontalOffset() const override;
  int verticalOffset() const override;
  bool isIndexHidden(const QModelIndex& index) const override;

  int RowCount() const;
  QModelIndex IndexOfRow(int row) const;
  int RowHeight() const;

 private:
  // The row under viewport coordinate y, which may lie outside the rows.
  int RowAtY(int y) const;
  // Rows from row down have moved or changed: paint them again at the next
  // layout, and measure the rows' height again when the first one changed.
  void ChangedFrom(int row);

  mutable int rowHeight_ = 0;  // 0 until measured again
  int changedFrom_ = 0;        // the first row to paint again at the next layout; -1 for none
};

}  // namespace voskel::qt

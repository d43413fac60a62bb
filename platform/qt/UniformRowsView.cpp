#include "platform/qt/UniformRowsView.h"

#include <QAbstractItemDelegate>
#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionSlider>
#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>

namespace voskel::qt {

namespace {

// A scroll bar that paints itself again only when it looks different. Qt's
// repaints the whole bar for every change of its range or steps, even where
// nothing on it moves: a row added to a long list leaves the handle where it
// was (at its least length), yet would cost a repaint on every Add.
class RowsScrollBar final : public QScrollBar {
 public:
  using QScrollBar::QScrollBar;

 protected:
  void sliderChange(SliderChange change) override {
    if (change != SliderValueChange && painted_ && *painted_ == Look()) return;
    QScrollBar::sliderChange(change);
  }

  void paintEvent(QPaintEvent* event) override {
    painted_ = Look();
    QScrollBar::paintEvent(event);
  }

 private:
  // What the style draws from: the handle's place and size, and whether the
  // bar can scroll at all and either way.
  using Appearance = std::tuple<QRect, bool, bool, bool>;

  Appearance Look() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle =
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    return {handle, minimum() == maximum(), value() == minimum(), value() == maximum()};
  }

  std::optional<Appearance> painted_;  // as last painted; none before the first paint
};

}  // namespace

UniformRowsView::UniformRowsView(QWidget* parent) : QListView(parent) {
  setVerticalScrollBar(new RowsScrollBar(Qt::Vertical, this));
  setUniformItemSizes(true);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

int UniformRowsView::RowCount() const { return model() != nullptr ? model()->rowCount(rootIndex()) : 0; }

QModelIndex UniformRowsView::IndexOfRow(int row) const {
  return model() != nullptr ? model()->index(row, modelColumn(), rootIndex()) : QModelIndex();
}

int UniformRowsView::RowHeight() const {
  if (rowHeight_ <= 0) {
    int height = fontMetrics().height();
    if (RowCount() > 0) {
      QStyleOptionViewItem option;
      initViewItemOption(&option);
      const QModelIndex first = IndexOfRow(0);
      height = itemDelegateForIndex(first)->sizeHint(option, first).height();
    }
    rowHeight_ = std::max(1, height);
  }
  return rowHeight_;
}

int UniformRowsView::VisibleRows() const { return std::max(1, viewport()->height() / RowHeight()); }

int UniformRowsView::RowAtY(int y) const {
  const long long content = static_cast<long long>(y) + verticalOffset();
  const long long row = content >= 0 ? content / RowHeight() : -1;
  return static_cast<int>(std::clamp<long long>(row, -1, std::numeric_limits<int>::max()));
}

QRect UniformRowsView::visualRect(const QModelIndex& index) const {
  if (!index.isValid() || index.model() != model() || index.parent() != rootIndex() ||
      index.column() != modelColumn()) {
    return {};
  }
  const long long top = static_cast<long long>(index.row()) * RowHeight() - verticalOffset();
  const int clampedTop = static_cast<int>(std::clamp<long long>(top, -(1LL << 30), 1LL << 30));
  return {-horizontalOffset(), clampedTop, viewport()->width(), RowHeight()};
}

void UniformRowsView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (!index.isValid() || index.parent() != rootIndex()) return;
  updateGeometries();  // rows added since the last layout widen the scroll range
  const int row = index.row();
  const int first = verticalScrollBar()->value();
  const int visible = VisibleRows();
  int top = first;
  switch (hint) {
    case EnsureVisible:
      if (row < first) {
        top = row;
      } else if (row >= first + visible) {
        top = row - visible + 1;
      }
      break;
    case PositionAtTop:
      top = row;
      break;
    case PositionAtBottom:
      top = row - visible + 1;
      break;
    case PositionAtCenter:
      top = row - visible / 2;
      break;
  }
  verticalScrollBar()->setValue(top);
}

QModelIndex UniformRowsView::indexAt(const QPoint& point) const {
  if (point.x() < 0 || point.x() >= viewport()->width()) return {};
  const int row = RowAtY(point.y());
  return row >= 0 && row < RowCount() ? IndexOfRow(row) : QModelIndex();
}

// Nothing to lay out: the rows' places follow from their numbers. Only the
// scroll range is brought up to date, and only the rows that moved are
// painted again (an Add below the rows shown paints none of them).
void UniformRowsView::doItemsLayout() {
  updateGeometries();
  if (changedFrom_ < 0) return;
  if (changedFrom_ == 0) {
    viewport()->update();
  } else {
    const int top = visualRect(IndexOfRow(changedFrom_)).top();
    if (top < viewport()->height())
      viewport()->update(0, std::max(0, top), viewport()->width(), viewport()->height());
  }
  changedFrom_ = -1;
}

// Every row may have changed: they are painted again with whatever else
// changes in this turn of the event loop (the highlight, the scrolling), not
// once more at the layout that follows. The scroll bar takes its new range
// now, so that it is painted once, with the rows, and a scroll to a row
// beyond the old range is not cut short.
void UniformRowsView::reset() {
  rowHeight_ = 0;  // measured again on the new first row
  changedFrom_ = -1;
  QListView::reset();
  updateGeometries();
  viewport()->update();
}

// QAbstractItemView leaves the changed rows to a pending layout, which here
// paints only the rows that moved: they are painted again here.
void UniformRowsView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                  const QList<int>& roles) {
  QListView::dataChanged(topLeft, bottomRight, roles);
  if (topLeft.isValid() && bottomRight.isValid() && topLeft.parent() == rootIndex()) {
    viewport()->update(
        visualRect(IndexOfRow(topLeft.row())).united(visualRect(IndexOfRow(bottomRight.row()))));
  }
}

void UniformRowsView::ChangedFrom(int row) {
  if (row <= 0) rowHeight_ = 0;
  changedFrom_ = changedFrom_ < 0 ? std::max(0, row) : std::min(changedFrom_, std::max(0, row));
}

// Rows added are laid out at once: the scroll range, and the rows that moved
// painted again with the rest of the change. QListView would clear its own
// layout of the rows, which this view does not keep, and lay out on a
// zero-time timer: a turn of the event loop of its own after every Add (and
// a hidden view would start a timer to fetch more rows).
void UniformRowsView::rowsInserted(const QModelIndex& parent, int start, int /*end*/) {
  if (parent != rootIndex()) return;
  ChangedFrom(start);
  doItemsLayout();
}

void UniformRowsView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
  if (parent == rootIndex()) ChangedFrom(start);
  QListView::rowsAboutToBeRemoved(parent, start, end);
}

void UniformRowsView::updateGeometries() {
  const int visible = VisibleRows();
  QScrollBar* bar = verticalScrollBar();
  // Each setting repaints the bar, even when unchanged.
  if (bar->singleStep() != 1) bar->setSingleStep(1);
  if (bar->pageStep() != visible) bar->setPageStep(visible);
  const bool wasNeeded = bar->maximum() > 0;
  const int most = std::max(0, RowCount() - visible);
  const bool needed = most > 0;
  // The scroll area answers every change of the range a turn of the event
  // loop later, by laying out its bar and viewport again. A range that only
  // grows, with the bar neither coming nor going, leaves both as they are,
  // and the value where it was: the answer would be a posted event and a
  // layout on every Add, for nothing.
  {
    QSignalBlocker quiet(bar);
    if (most < bar->maximum() || needed != wasNeeded) quiet.unblock();
    bar->setRange(0, most);
  }
  // The scroll area would show or hide the bar a turn of the event loop
  // later, after the rows have been painted, and paint again: it lays out
  // its bar and viewport now instead.
  if (needed != wasNeeded) {
    QEvent layout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &layout);
  }
  horizontalScrollBar()->setRange(0, 0);
  // QAbstractItemView's would also start a zero-time timer to fetch more
  // rows, after every change of the list: the models shown here hold all
  // their rows.
  updateEditorGeometries();
  if (sizeAdjustPolicy() != QAbstractScrollArea::AdjustIgnored) updateGeometry();
}

void UniformRowsView::paintEvent(QPaintEvent* event) {
  const int rows = RowCount();
  if (rows == 0) return;
  QPainter painter(viewport());
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const QStyle::State state = option.state;
  const bool enabled = state.testFlag(QStyle::State_Enabled);
  const QModelIndex current = currentIndex();
  const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
  const QRect area = event->rect();
  const int first = std::max(0, RowAtY(area.top()));
  const int last = std::min(rows - 1, RowAtY(area.bottom()));
  for (int row = first; row <= last; ++row) {
    const QModelIndex index = IndexOfRow(row);
    option.rect = visualRect(index);
    option.state = state;
    if (selectionModel() != nullptr && selectionModel()->isSelected(index))
      option.state |= QStyle::State_Selected;
    if (enabled) {
      const bool itemEnabled = model()->flags(index).testFlag(Qt::ItemIsEnabled);
      option.state.setFlag(QStyle::State_Enabled, itemEnabled);
      option.palette.setCurrentColorGroup(itemEnabled ? QPalette::Normal : QPalette::Disabled);
    }
    if (focus && index == current) option.state |= QStyle::State_HasFocus;
    itemDelegateForIndex(index)->paint(&painter, option, index);
  }
}

// QListView tells screen readers which row changed by its own layout, which
// this view does not keep: a row's number is its place.
void UniformRowsView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  if (QAccessible::isActive() && current.isValid() && hasFocus())
    TellScreenReaders(QAccessible::Focus, current.row());
  QAbstractItemView::currentChanged(current, previous);
}

void UniformRowsView::TellScreenReaders(QAccessible::Event kind, int row) {
  QAccessibleEvent event(this, kind);
  event.setChild(row);
  QAccessible::updateAccessibility(&event);
}

void UniformRowsView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  if (QAccessible::isActive()) {
    const auto tell = [this](const QItemSelection& rows, QAccessible::Event kind) {
      const QModelIndex first = rows.indexes().value(0);
      if (first.isValid()) TellScreenReaders(kind, first.row());
    };
    tell(selected, QAccessible::SelectionAdd);
    tell(deselected, QAccessible::SelectionRemove);
  }
  QAbstractItemView::selectionChanged(selected, deselected);
}

void UniformRowsView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) ChangedFrom(0);
  QListView::changeEvent(event);
}

// The scroll bar counts rows: anything scrolled is painted again.
void UniformRowsView::scrollContentsBy(int /*dx*/, int /*dy*/) { viewport()->update(); }

QSize UniformRowsView::viewportSizeHint() const {
  const long long height = static_cast<long long>(RowCount()) * RowHeight();
  return {viewport()->width(),
          static_cast<int>(std::min<long long>(height, std::numeric_limits<int>::max()))};
}

QModelIndex UniformRowsView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers /*modifiers*/) {
  const int rows = RowCount();
  if (rows == 0) return {};
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return IndexOfRow(0);
  const int page = std::max(1, VisibleRows() - 1);
  int row = current.row();
  switch (cursorAction) {
    case MoveUp:
    case MovePrevious:
      row -= 1;
      break;
    case MoveDown:
    case MoveNext:
      row += 1;
      break;
    case MovePageUp:
      row -= page;
      break;
    case MovePageDown:
      row += page;
      break;
    case MoveHome:
      row = 0;
      break;
    case MoveEnd:
      row = rows - 1;
      break;
    case MoveLeft:
    case MoveRight:
      break;
  }
  return IndexOfRow(std::clamp(row, 0, rows - 1));
}

void UniformRowsView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
  if (selectionModel() == nullptr) return;
  const QRect area = rect.normalized();
  QItemSelection selection;
  if (area.right() >= 0 && area.left() < viewport()->width()) {
    const int top = std::max(0, RowAtY(area.top()));
    const int bottom = std::min(RowCount() - 1, RowAtY(area.bottom()));
    if (top <= bottom) selection.select(IndexOfRow(top), IndexOfRow(bottom));
  }
  selectionModel()->select(selection, command);
}

QRegion UniformRowsView::visualRegionForSelection(const QItemSelection& selection) const {
  QRegion region;
  const int first = verticalScrollBar()->value();
  const int last = first + VisibleRows();
  for (const QItemSelectionRange& range : selection) {
    if (range.parent() != rootIndex()) continue;
    const int top = std::max(range.top(), first);
    const int bottom = std::min(range.bottom(), last);
    if (top <= bottom) region += visualRect(IndexOfRow(top)).united(visualRect(IndexOfRow(bottom)));
  }
  return region;
}

int UniformRowsView::horizontalOffset() const { return horizontalScrollBar()->value(); }

int UniformRowsView::verticalOffset() const {
  const long long offset = static_cast<long long>(verticalScrollBar()->value()) * RowHeight();
  return static_cast<int>(std::min<long long>(offset, std::numeric_limits<int>::max()));
}

bool UniformRowsView::isIndexHidden(const QModelIndex& /*index*/) const { return false; }

}  // namespace voskel::qt

/*
 * Turns table rows into live controls in three passes: create and register each by name, stack
 * each container's controls, then chain the tab order. The later passes look controls up by name,
 * so creation comes first and row names must be unique.
 */
#include "ui/BuildControls.h"

#include <algorithm>
#include <vector>

namespace voskel {

Control* Controls::Find(std::string_view name) const {
  const auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

Controls BuildControls(Window& window, std::span<const ControlRow> table) {
  Controls controls;
  for (const ControlRow& row : table) controls.Add(row.name, window.Create(row));

  std::vector<std::string_view> containers;
  for (const ControlRow& row : table) {
    if (std::ranges::find(containers, row.container) == containers.end()) containers.push_back(row.container);
  }
  for (const std::string_view container : containers) {
    std::vector<Control*> frontToBack;
    for (const ControlRow& row : table) {
      if (row.container == container) frontToBack.push_back(controls.Find(row.name));
    }
    window.SetDrawingOrder(frontToBack);
  }

  std::vector<const ControlRow*> byTabIndex;
  for (const ControlRow& row : table) byTabIndex.push_back(&row);
  // Containers don't matter here: in the main window's table Text2 (1), inside Frame1, follows
  // Text1 (0), which is outside it.
  std::ranges::sort(byTabIndex, {}, &ControlRow::tabIndex);
  std::vector<Control*> tabOrder;
  for (const ControlRow* row : byTabIndex) tabOrder.push_back(controls.Find(row->name));
  window.SetTabOrder(tabOrder);
  return controls;
}

}  // namespace voskel

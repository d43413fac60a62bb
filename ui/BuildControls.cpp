#include "ui/BuildControls.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "platform/qt/CommandButton.h"
#include "platform/qt/FolderList.h"
#include "platform/qt/Frame.h"
#include "platform/qt/Label.h"
#include "platform/qt/ListBox.h"
#include "platform/qt/QtText.h"
#include "platform/qt/TextBox.h"
#include "platform/qt/Twips.h"

namespace voskel {

QWidget* Controls::Find(std::string_view name) const {
  const auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

namespace {

QWidget* Create(const ControlRow& desc, QWidget* parent) {
  const std::string caption(desc.caption);
  switch (desc.kind) {
    case ControlClass::TextBox: {
      auto* box = new TextBox(parent);
      box->SetImeMode(desc.imeMode);
      return box;
    }
    case ControlClass::ListBox:
      return new ListBox(parent);
    case ControlClass::DirListBox:
      return new FolderList(parent);
    case ControlClass::CommandButton: {
      auto* button = new CommandButton(parent);
      button->SetCaption(caption);
      return button;
    }
    case ControlClass::Frame:
      return new Frame(parent);
    case ControlClass::Label: {
      auto* label = new Label(parent);
      label->SetCaption(caption);
      return label;
    }
  }
  return nullptr;
}

}  // namespace

Controls BuildControls(QWidget& window, std::span<const ControlRow> table) {
  Controls controls;
  // Containers come after their children in drawing order, so every control
  // is created in the window first and moved into its frame afterwards.
  for (const ControlRow& desc : table) {
    QWidget* control = Create(desc, &window);
    control->setObjectName(ToQt(std::string(desc.name)));
    controls.Add(desc.name, control);
  }
  for (const ControlRow& desc : table) {
    QWidget* control = controls.Find(desc.name);
    if (!desc.container.empty()) control->setParent(controls.Find(desc.container));
    control->setGeometry(TwipsToPixels(desc.left), TwipsToPixels(desc.top), TwipsToPixels(desc.width),
                         TwipsToPixels(desc.height));
    control->setEnabled(desc.enabled);
    control->setVisible(desc.visible);
  }

  // Raising back to front leaves the first control of each container on top.
  for (const ControlRow& desc : std::views::reverse(table)) controls.Find(desc.name)->raise();

  std::vector<const ControlRow*> byTabIndex;
  for (const ControlRow& desc : table) byTabIndex.push_back(&desc);
  std::ranges::sort(byTabIndex, {}, &ControlRow::tabIndex);
  for (std::size_t i = 1; i < byTabIndex.size(); ++i) {
    QWidget::setTabOrder(controls.Find(byTabIndex[i - 1]->name), controls.Find(byTabIndex[i]->name));
  }
  return controls;
}

}  // namespace voskel

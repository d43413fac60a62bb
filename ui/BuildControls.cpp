#include "ui/BuildControls.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "platform/CommandButton.h"
#include "platform/FolderList.h"
#include "platform/Frame.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/QtText.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"

namespace voskel {

QWidget* Controls::Find(std::string_view name) const {
  const auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

namespace {

QWidget* Create(const ControlSpec& spec, QWidget* parent) {
  const std::string caption(spec.caption);
  switch (spec.kind) {
    case ControlClass::TextBox: {
      auto* box = new TextBox(parent);
      box->SetImeMode(spec.imeMode);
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

Controls BuildControls(QWidget& window, std::span<const ControlSpec> table) {
  Controls controls;
  // Containers come after their children in drawing order, so every control
  // is created in the window first and moved into its frame afterwards.
  for (const ControlSpec& spec : table) {
    QWidget* control = Create(spec, &window);
    control->setObjectName(ToQt(std::string(spec.name)));
    controls.Add(spec.name, control);
  }
  for (const ControlSpec& spec : table) {
    QWidget* control = controls.Find(spec.name);
    if (!spec.container.empty()) control->setParent(controls.Find(spec.container));
    control->setGeometry(TwipsToPixels(spec.left), TwipsToPixels(spec.top), TwipsToPixels(spec.width),
                         TwipsToPixels(spec.height));
    control->setEnabled(spec.enabled);
    control->setVisible(spec.visible);
  }

  // Raising back to front leaves the first control of each container on top.
  for (const ControlSpec& spec : std::views::reverse(table)) controls.Find(spec.name)->raise();

  std::vector<const ControlSpec*> byTabIndex;
  for (const ControlSpec& spec : table) byTabIndex.push_back(&spec);
  std::ranges::sort(byTabIndex, {}, &ControlSpec::tabIndex);
  for (std::size_t i = 1; i < byTabIndex.size(); ++i) {
    QWidget::setTabOrder(controls.Find(byTabIndex[i - 1]->name), controls.Find(byTabIndex[i]->name));
  }
  return controls;
}

}  // namespace voskel

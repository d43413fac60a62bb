/*
 * Lets the link list work on a list box through the TextSequence interface; each call goes
 * straight to the box, which holds the texts, so there is no second copy to keep in step.
 */
#pragma once

#include <string>
#include <utility>

#include "model/TextSequence.h"
#include "platform/ListBox.h"

namespace voskel {

// A list box seen as one of the link list's two sequences.
class ListBoxSequence final : public TextSequence {
 public:
  explicit ListBoxSequence(ListBox& box) : box_(box) {}

  std::int16_t Count() const override { return box_.ListCount(); }
  std::string At(std::int16_t index) const override { return box_.List(index); }
  void InsertAt(std::int16_t position, const std::string& text) override { box_.AddItem(text, position); }
  void RemoveAt(std::int16_t index) override { box_.RemoveItem(index); }
  std::string ReplaceAt(std::int16_t index, std::string text) override {
    return box_.SetList(index, std::move(text));
  }

 private:
  // Held by reference, so the box must outlive this object.
  ListBox& box_;
};

}  // namespace voskel

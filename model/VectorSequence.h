/*
 * Keeps one sequence of texts in a vector, in list order, with 16-bit indexes.
 */
#pragma once

#include <string>
#include <vector>

#include "model/TextSequence.h"

namespace voskel {

// A text sequence held in memory.
class VectorSequence final : public TextSequence {
 public:
  // Exact up to 32767 texts, the limit LinkList sets with kMaxLinks; the index checks rely on it.
  std::int16_t Count() const override { return static_cast<std::int16_t>(texts_.size()); }
  std::string At(std::int16_t index) const override;
  void InsertAt(std::int16_t position, const std::string& text) override;
  void RemoveAt(std::int16_t index) override;
  std::string ReplaceAt(std::int16_t index, std::string text) override;

 private:
  std::vector<std::string> texts_;
};

}  // namespace voskel

#pragma once

#include <cstdint>
#include <string>

#include "model/VectorSequence.h"
#include "platform/Failure.h"

namespace voskel::test {

// A sequence in memory that fails with "out of memory" on one chosen change
// (insertion, removal or replacement, counted from 1 once armed).
class FailingSequence final : public TextSequence {
 public:
  std::int16_t Count() const override { return inner_.Count(); }
  std::string At(std::int16_t index) const override { return inner_.At(index); }
  void InsertAt(std::int16_t position, const std::string& text) override {
    Change();
    inner_.InsertAt(position, text);
  }
  void RemoveAt(std::int16_t index) override {
    Change();
    inner_.RemoveAt(index);
  }
  std::string ReplaceAt(std::int16_t index, std::string text) override {
    Change();
    return inner_.ReplaceAt(index, std::move(text));
  }
  void FailOnChange(int change) {
    failOn_ = change;
    changes_ = 0;
  }

 private:
  void Change() {
    if (++changes_ == failOn_) throw OutOfMemory();
  }
  VectorSequence inner_;
  int failOn_ = 0;
  int changes_ = 0;
};

}  // namespace voskel::test

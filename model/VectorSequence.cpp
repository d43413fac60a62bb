/*
 * Checks every index against Count() before the vector is touched, so a refused call throws
 * InvalidPosition and leaves the texts as they were.
 */
#include "model/VectorSequence.h"

#include <utility>

#include "platform/Failure.h"

namespace voskel {

std::string VectorSequence::At(std::int16_t index) const {
  if (index < 0 || index >= Count()) throw InvalidPosition();
  return texts_[static_cast<std::size_t>(index)];
}

void VectorSequence::InsertAt(std::int16_t position, const std::string& text) {
  // Count() itself is allowed here, and appends; the other methods stop at Count() - 1.
  if (position < 0 || position > Count()) throw InvalidPosition();
  texts_.insert(texts_.begin() + position, text);
}

void VectorSequence::RemoveAt(std::int16_t index) {
  if (index < 0 || index >= Count()) throw InvalidPosition();
  texts_.erase(texts_.begin() + index);
}

std::string VectorSequence::ReplaceAt(std::int16_t index, std::string text) {
  if (index < 0 || index >= Count()) throw InvalidPosition();
  // After the swap the by-value parameter holds the replaced text.
  std::swap(texts_[static_cast<std::size_t>(index)], text);
  return text;
}

}  // namespace voskel

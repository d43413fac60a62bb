#include "platform/FolderListing.h"

#include <algorithm>

// The order of a listing, the same on every system; each system reads its
// folders in its own folder (FolderListing::Read).
namespace voskel {

// Appends the key that orders name without regard to case. Most names are
// ASCII and need no trip through the case folding.
void FolderListing::AppendKey(std::string_view name, CaseFold fold) {
  const std::size_t start = chars_.size();
  for (const char c : name) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      chars_.resize(start);
      chars_ += fold(name);
      return;
    }
    chars_ += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
}

void FolderListing::Sort() {
  std::sort(entries_.begin(), entries_.end(), [this](const Entry& a, const Entry& b) {
    const int byKey = KeyOf(a).compare(KeyOf(b));
    return byKey != 0 ? byKey < 0 : NameOf(a) < NameOf(b);  // "Docs" and "docs": a fixed order
  });
}

}  // namespace voskel

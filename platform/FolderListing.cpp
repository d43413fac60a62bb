#include "platform/FolderListing.h"

#include <algorithm>
#include <string>

// The order of a listing, the same on every system; each system reads its
// folders in its own folder (FolderListing::Read).
namespace voskel {

namespace {

// Appends the key that orders name without regard to case. Most names are
// ASCII and need no trip through the case folding.
void AppendFoldedKey(std::string_view name, FolderListing::CaseFold fold, std::string& out) {
  const std::size_t start = out.size();
  for (const char c : name) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      out.resize(start);
      out += fold(name);
      return;
    }
    out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
}

}  // namespace

void FolderListing::AppendKey(std::string_view name, CaseFold fold) { AppendFoldedKey(name, fold, chars_); }

void FolderListing::Sort() {
  std::sort(entries_.begin(), entries_.end(), [this](const Entry& a, const Entry& b) {
    const int byKey = KeyOf(a).compare(KeyOf(b));
    return byKey != 0 ? byKey < 0 : NameOf(a) < NameOf(b);  // "Docs" and "docs": a fixed order
  });
}

// The keys are sorted, so the names that start with the folded prefix are
// the run of keys from the first one not below it.
std::pair<std::size_t, std::size_t> FolderListing::WithPrefix(std::string_view prefix, CaseFold fold) const {
  std::string key;
  AppendFoldedKey(prefix, fold, key);
  const auto first = std::ranges::partition_point(entries_, [&](const Entry& e) { return KeyOf(e) < key; });
  const auto last =
      std::partition_point(first, entries_.end(), [&](const Entry& e) { return KeyOf(e).starts_with(key); });
  return {static_cast<std::size_t>(first - entries_.begin()),
          static_cast<std::size_t>(last - entries_.begin())};
}

}  // namespace voskel

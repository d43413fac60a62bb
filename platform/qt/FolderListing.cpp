/*
 * Reads one folder's subfolders into a sorted listing and answers lookups on it. Read fills one
 * character block with each name followed by its folded key, then sorts the small entries that
 * point into it. WithPrefix depends on that order and folds its argument by the same routine. The
 * identity and modification time kept from the caller's status let a listing be compared with a
 * folder without reading it again.
 */
#include "platform/qt/FolderListing.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "platform/qt/QtText.h"

namespace voskel {

namespace {

// A symbolic link, or an entry whose type the file system does not report, costs one more call.
// With flags 0 fstatat follows links, so a link to a folder counts and a dangling one does not.
bool IsFolder(DIR* dir, const dirent& entry) {
  if (entry.d_type == DT_DIR) return true;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
  struct stat info {};
  return fstatat(dirfd(dir), entry.d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
}

// Appends the key that orders name without regard to case. Most names are
// ASCII and need no trip through QString.
void AppendCaseFoldedKey(std::string_view name, std::string& out) {
  const std::size_t start = out.size();
  for (const char c : name) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      // Drops the bytes folded so far, since the whole name is folded afresh; what lies before
      // start stays.
      out.resize(start);
      out += FromQt(ToQt(std::string(name)).toCaseFolded());
      return;
    }
    out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
}

}  // namespace

std::shared_ptr<const FolderListing> FolderListing::Read(int folderFd, const struct stat& status) {
  DIR* dir = fdopendir(folderFd);
  if (dir == nullptr) {
    // Only a successful fdopendir takes over the descriptor, which closedir then closes.
    close(folderFd);
    return nullptr;
  }
  auto listing = std::make_shared<FolderListing>();
  listing->device_ = status.st_dev;
  listing->inode_ = status.st_ino;
  listing->modified_ = status.st_mtim;
  std::string& chars = listing->chars_;
  while (const dirent* entry = readdir(dir)) {
    if (entry->d_name[0] == '.') continue;  // ".", ".." and hidden folders
    if (!IsFolder(dir, *entry)) continue;
    const std::string_view name(entry->d_name);
    const std::size_t offset = chars.size();
    chars += name;
    AppendCaseFoldedKey(name, chars);
    // In an empty block "Docs" gives "Docsdocs" and the entry {0, 4, 4}; the next name starts at
    // 8. Offsets stay right when the block moves as it grows.
    listing->entries_.push_back({offset, static_cast<std::uint16_t>(name.size()),
                                 static_cast<std::uint16_t>(chars.size() - offset - name.size())});
  }
  closedir(dir);

  const FolderListing& l = *listing;
  std::sort(listing->entries_.begin(), listing->entries_.end(), [&l](const Entry& a, const Entry& b) {
    const int byKey = l.KeyOf(a).compare(l.KeyOf(b));
    return byKey != 0 ? byKey < 0 : l.NameOf(a) < l.NameOf(b);  // "Docs" and "docs": a fixed order
  });
  return listing;
}

bool FolderListing::Unchanged(const struct stat& status) const {
  return SameFolder(status) && status.st_mtim.tv_sec == modified_.tv_sec &&
         status.st_mtim.tv_nsec == modified_.tv_nsec;
}

bool FolderListing::SameFolder(const struct stat& status) const {
  return status.st_dev == device_ && status.st_ino == inode_;
}

bool FolderListing::SameFolder(const FolderListing& other) const {
  return other.device_ == device_ && other.inode_ == inode_;
}

std::size_t FolderListing::Bytes() const {
  return sizeof *this + chars_.capacity() + entries_.capacity() * sizeof(Entry);
}

// The keys are sorted, so the names that start with the folded prefix are
// the run of keys from the first one not below it.
std::pair<std::size_t, std::size_t> FolderListing::WithPrefix(std::string_view prefix) const {
  // With the keys "desk", "docs", "dot" and "etc", the prefix "Do" gives {1, 3}; an empty prefix
  // gives the whole list.
  std::string key;
  AppendCaseFoldedKey(prefix, key);
  const auto first = std::ranges::partition_point(entries_, [&](const Entry& e) { return KeyOf(e) < key; });
  const auto last =
      std::partition_point(first, entries_.end(), [&](const Entry& e) { return KeyOf(e).starts_with(key); });
  return {static_cast<std::size_t>(first - entries_.begin()),
          static_cast<std::size_t>(last - entries_.begin())};
}

}  // namespace voskel

#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace voskel {

// The visible (not dot) subfolders of one folder, sorted without regard to
// case, as read at one moment. Every name and its sort key lie in one
// contiguous block, so reading and sorting a large folder moves no strings
// and allocates little; the folder's identity (device and inode) and
// modification time tell whether it can have changed since.
class FolderListing {
 public:
  // Reads the folder open as folderFd, whose status is given, and closes
  // folderFd. Returns null when the folder cannot be read.
  static std::shared_ptr<const FolderListing> Read(int folderFd, const struct stat& status);

  std::size_t Count() const { return entries_.size(); }
  std::string_view Name(std::size_t i) const { return NameOf(entries_[i]); }
  // Whether status is that of the same folder, not modified since it was read.
  bool Unchanged(const struct stat& status) const;
  // Whether status, or other, is of the same folder (device and inode).
  bool SameFolder(const struct stat& status) const;
  bool SameFolder(const FolderListing& other) const;
  // The memory the listing holds.
  std::size_t Bytes() const;
  // The names that start with prefix, case ignored, as the range of their
  // indexes [first, last); empty (first == last) when there is none.
  std::pair<std::size_t, std::size_t> WithPrefix(std::string_view prefix) const;

 private:
  struct Entry {
    std::size_t offset;  // of the name; its key follows it
    std::uint16_t nameLength;
    std::uint16_t keyLength;
  };
  std::string_view NameOf(const Entry& e) const { return {chars_.data() + e.offset, e.nameLength}; }
  std::string_view KeyOf(const Entry& e) const {
    return {chars_.data() + e.offset + e.nameLength, e.keyLength};
  }

  std::string chars_;
  std::vector<Entry> entries_;
  dev_t device_ = 0;
  ino_t inode_ = 0;
  timespec modified_{};
};

}  // namespace voskel

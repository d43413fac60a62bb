#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace voskel {

// The visible subfolders of one folder (hidden ones, on Linux the dot
// folders, left out), sorted without regard to case, as read at one moment.
// Every name and its sort key lie in one contiguous block, so reading and
// sorting a large folder moves no strings and allocates little; the folder's
// identity and modification time tell whether it can have changed since.
class FolderListing {
 public:
  // The key that orders a name without regard to case, for a name that is
  // not plain ASCII (plain ASCII is lowered here).
  using CaseFold = std::string (*)(std::string_view name);

  // Opens folder and reads its subfolders, unless known is a listing of
  // the same folder, not modified since it was read: known itself comes
  // back then. Null when the folder cannot be opened or read.
  static std::shared_ptr<const FolderListing> Read(const std::string& folder,
                                                   const std::shared_ptr<const FolderListing>& known,
                                                   CaseFold fold);

  std::size_t Count() const { return entries_.size(); }
  std::string_view Name(std::size_t i) const { return NameOf(entries_[i]); }

  // A folder as the system knows it: which one, and when it last changed.
  struct Stamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t seconds = 0;
    std::int64_t nanoseconds = 0;
    friend bool operator==(const Stamp&, const Stamp&) = default;
  };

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
  void AppendKey(std::string_view name, CaseFold fold);
  void Sort();

  std::string chars_;
  std::vector<Entry> entries_;
  Stamp stamp_;
};

}  // namespace voskel

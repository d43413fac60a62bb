/*
 * Collects the names of a folder's subfolders, each followed by its key, in one shared buffer,
 * unless a known listing has the same stamp and can be returned instead. The stamp comes from the
 * same open descriptor that is then read, so both concern one folder even if the path is renamed
 * meanwhile.
 */
#include "platform/FolderListing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/posix/FileDescriptor.h"

namespace voskel {

namespace {

bool IsFolder(DIR* dir, const dirent& entry) {
  if (entry.d_type == DT_DIR) return true;
  // Links and unknown types need fstatat, which follows links here: a link to a folder counts, a
  // dangling one does not.
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
  struct stat info {};
  return fstatat(dirfd(dir), entry.d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
}

FolderListing::Stamp StampOf(const struct stat& status) {
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
          static_cast<std::int64_t>(status.st_mtim.tv_sec),
          static_cast<std::int64_t>(status.st_mtim.tv_nsec)};
}

}  // namespace

std::shared_ptr<const FolderListing> FolderListing::Read(
    const std::string& folder, std::span<const std::shared_ptr<const FolderListing>> known, CaseFold fold) {
  FileDescriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  struct stat status {};
  if (opened.Get() < 0 || fstat(opened.Get(), &status) != 0) return nullptr;
  const Stamp stamp = StampOf(status);
  for (const std::shared_ptr<const FolderListing>& listing : known) {
    if (listing && listing->stamp_ == stamp) return listing;
  }

  DIR* dir = fdopendir(opened.Get());
  // After a failed fdopendir, opened still owns the descriptor and closes it.
  if (dir == nullptr) return nullptr;
  opened.Release();  // closed with dir
  auto listing = std::make_shared<FolderListing>();
  listing->stamp_ = stamp;
  while (const dirent* entry = readdir(dir)) {
    if (entry->d_name[0] == '.') continue;  // ".", ".." and hidden folders
    if (!IsFolder(dir, *entry)) continue;
    const std::string_view name(entry->d_name);
    const std::size_t offset = listing->chars_.size();
    listing->chars_ += name;
    listing->AppendKey(name, fold);
    // The key's length is whatever AppendKey added to chars_: offset 10, a 4-byte name and a final
    // size of 19 give 5.
    listing->entries_.push_back({offset, static_cast<std::uint16_t>(name.size()),
                                 static_cast<std::uint16_t>(listing->chars_.size() - offset - name.size())});
  }
  closedir(dir);
  listing->Sort();
  return listing;
}

}  // namespace voskel

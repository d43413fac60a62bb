#include "platform/FolderListing.h"

#include <windows.h>

#include "platform/windows/WideText.h"

namespace voskel {
namespace {

// The folder as Windows knows it: its volume and file index, and its last
// write time (which changes when an entry is added, removed or renamed).
bool StampOf(const std::wstring& folder, FolderListing::Stamp& stamp) {
  const HANDLE handle =
      CreateFileW(folder.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION info;
  const bool known = GetFileInformationByHandle(handle, &info) != 0;
  CloseHandle(handle);
  if (!known || !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
  const auto time =
      (std::uint64_t{info.ftLastWriteTime.dwHighDateTime} << 32) | info.ftLastWriteTime.dwLowDateTime;
  stamp = {info.dwVolumeSerialNumber, (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow,
           static_cast<std::int64_t>(time / 10'000'000), static_cast<std::int64_t>(time % 10'000'000) * 100};
  return true;
}

}  // namespace

std::shared_ptr<const FolderListing> FolderListing::Read(
    const std::string& folder, std::span<const std::shared_ptr<const FolderListing>> known, CaseFold fold) {
  const std::wstring path = LongPath(Widen(folder));
  Stamp stamp;
  if (path.empty() || !StampOf(path, stamp)) return nullptr;
  for (const std::shared_ptr<const FolderListing>& listing : known) {
    if (listing && listing->stamp_ == stamp) return listing;
  }

  std::wstring pattern = path;
  if (!pattern.ends_with(L'\\') && !pattern.ends_with(L'/')) pattern += L'\\';
  pattern += L'*';
  WIN32_FIND_DATAW found;
  const HANDLE find = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                       FindExSearchLimitToDirectories, nullptr, FIND_FIRST_EX_LARGE_FETCH);
  if (find == INVALID_HANDLE_VALUE) return nullptr;
  auto listing = std::make_shared<FolderListing>();
  listing->stamp_ = stamp;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;  // the filter is only a hint
    if (found.cFileName[0] == L'.') continue;  // ".", ".." and hidden ones, as on Linux
    if (found.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) continue;
    const std::string name = Narrow(found.cFileName);
    const std::size_t offset = listing->chars_.size();
    listing->chars_ += name;
    listing->AppendKey(name, fold);
    listing->entries_.push_back({offset, static_cast<std::uint16_t>(name.size()),
                                 static_cast<std::uint16_t>(listing->chars_.size() - offset - name.size())});
  } while (FindNextFileW(find, &found));
  FindClose(find);
  listing->Sort();
  return listing;
}

}  // namespace voskel

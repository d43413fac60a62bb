#include "platform/FolderListing.h"

#include <windows.h>
// After windows.h, which it needs.
#include <winternl.h>

#include <cwchar>
#include <functional>
#include <string_view>

#include "platform/windows/WideText.h"

namespace voskel {
namespace {

// The volume as the folder's path names it: its drive, or its server and
// share, read from the path itself. Asking Windows costs each key in the
// folder list trips to Wine's server: eight for the volume's serial
// number, up to ten for GetVolumePathNameW (it opens the folder, and the
// folders above it up to a mount point). A volume mounted in a folder
// shares its drive's name here; its folders are still told apart by their
// file index and their write time to 100 ns.
std::uint64_t VolumeOf(std::wstring_view path) {
  int parts = 1;  // "C:"
  if (path.starts_with(L"\\\\?\\UNC\\")) {
    path.remove_prefix(8);
    parts = 2;  // "server\share"
  } else if (path.starts_with(L"\\\\?\\")) {
    path.remove_prefix(4);
  } else if (path.starts_with(L"\\\\")) {
    path.remove_prefix(2);
    parts = 2;
  }
  std::size_t end = 0;
  for (int part = 0; part < parts && end != std::wstring_view::npos; ++part) {
    end = path.find(L'\\', part == 0 ? 0 : end + 1);
  }
  std::wstring root(path.substr(0, end));
  CharUpperBuffW(root.data(), static_cast<DWORD>(root.size()));
  return std::hash<std::wstring>{}(root);
}

// The folder as Windows knows it: its volume and file index, and its last
// write time (which changes when an entry is added, removed or renamed).
// Both are asked of the folder itself, not of its volume.
bool StampOf(const std::wstring& folder, FolderListing::Stamp& stamp) {
  const HANDLE handle = CreateFileW(folder.c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  FILE_BASIC_INFO basic;
  struct {
    LARGE_INTEGER index;  // FILE_INTERNAL_INFORMATION
  } internal{};
  IO_STATUS_BLOCK status;
  constexpr auto kFileInternalInformation = static_cast<FILE_INFORMATION_CLASS>(6);
  const bool known = GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic) != 0 &&
                     NT_SUCCESS(NtQueryInformationFile(handle, &status, &internal, sizeof internal,
                                                       kFileInternalInformation));
  CloseHandle(handle);
  if (!known || !(basic.FileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
  const auto time = static_cast<std::uint64_t>(basic.LastWriteTime.QuadPart);
  stamp = {VolumeOf(folder), static_cast<std::uint64_t>(internal.index.QuadPart),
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

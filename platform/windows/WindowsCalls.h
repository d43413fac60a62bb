#pragma once

#include <cstdint>

namespace voskel {

// The Windows calls by which the page file changes the disk, in one place
// so that a test can make any of them fail as a full disk or a denied
// access would. Each does what the Windows call named beside it does, with
// its results (a handle as void*, BOOL as bool, DWORD as uint32_t) and the
// error left for GetLastError. Free of <windows.h>, whose macros would
// reach every layer that includes the page file.
class WindowsCalls {
 public:
  virtual ~WindowsCalls() = default;

  // CreateFileW, not shared, attributes normal.
  virtual void* Create(const wchar_t* path, std::uint32_t access, std::uint32_t creation);
  virtual bool Write(void* file, const void* data, std::uint32_t size, std::uint32_t* written);  // WriteFile
  virtual bool FlushBuffers(void* file);  // FlushFileBuffers
  virtual bool Close(void* file);         // CloseHandle
  // ReplaceFileW without a backup, merge errors ignored.
  virtual bool Replace(const wchar_t* replaced, const wchar_t* replacement);
  virtual bool Move(const wchar_t* from, const wchar_t* to, std::uint32_t flags);  // MoveFileExW
  virtual bool Delete(const wchar_t* path);                                        // DeleteFileW
  virtual std::uint32_t Attributes(const wchar_t* path);                           // GetFileAttributesW
};

// The system's own calls.
WindowsCalls& RealWindowsCalls();

}  // namespace voskel

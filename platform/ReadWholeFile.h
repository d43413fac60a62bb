#pragma once

#include <cstddef>
#include <string>

namespace voskel {

// A whole file read into memory, or why it was not.
struct FileBytes {
  enum class Result { Ok, Missing, Folder, NotAFile, TooBig, Unreadable };
  Result result = Result::Ok;
  std::string bytes;
  int errorNumber = 0;  // errno, for Unreadable

  // A file that was not read, and why.
  static FileBytes Refused(Result result, int errorNumber = 0) {
    FileBytes file;
    file.result = result;
    file.errorNumber = errorNumber;
    return file;
  }
};

// Reads the regular file at path, at most maxBytes of it: a larger file is
// TooBig and is not read. Opens the file for reading only, and only once
// it is known to be a regular file (a device or a pipe is never opened);
// takes no lock and never blocks.
FileBytes ReadWholeFile(const std::string& path, std::size_t maxBytes);

}  // namespace voskel

/*
 * Sorts errno values into failures with a number and a message to show. Several causes can share
 * one number, and a value that isn't listed still gives a general access failure.
 */
#include "platform/posix/SystemFailure.h"

#include <cerrno>

namespace voskel {

Failure SystemFailure(int errorNumber, const std::string& folder) {
  switch (errorNumber) {
    case ENOENT:
    case ENOTDIR:  // a name on the way is a file
      return PathNotFound(folder);
    // Same number as the default case; only the message tells that a folder is in the way.
    case EISDIR:
      return Failure(FailureNumber::PathFileAccess,
                     "ファイルにアクセスできません (同じ名前のフォルダーがあります)。");
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
      return Failure(FailureNumber::BadFileName, "ファイル名が正しくありません。");
    case ENOSPC:
#ifdef EDQUOT  // not every C library has it
    case EDQUOT:
#endif
      return Failure(FailureNumber::DiskFull, "ディスクに空きがありません。");
    case EACCES:
    case EPERM:
    case EROFS:
      return Failure(FailureNumber::PermissionDenied, "書き込みが許可されていません。");
    case EIO:
      return Failure(FailureNumber::DeviceIo, "デバイスの読み書きに失敗しました。");
    case ENOMEM:
      return OutOfMemory();
    default:
      return Failure(FailureNumber::PathFileAccess, "ファイルにアクセスできません。");
  }
}

}  // namespace voskel

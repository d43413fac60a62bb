#pragma once

#include "platform/Failure.h"

namespace voskel {

// What a failed call was looking for. A name that does not exist is
// "path not found" (76) when a folder on the way is missing and "file not
// found" (53) when the folder is there but the file is not.
enum class LookedFor { Folder, File };

// The failure, with its classic run-time number and a description, for an
// errno value left by a file-system call.
Failure SystemFailure(int errorNumber, LookedFor lookedFor = LookedFor::Folder);

}  // namespace voskel

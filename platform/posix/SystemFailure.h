#pragma once

#include <string>

#include "platform/Failure.h"

namespace voskel {

// The failure, with its classic run-time number and a description, for an
// errno value left by a file-system call on a file in folder. A name that
// does not exist is "path not found" (76), worded as for the folder list and
// naming the folder: the page file is created anew, so only a missing folder
// on the way can be at fault.
Failure SystemFailure(int errorNumber, const std::string& folder);

}  // namespace voskel

#pragma once

#include "platform/Failure.h"

namespace voskel {

// The failure, with its classic run-time number and a description, for an
// errno value left by a file-system call. A name that does not exist is
// "path not found" (76): the page file is created anew, so only a missing
// folder on the way can be at fault.
Failure SystemFailure(int errorNumber);

}  // namespace voskel

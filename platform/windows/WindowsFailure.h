#pragma once

#include <cstdint>
#include <string>

#include "platform/Failure.h"

namespace voskel {

// The cause behind a Windows error code (GetLastError), as the errno value
// a POSIX system gives for it, so that both builds report one cause with
// one number and one description (SystemFailure).
int ErrnoOf(std::uint32_t windowsError);

// The failure for a Windows error code: SystemFailure of its cause.
// folder: the folder of the file, named by a "path not found" failure.
Failure WindowsFailure(std::uint32_t windowsError, const std::string& folder = {});

}  // namespace voskel

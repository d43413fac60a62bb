#pragma once

// The Windows build's page file, where the other layers include the POSIX one.
#include "platform/windows/PageFile.h"

#pragma once

#include <string>
#include <vector>

#include "platform/Toolkit.h"

namespace voskel {

// The program once the toolkit is up: reads the command line (the
// arguments after the program's name, the toolkit's own options taken out),
// opens the window, brings in the files named and runs until the program
// ends. Returns the exit status.
int RunProgram(Toolkit& toolkit, const std::vector<std::string>& arguments);

}  // namespace voskel

#pragma once

#include <string>
#include <vector>

namespace voskel::qt {

// The arguments without the options Qt takes for itself (-platform NAME,
// -style=NAME, -reverse …, also written with two dashes), so that the
// program's own options can be checked before the toolkit starts.
std::vector<std::string> WithoutToolkitOptions(const std::vector<std::string>& arguments);

}  // namespace voskel::qt

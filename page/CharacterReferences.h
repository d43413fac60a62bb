#pragma once

#include <string>
#include <string_view>

namespace voskel {

// text with every numeric character reference ("&#12354;", "&#x3042;")
// replaced by its character, in UTF-8. A reference needs its closing ';'
// and must name a Unicode scalar value other than NUL; anything else is
// left as it is.
std::string ResolveNumericReferences(std::string_view text);

}  // namespace voskel

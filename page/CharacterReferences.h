#pragma once

#include <string>
#include <string_view>

#include "platform/Cp932.h"

namespace voskel {

// text with every numeric character reference ("&#12354;", "&#x3042;")
// replaced by its character, in UTF-8. A reference needs its closing ';'
// and must name a Unicode scalar value other than NUL; anything else is
// left as it is.
std::string ResolveNumericReferences(std::string_view text);

// text with only the references the page writer itself writes replaced by
// their characters: "&#13;" and "&#10;" (CR and LF), and the decimal
// reference the encoder writes for a character code page 932 lacks. Any
// other reference ("&#65;", "&#x3042;", "&#60;") stays text, so that a page
// read back and written again has the same bytes.
std::string ResolveWrittenReferences(std::string_view text, Cp932Encoder& encoder);

}  // namespace voskel

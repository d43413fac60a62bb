#pragma once

#include <string>
#include <string_view>

namespace voskel {

// The page writer writes the texts of the list as they are: a list holds
// what goes into the page. A title or an address brought in from another
// file is text, not markup, and is put into that form once, as it joins
// the list, so that the page shows it as the browser did and no stranger's
// text becomes a tag or leaves its attribute.

// The title as page text: '&', '<' and '>' as "&amp;", "&lt;" and "&gt;".
std::string TitleAsPageText(std::string_view title);

// The address as an attribute value in double quotes: '"', '<' and '>'
// percent-encoded ("%22", "%3C", "%3E"), as browsers send them anyway.
std::string AddressAsPageText(std::string_view address);

}  // namespace voskel

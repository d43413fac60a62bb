/*
 * Shares out a page's line breaks between the run above the links and the gaps between them.
 */
#include "page/PageLines.h"

namespace voskel {

std::optional<PageSpacing> SpacingFor(int linkCount) {
  // Two breaks between links while they fit, then one.
  PageSpacing spacing{36 - 2 * linkCount, "<BR><BR>"};
  // 18 links give 0 and keep double breaks; 19 give -2, so 16 leading breaks and single ones.
  if (spacing.LeadingBreaks < 0) {
    spacing.LeadingBreaks = 35 - linkCount;
    if (spacing.LeadingBreaks < 0) return std::nullopt;
    spacing.LinkSeparator = "<BR>";
  }
  return spacing;
}

std::string BreakRun(int leadingBreaks) {
  std::string run;
  // A negative count would turn into a huge size_t.
  run.reserve(kBreak.size() * static_cast<std::size_t>(leadingBreaks > 0 ? leadingBreaks : 0));
  for (int i = 0; i < leadingBreaks; ++i) run += kBreak;
  return run;
}

}  // namespace voskel

#include "page/WritePage.h"

#include "page/PageLines.h"
#include "platform/OutputPath.h"

namespace voskel {

bool WritePage(const LinkList& links, const std::string& folder, const std::string& pfName,
               MessageBox& messageBox, TextOutput& output) {
  const std::int16_t n = links.Count();
  const std::optional<PageSpacing> spacing = SpacingFor(n);
  if (!spacing) {
    messageBox.Show("リンクが多すぎます", MessageStyle::OkOnly, std::string());
    return false;
  }

  output.Open(JoinFilePath(folder, pfName, ".html"));
  output.WriteLines(kHeadBeforeBreaksBlock);
  output.WriteLine(BreakRun(spacing->LeadingBreaks));
  output.WriteLines(kHeadAfterBreaksBlock);

  std::string line;
  for (std::int16_t k = 0; k < n; ++k) {
    const LinkEntry entry = links.EntryAt(k);
    output.WriteLines(kLinkOpeningBlock);
    line.assign(kHrefBefore).append(entry.linkPath).append(kHrefAfter);
    output.WriteLine(line);
    output.WriteLine({});
    line.assign(entry.displayText)
        .append(kLinkClose)
        .append(k + 1 < n ? spacing->LinkSeparator : kLastLinkEnd);
    output.WriteLine(line);
    output.WriteLine({});
  }

  output.WriteLines(kTailBlock);
  output.Close();
  return true;
}

}  // namespace voskel

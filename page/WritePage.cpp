#include "page/WritePage.h"

#include "page/PageLines.h"
#include "platform/OutputPath.h"

namespace voskel {
namespace {

// Appends a text of the list as stored, except that it cannot break the
// page's lines: CR and LF become "&#13;" and "&#10;", NUL is dropped.
std::string& AppendListText(std::string& line, std::string_view text) {
  constexpr std::string_view kBreaking("\r\n\0", 3);
  for (std::size_t at = text.find_first_of(kBreaking); at != std::string_view::npos;
       at = text.find_first_of(kBreaking)) {
    line.append(text.substr(0, at));
    if (text[at] == '\r') line.append("&#13;");
    if (text[at] == '\n') line.append("&#10;");
    text.remove_prefix(at + 1);
  }
  return line.append(text);
}

}  // namespace

bool WritePage(const LinkList& links, const std::string& folder, const std::string& pfName,
               MessageBox& messageBox, TextOutput& output) {
  const std::int16_t n = links.Count();
  const std::optional<PageSpacing> spacing = SpacingFor(n);
  if (!spacing) {
    messageBox.Show("リンクが多すぎます", MessageStyle::OkOnly, std::string());
    return false;
  }

  output.Open(JoinFilePath(folder, pfName, ".html"));
  for (const std::string_view line : kHeadBeforeBreaks) output.WriteLine(line);
  output.WriteLine(BreakRun(spacing->LeadingBreaks));
  for (const std::string_view line : kHeadAfterBreaks) output.WriteLine(line);

  std::string line;
  for (std::int16_t k = 0; k < n; ++k) {
    const LinkEntry entry = links.EntryAt(k);
    for (const std::string_view opening : kLinkOpening) output.WriteLine(opening);
    line.assign(kHrefBefore);
    AppendListText(line, entry.linkPath).append(kHrefAfter);
    output.WriteLine(line);
    output.WriteLine({});
    line.clear();
    AppendListText(line, entry.displayText)
        .append(kLinkClose)
        .append(k + 1 < n ? spacing->LinkSeparator : kLastLinkEnd);
    output.WriteLine(line);
    output.WriteLine({});
  }

  for (const std::string_view tailLine : kTail) output.WriteLine(tailLine);
  output.Close();
  return true;
}

}  // namespace voskel

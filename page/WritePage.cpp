#include "page/WritePage.h"

#include "page/PageLines.h"
#include "platform/Failure.h"
#include "platform/OutputPath.h"

namespace voskel {
namespace {

// Appends a text of the list as stored, except that it cannot break the
// page's lines: CR and LF become "&#13;" and "&#10;", NUL is dropped.
std::string& AppendListText(std::string& line, std::string_view text) {
  // Almost every text holds none of the three: three fast searches tell.
  // (find_first_of would search its set once for every character.)
  if (text.find('\r') == std::string_view::npos && text.find('\n') == std::string_view::npos &&
      text.find('\0') == std::string_view::npos) {
    return line.append(text);
  }
  std::size_t plain = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c != '\r' && c != '\n' && c != '\0') continue;
    line.append(text.substr(plain, at - plain));
    if (c == '\r') line.append("&#13;");
    if (c == '\n') line.append("&#10;");
    plain = at + 1;
  }
  return line.append(text.substr(plain));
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

  // The page goes into the folder shown, under the name typed: a name with
  // a separator would put it elsewhere.
  if (HoldsPathSeparator(pfName)) throw Failure(FailureNumber::BadFileName, "ファイル名が正しくありません。");
  output.Open(JoinFilePath(folder, pfName, ".html"));
  output.WriteLines(kHeadBeforeBreaksBlock);
  output.WriteLine(BreakRun(spacing->LeadingBreaks));
  output.WriteLines(kHeadAfterBreaksBlock);

  std::string line;
  for (std::int16_t k = 0; k < n; ++k) {
    const LinkEntry entry = links.EntryAt(k);
    output.WriteLines(kLinkOpeningBlock);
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

  output.WriteLines(kTailBlock);
  output.Close();
  return true;
}

}  // namespace voskel

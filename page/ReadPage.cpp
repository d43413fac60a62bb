#include "page/ReadPage.h"

#include <span>
#include <string>

#include "page/CharacterReferences.h"
#include "page/PageLines.h"
#include "platform/DecodeToUtf8.h"

namespace voskel {
namespace {

// The lines of text, each ended by CR LF, the last one included; none when
// the text does not end in CR LF. Stops after maxLines + 1: more are too many.
std::vector<std::string_view> CrLfLines(std::string_view text, std::size_t maxLines) {
  std::vector<std::string_view> lines;
  if (!text.ends_with("\r\n")) return lines;
  std::size_t start = 0;
  while (start < text.size() && lines.size() <= maxLines) {
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Takes the next line when it equals expected.
class LineReader {
 public:
  LineReader(std::span<const std::string_view> lines, Cp932Encoder& encoder)
      : lines_(lines), encoder_(encoder) {}

  bool Fixed(std::string_view expected) { return at_ < lines_.size() && lines_[at_++] == expected; }
  template <std::size_t N>
  bool Fixed(const std::array<std::string_view, N>& expected) {
    for (const std::string_view line : expected) {
      if (!Fixed(line)) return false;
    }
    return true;
  }
  // The next line without prefix and suffix, when it has both.
  bool Between(std::string_view prefix, std::string_view suffix, std::string& inner) {
    if (at_ >= lines_.size()) return false;
    const std::string_view line = lines_[at_++];
    if (line.size() < prefix.size() + suffix.size() || !line.starts_with(prefix) || !line.ends_with(suffix)) {
      return false;
    }
    inner = ResolveWrittenReferences(line.substr(prefix.size(), line.size() - prefix.size() - suffix.size()),
                                     encoder_);
    return true;
  }

 private:
  std::span<const std::string_view> lines_;
  Cp932Encoder& encoder_;  // tells the references the writer writes
  std::size_t at_ = 0;
};

constexpr std::size_t kHeadLines = kHeadBeforeBreaks.size() + 1 + kHeadAfterBreaks.size();
constexpr std::size_t kGroupLines = kLinkOpening.size() + 4;
// The longest page: 35 links.
constexpr std::size_t kMostLines = kHeadLines + 35 * kGroupLines + kTail.size();

bool ReadLines(std::span<const std::string_view> lines, std::vector<LinkEntry>& links) {
  const std::size_t fixedLines = kHeadLines + kTail.size();
  if (lines.size() < fixedLines || (lines.size() - fixedLines) % kGroupLines != 0) return false;
  const int n = static_cast<int>((lines.size() - fixedLines) / kGroupLines);
  const std::optional<PageSpacing> spacing = SpacingFor(n);
  if (!spacing) return false;

  Cp932Encoder encoder;
  LineReader reader(lines, encoder);
  if (!reader.Fixed(kHeadBeforeBreaks) || !reader.Fixed(BreakRun(spacing->LeadingBreaks)) ||
      !reader.Fixed(kHeadAfterBreaks)) {
    return false;
  }
  const std::string textEnd = std::string(kLinkClose).append(spacing->LinkSeparator);
  const std::string lastTextEnd = std::string(kLinkClose).append(kLastLinkEnd);
  for (int k = 0; k < n; ++k) {
    LinkEntry entry;
    if (!reader.Fixed(kLinkOpening) || !reader.Between(kHrefBefore, kHrefAfter, entry.linkPath) ||
        !reader.Fixed("") || !reader.Between("", k + 1 < n ? textEnd : lastTextEnd, entry.displayText) ||
        !reader.Fixed("")) {
      return false;
    }
    links.push_back(std::move(entry));
  }
  return reader.Fixed(kTail);
}

}  // namespace

PageLinks ReadPage(std::string_view bytes) {
  PageLinks page;
  // Every page starts with this line, all ASCII, whatever the links.
  const std::string firstLine = std::string(kHeadBeforeBreaks.front()).append("\r\n");
  if (!bytes.starts_with(firstLine)) return page;

  page.result = PageLinks::Result::BrokenPage;
  // The writer leaves NUL out of every text: a page holding one was changed.
  if (bytes.find('\0') != std::string_view::npos) return page;
  const Decoded text = DecodeToUtf8(bytes, "CP932");
  if (text.result != Decoded::Result::Ok) return page;
  const std::vector<std::string_view> lines = CrLfLines(text.utf8, kMostLines);
  if (!ReadLines(lines, page.links)) {
    page.links.clear();
    return page;
  }
  page.result = PageLinks::Result::Page;
  return page;
}

}  // namespace voskel

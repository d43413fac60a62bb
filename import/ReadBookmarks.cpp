#include "import/ReadBookmarks.h"

#include <gumbo.h>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "import/MarkupScan.h"
#include "platform/DecodeToUtf8.h"

namespace voskel {
namespace {

// The iconv name of a charset label, as browsers read the label; "" for UTF-8.
std::string IconvCharset(std::string_view label) {
  const std::string name = Lowered(label);
  static constexpr std::array<std::string_view, 6> kUtf8 = {
      "", "utf-8", "utf8", "unicode-1-1-utf-8", "unicode11utf8", "unicode20utf8"};
  static constexpr std::array<std::string_view, 7> kShiftJis = {
      "shift_jis", "shift-jis", "sjis", "ms_kanji", "x-sjis", "windows-31j", "csshiftjis"};
  static constexpr std::array<std::string_view, 5> kLatin1 = {"iso-8859-1", "latin1", "l1", "us-ascii",
                                                              "ascii"};
  const auto in = [&](const auto& labels) {
    return std::find(labels.begin(), labels.end(), name) != labels.end();
  };
  if (in(kUtf8)) return {};
  if (in(kShiftJis)) return "CP932";  // browsers read Shift_JIS as Windows-31J
  if (in(kLatin1)) return "CP1252";
  return name;
}

struct GumboDeleter {
  void operator()(GumboOutput* output) const { gumbo_destroy_output(&kGumboDefaultOptions, output); }
};

// The text inside node, in document order.
std::string TextOf(const GumboNode* node) {
  std::string text;
  std::vector<const GumboNode*> pending{node};
  while (!pending.empty()) {
    const GumboNode* current = pending.back();
    pending.pop_back();
    if (current->type == GUMBO_NODE_TEXT || current->type == GUMBO_NODE_WHITESPACE ||
        current->type == GUMBO_NODE_CDATA) {
      text += current->v.text.text;
    } else if (current->type == GUMBO_NODE_ELEMENT) {
      const GumboVector& children = current->v.element.children;
      for (unsigned i = children.length; i > 0; --i)
        pending.push_back(static_cast<GumboNode*>(children.data[i - 1]));
    }
  }
  return text;
}

// Every <a> with a non-empty href below root, in document order. Iterative:
// the nesting is bounded, but not small.
std::vector<LinkEntry> Links(const GumboNode* root) {
  std::vector<LinkEntry> links;
  std::vector<const GumboNode*> pending{root};
  while (!pending.empty()) {
    const GumboNode* node = pending.back();
    pending.pop_back();
    if (node->type != GUMBO_NODE_ELEMENT) continue;
    const GumboElement& element = node->v.element;
    if (element.tag == GUMBO_TAG_A) {
      const GumboAttribute* href = gumbo_get_attribute(&element.attributes, "href");
      if (href != nullptr && *href->value != '\0') {
        LinkEntry entry{TextOf(node), href->value};
        if (entry.displayText.empty()) entry.displayText = entry.linkPath;
        links.push_back(std::move(entry));
      }
      continue;  // the parser never nests a link in a link
    }
    for (unsigned i = element.children.length; i > 0; --i) {
      pending.push_back(static_cast<const GumboNode*>(element.children.data[i - 1]));
    }
  }
  return links;
}

}  // namespace

BookmarkLinks ReadBookmarks(std::string_view bytes) {
  BookmarkLinks bookmarks;
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  const MarkupScan scan = ScanMarkup(bytes);
  if (Lowered(scan.doctype) != "netscape-bookmark-file-1" || scan.unusual) return bookmarks;
  if (scan.tooDeep) {
    bookmarks.result = BookmarkLinks::Result::TooDeep;
    return bookmarks;
  }
  bookmarks.charset = scan.charset;
  bookmarks.complete = !scan.cut;
  std::string_view html = bytes.substr(0, scan.end);

  Decoded decoded;
  const std::string charset = IconvCharset(scan.charset);
  if (!charset.empty()) {
    decoded = DecodeToUtf8(html, charset);
    if (decoded.result == Decoded::Result::UnknownCharset) {
      bookmarks.result = BookmarkLinks::Result::UnknownCharset;
      return bookmarks;
    }
    if (decoded.result == Decoded::Result::InvalidBytes) {
      bookmarks.result = BookmarkLinks::Result::InvalidBytes;
      return bookmarks;
    }
    // The parser reads the decoded text, which may hold quite other markup
    // (UTF-16, UTF-7 or EBCDIC hide it from a scan of the bytes): the
    // bounds are those of the decoded text.
    const MarkupScan again = ScanMarkup(decoded.utf8);
    if (Lowered(again.doctype) != "netscape-bookmark-file-1" || again.unusual) {
      bookmarks.result = BookmarkLinks::Result::NotBookmarks;
      return bookmarks;
    }
    if (again.tooDeep) {
      bookmarks.result = BookmarkLinks::Result::TooDeep;
      return bookmarks;
    }
    bookmarks.complete = bookmarks.complete && !again.cut;
    html = std::string_view(decoded.utf8).substr(0, again.end);
  }

  GumboOptions options = kGumboDefaultOptions;
  options.max_errors = 0;  // keeps no list of the parse errors
  const std::unique_ptr<GumboOutput, GumboDeleter> output(
      gumbo_parse_with_options(&options, html.data(), html.size()));
  bookmarks.links = Links(output->root);
  bookmarks.result = BookmarkLinks::Result::Bookmarks;
  return bookmarks;
}

}  // namespace voskel

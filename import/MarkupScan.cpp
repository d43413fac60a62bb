#include "import/MarkupScan.h"

#include <algorithm>
#include <array>
#include <vector>

namespace voskel {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }
bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

template <std::size_t N>
bool OneOf(std::string_view name, const std::array<std::string_view, N>& names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Elements that never hold anything.
constexpr std::array<std::string_view, 19> kVoid = {
    "area", "base",  "basefont", "bgsound", "br",   "col",   "embed",  "frame", "hr", "image",
    "img",  "input", "keygen",   "link",    "meta", "param", "source", "track", "wbr"};
// Elements the parser reopens after a block closed them.
constexpr std::array<std::string_view, 14> kFormatting = {
    "a", "b", "big", "code", "em", "font", "i", "nobr", "s", "small", "strike", "strong", "tt", "u"};
// Elements whose end the parser implies when a block around them ends.
constexpr std::array<std::string_view, 10> kImpliedEnd = {"dd", "dt", "li", "optgroup", "option",
                                                          "p",  "rb", "rp", "rt",       "rtc"};
// Elements whose end tag closes them through implied ends (p, dt ...).
constexpr std::array<std::string_view, 33> kBlocks = {
    "address", "article", "aside", "blockquote", "button",   "center",     "dd",     "details", "dialog",
    "dir",     "div",     "dl",    "dt",         "fieldset", "figcaption", "figure", "footer",  "form",
    "h1",      "h2",      "h3",    "h4",         "h5",       "h6",         "header", "hgroup",  "li",
    "listing", "main",    "menu",  "nav",        "ol",       "ul"};
// Elements no bookmarks file holds, whose content the parser reads by
// rules of its own (raw text, foreign content, other insertion modes).
constexpr std::array<std::string_view, 13> kUnusual = {
    "frameset", "iframe", "math", "noembed",  "noframes", "plaintext", "script",
    "select",   "style",  "svg",  "template", "textarea", "xmp"};

struct Tag {
  std::string name;  // lower case
  bool end = false;
  std::size_t attributes = 0;  // as written, duplicates included
  std::string charset;         // for <meta>: what it declares
};

// The charset named in a content attribute ("text/html; charset=UTF-8").
std::string CharsetInContent(std::string_view content) {
  const std::string lowered = Lowered(content);
  const std::size_t at = lowered.find("charset");
  if (at == std::string::npos) return {};
  std::size_t i = at + 7;
  while (i < content.size() && IsSpace(content[i])) ++i;
  if (i >= content.size() || content[i] != '=') return {};
  ++i;
  while (i < content.size() && IsSpace(content[i])) ++i;
  if (i < content.size() && (content[i] == '"' || content[i] == '\'')) {
    const char quote = content[i++];
    const std::size_t close = content.find(quote, i);
    return close == std::string_view::npos ? std::string() : std::string(content.substr(i, close - i));
  }
  std::size_t stop = i;
  while (stop < content.size() && !IsSpace(content[stop]) && content[stop] != ';') ++stop;
  return std::string(content.substr(i, stop - i));
}

// Reads the tag whose name starts at `at` (after "<" or "</") as the
// tokenizer does: attribute values are quoted only after '='. Returns the
// position after its '>', or npos when the file ends inside it.
std::size_t ReadTag(std::string_view html, std::size_t at, Tag& tag) {
  const std::size_t size = html.size();
  std::size_t i = at;
  while (i < size && !IsSpace(html[i]) && html[i] != '/' && html[i] != '>') tag.name += Lower(html[i++]);
  const bool meta = tag.name == "meta";
  std::string httpEquiv;
  std::string content;
  while (i < size) {
    while (i < size && (IsSpace(html[i]) || html[i] == '/')) ++i;
    if (i >= size) break;
    if (html[i] == '>') {
      if (meta && tag.charset.empty() && Lowered(httpEquiv) == "content-type") {
        tag.charset = CharsetInContent(content);
      }
      return i + 1;
    }
    const std::size_t nameStart = i++;  // the first character may be '='
    ++tag.attributes;
    while (i < size && !IsSpace(html[i]) && html[i] != '/' && html[i] != '>' && html[i] != '=') ++i;
    const std::string name = meta ? Lowered(html.substr(nameStart, i - nameStart)) : std::string();
    while (i < size && IsSpace(html[i])) ++i;
    if (i >= size || html[i] != '=') continue;
    ++i;
    while (i < size && IsSpace(html[i])) ++i;
    std::size_t valueStart = i;
    std::size_t valueEnd = i;
    if (i < size && (html[i] == '"' || html[i] == '\'')) {
      const std::size_t close = html.find(html[i], i + 1);
      if (close == std::string_view::npos) return std::string_view::npos;
      valueStart = i + 1;
      valueEnd = close;
      i = close + 1;
    } else {
      while (i < size && !IsSpace(html[i]) && html[i] != '>') ++i;
      valueEnd = i;
    }
    if (!meta) continue;
    const std::string_view value = html.substr(valueStart, valueEnd - valueStart);
    if (name == "charset" && tag.charset.empty()) tag.charset = std::string(value);
    if (name == "http-equiv") httpEquiv = std::string(value);
    if (name == "content") content = std::string(value);
  }
  return std::string_view::npos;
}

// Where a comment that opens at `at` ("<!--") ends, as the tokenizer ends
// it: at "-->", "--!>", or at once for "<!-->" and "<!--->".
std::size_t CommentEnd(std::string_view html, std::size_t at) {
  const std::size_t body = at + 4;
  if (html.substr(body).starts_with(">")) return body + 1;
  if (html.substr(body).starts_with("->")) return body + 2;
  const std::size_t close = html.find("--", body);
  for (std::size_t dash = close; dash != std::string_view::npos; dash = html.find("--", dash + 1)) {
    if (html.substr(dash + 2).starts_with(">")) return dash + 3;
    if (html.substr(dash + 2).starts_with("!>")) return dash + 4;
  }
  return std::string_view::npos;
}

// Where the text of a <title> ends: at the first "</title" followed by a
// space, '/' or '>' (the text in between is not markup). Returns the
// position of its '<', or npos when the file ends first.
std::size_t TitleEnd(std::string_view html, std::size_t from) {
  constexpr std::string_view kName = "title";
  for (std::size_t lt = html.find("</", from); lt != std::string_view::npos; lt = html.find("</", lt + 1)) {
    const std::size_t after = lt + 2 + kName.size();
    if (after >= html.size()) return std::string_view::npos;
    if (Lowered(html.substr(lt + 2, kName.size())) == kName &&
        (IsSpace(html[after]) || html[after] == '/' || html[after] == '>')) {
      return lt;
    }
  }
  return std::string_view::npos;
}

// The doctype's name in "<!DOCTYPE name ...>" (the part after "<!").
std::string DoctypeName(std::string_view declaration) {
  if (declaration.size() < 7 || Lowered(declaration.substr(0, 7)) != "doctype") return {};
  std::size_t i = 7;
  while (i < declaration.size() && IsSpace(declaration[i])) ++i;
  std::size_t stop = i;
  while (stop < declaration.size() && !IsSpace(declaration[stop])) ++stop;
  return std::string(declaration.substr(i, stop - i));
}

// The most elements one rebuild of formatting elements makes: eight rounds
// of at most three copies and one new element.
constexpr std::size_t kMostAdopted = 32;

// How many elements the parser may make around a start tag of its own: a
// cell without a row makes the row and the table body, a column its group,
// an <isindex> a form with a label and two rules.
std::size_t ImpliedParents(std::string_view name) {
  if (name == "td" || name == "th") return 2;
  if (name == "tr" || name == "col") return 1;
  if (name == "isindex") return 5;
  return 0;
}

// The stack of open elements as the parser could at most have it. It pops
// only where the parser surely pops too, so it is never shallower than the
// parser's, and the formatting elements on it include every one the parser
// may reopen.
class OpenElements {
 public:
  std::size_t Depth() const { return names_.size(); }
  std::size_t Formatting() const { return formatting_; }
  // The attributes of the open formatting elements: what reopening them
  // all copies.
  std::size_t FormattingAttributes() const { return formattingAttributes_; }
  // Whether the tag may make the parser rebuild formatting elements around a
  // block ("<b><p></b>"), which makes new elements: a formatting end tag
  // that does not close the innermost element, or a new <a> or <nobr>
  // while formatting elements are open.
  bool MayAdopt(const std::string& name, bool end) const {
    if (end) return OneOf(name, kFormatting) && Top() != name;
    return (name == "a" || name == "nobr") && formatting_ > 0;
  }

  void Start(const std::string& name, std::size_t attributes) {
    // Parents the parser makes of itself, kept open from above.
    for (std::size_t i = ImpliedParents(name); i > 0; --i) {
      names_.emplace_back();
      attributes_.push_back(0);
    }
    if (OneOf(name, kVoid)) return;
    // A new item ends the one before it; a block ends an open paragraph.
    if (Top() == "p" &&
        (name == "p" || name == "dt" || name == "dd" || name == "li" || OneOf(name, kBlocks))) {
      Pop();
    }
    if ((name == "dt" || name == "dd") && (Top() == "dt" || Top() == "dd")) Pop();
    if (name == "li" && Top() == "li") Pop();
    if (name == "option" && Top() == "option") Pop();
    names_.push_back(name);
    attributes_.push_back(attributes);
    if (OneOf(name, kFormatting)) {
      ++formatting_;
      formattingAttributes_ += attributes;
    }
  }

  void End(const std::string& name) {
    if (Top() == name) {
      Pop();
      return;
    }
    if (!OneOf(name, kBlocks) && name != "p") return;
    // "</dl>" closes the open <dt> and <p> inside it, then the list.
    std::size_t i = names_.size();
    while (i > 0 && OneOf(std::string_view(names_[i - 1]), kImpliedEnd) && names_[i - 1] != name) --i;
    if (i == 0 || names_[i - 1] != name) return;
    while (names_.size() >= i) Pop();
  }

 private:
  std::string_view Top() const { return names_.empty() ? std::string_view() : names_.back(); }
  void Pop() {
    if (OneOf(std::string_view(names_.back()), kFormatting)) {
      --formatting_;
      formattingAttributes_ -= attributes_.back();
    }
    names_.pop_back();
    attributes_.pop_back();
  }

  std::vector<std::string> names_;
  std::vector<std::size_t> attributes_;  // of each open element
  std::size_t formatting_ = 0;
  std::size_t formattingAttributes_ = 0;
};

}  // namespace

std::string Lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), Lower);
  return out;
}

MarkupScan ScanMarkup(std::string_view html, const MarkupLimits& limits) {
  MarkupScan scan;
  scan.end = html.size();
  OpenElements open;
  // html, head and body, which the parser adds of itself.
  constexpr std::size_t kImplied = 3;
  std::size_t elements = kImplied;
  std::size_t links = 0;
  std::size_t attributes = 0;
  // The parser merges the attributes of every <html> and of every <body>
  // into the one element, comparing each with those already there.
  std::size_t htmlAttributes = 0;
  std::size_t bodyAttributes = 0;
  bool seenContent = false;  // anything but spaces and comments
  if (kImplied > limits.maxDepth) {
    scan.tooDeep = true;
    return scan;
  }
  constexpr std::size_t npos = std::string_view::npos;
  std::size_t i = 0;
  while (i < html.size()) {
    const std::size_t lt = html.find('<', i);
    const std::size_t textEnd = lt == npos ? html.size() : lt;
    if (textEnd > i) {
      // Text: the parser reopens the formatting elements before it.
      elements += open.Formatting();
      attributes += open.FormattingAttributes();
      if (!std::all_of(html.begin() + static_cast<std::ptrdiff_t>(i),
                       html.begin() + static_cast<std::ptrdiff_t>(textEnd), IsSpace)) {
        seenContent = true;
      }
    }
    if (elements > limits.maxElements || attributes > limits.maxAttributes) {
      scan.end = i;
      scan.cut = true;
      break;
    }
    if (lt == npos || lt + 1 >= html.size()) break;
    const char next = html[lt + 1];
    if (next == '!') {
      if (html.substr(lt).starts_with("<!--")) {
        i = CommentEnd(html, lt);
      } else {
        const std::size_t close = html.find('>', lt);
        if (!seenContent && close != npos) scan.doctype = DoctypeName(html.substr(lt + 2, close - lt - 2));
        seenContent = true;
        i = close == npos ? close : close + 1;
      }
    } else if (next == '?' || (next == '/' && lt + 2 < html.size() && !IsAlpha(html[lt + 2]))) {
      const std::size_t close = html.find('>', lt);  // a bogus comment
      i = close == npos ? close : close + 1;
    } else if (IsAlpha(next) || next == '/') {
      seenContent = true;
      Tag tag;
      tag.end = next == '/';
      i = ReadTag(html, lt + (tag.end ? 2 : 1), tag);
      if (i == npos) break;  // cut off inside the tag: the parser drops it
      if (!tag.end && OneOf(std::string_view(tag.name), kUnusual)) {
        scan.unusual = true;
        break;
      }
      // "</p>" with no paragraph open makes an empty one, "</br>" a break.
      if (!tag.end || tag.name == "p" || tag.name == "br") {
        elements += 1 + ImpliedParents(tag.name) + open.Formatting();
        attributes += open.FormattingAttributes();
      }
      if (open.MayAdopt(tag.name, tag.end)) {
        elements += kMostAdopted;
        attributes += kMostAdopted * open.FormattingAttributes();
      }
      attributes += tag.attributes;
      if (!tag.end && tag.name == "html") htmlAttributes += tag.attributes;
      if (!tag.end && tag.name == "body") bodyAttributes += tag.attributes;
      if (!tag.end && tag.name == "a") ++links;
      if (elements > limits.maxElements || links > limits.maxLinks || attributes > limits.maxAttributes ||
          std::max({tag.attributes, htmlAttributes, bodyAttributes}) > limits.maxTagAttributes) {
        scan.end = lt;
        scan.cut = true;
        break;
      }
      if (tag.end) {
        if ((tag.name == "p" || tag.name == "br") && open.Depth() + kImplied + 1 > limits.maxDepth) {
          scan.tooDeep = true;
          break;
        }
        open.End(tag.name);
        continue;
      }
      if (scan.charset.empty()) scan.charset = tag.charset;
      // A void element, or one made for "</p>" or "</br>", stands one below
      // the open ones for a moment.
      if (open.Depth() + kImplied + 1 > limits.maxDepth) {
        scan.tooDeep = true;
        break;
      }
      open.Start(tag.name, tag.attributes);
      if (open.Depth() + kImplied > limits.maxDepth) {
        scan.tooDeep = true;
        break;
      }
      if (tag.name == "title") i = TitleEnd(html, i);
    } else {
      seenContent = true;
      i = lt + 1;  // a '<' that opens nothing
    }
  }
  return scan;
}

}  // namespace voskel

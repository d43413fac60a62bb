#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/LinkList.h"

namespace voskel {

// How far an HTML parser may be let loose on a file. The parser's cost grows
// with the nesting of elements and with the formatting elements it has to
// reopen (each <b> left open is reopened at every later paragraph, with a
// copy of its attributes), and it compares every attribute of a tag with
// the ones before it, so a small hostile file can cost it minutes and
// gigabytes. The scan estimates all of it from above, in one pass over the
// tags, without building anything. The depth also bounds the parser's
// recursion when it frees what it built.
struct MarkupLimits {
  std::size_t maxDepth = 256;        // refuse anything nested deeper
  std::size_t maxElements = 300000;  // elements, counting each reopening
  // <a> start tags: one more than a list holds, so that a full list says so.
  std::size_t maxLinks = kMaxLinks + 1;
  // Attributes of one element (for <html> and <body>, of all their tags
  // together, which the parser merges into one), and of all elements,
  // counting the copies reopening makes.
  std::size_t maxTagAttributes = 256;
  std::size_t maxAttributes = 300000;
};

struct MarkupScan {
  // The doctype the file starts with (after spaces and comments), as written;
  // empty when it starts otherwise.
  std::string doctype;
  // The charset a <meta> declares, as written; empty when none does.
  std::string charset;
  bool tooDeep = false;
  // An element no bookmarks file holds, whose content the parser reads by
  // rules the scan does not follow (<script>, <select>, <svg> ...).
  bool unusual = false;
  // The parser is to see only bytes [0, end): the rest would take it past
  // maxElements, maxLinks, maxTagAttributes or maxAttributes. end == the size when nothing is cut.
  std::size_t end = 0;
  bool cut = false;
};

MarkupScan ScanMarkup(std::string_view html, const MarkupLimits& limits = {});

// text with the ASCII capitals lowered, as HTML compares names.
std::string Lowered(std::string_view text);

}  // namespace voskel

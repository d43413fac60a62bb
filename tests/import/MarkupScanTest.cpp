/*
 * Holds the markup scan against the gumbo parser it guards. Two tests build random markup from
 * token lists, let the parser build its tree, measure that tree, and then scan the same text with
 * a limit one below the measured value, which the scan has to report as exceeded. An estimate that
 * is too high passes; one that is too low fails. The last two tests use fixed text to pin down the
 * doctype, the charset and the exact place of a cut.
 */
#include <gtest/gtest.h>
#include <gumbo.h>

#include <array>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "import/MarkupScan.h"

namespace voskel::test {
namespace {

// What the parser really builds: the deepest element (html is 1) and the
// number of elements.
struct Built {
  std::size_t depth = 0;
  std::size_t elements = 0;
  std::size_t attributes = 0;      // of all elements
  std::size_t mostAttributes = 0;  // of one element
};

// Walks the finished tree from the html element with its own stack of nodes and depths, so a
// deeply nested tree uses no call stack here. For "<b>" the parser builds html, head, body and b:
// depth 3, 4 elements.
Built Parse(const std::string& html) {
  // The deleter hands the tree back to gumbo with the same options it was made with, after the
  // walk below has finished with its nodes.
  const std::unique_ptr<GumboOutput, void (*)(GumboOutput*)> output(
      gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size()),
      [](GumboOutput* o) { gumbo_destroy_output(&kGumboDefaultOptions, o); });
  Built built;
  std::vector<std::pair<const GumboNode*, std::size_t>> pending{{output->root, 1}};
  while (!pending.empty()) {
    // The pair is copied, not bound by reference, because pop_back destroys the element it came
    // from.
    const auto [node, depth] = pending.back();
    pending.pop_back();
    // Text, whitespace and comments count for nothing and have no children to visit. Templates
    // have a node type of their own in gumbo but keep their data in the same element member, so
    // they are counted like other elements.
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE) continue;
    ++built.elements;
    built.depth = std::max(built.depth, depth);
    built.attributes += node->v.element.attributes.length;
    // The type is spelled out because the length is an unsigned int, and std::max takes two
    // arguments of one type.
    built.mostAttributes = std::max<std::size_t>(built.mostAttributes, node->v.element.attributes.length);
    const GumboVector& children = node->v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
      pending.emplace_back(static_cast<const GumboNode*>(children.data[i]), depth + 1);
    }
  }
  return built;
}

// The tokens are joined without regard to sense, so most inputs are badly nested. Some make the
// parser build more than was written: "<table><td>" gives table, tbody, tr and td. Others try the
// scan's reading of quotes: the quote in "<style><x a='</style>" is plain text, while "<p a='"
// opens a value that swallows the following tokens until a quote ends it. The array size has to
// follow the list, since missing entries would become empty tokens that add nothing. "<nobr>"
// stands here twice and is drawn twice as often.
constexpr std::array<std::string_view, 84> kTokens = {"<p>",
                                                      "</p>",
                                                      "<dl>",
                                                      "</dl>",
                                                      "<dt>",
                                                      "<dd>",
                                                      "<li>",
                                                      "</li>",
                                                      "<ul>",
                                                      "</ul>",
                                                      "<div>",
                                                      "</div>",
                                                      "<b>",
                                                      "</b>",
                                                      "<i id=1>",
                                                      "</i>",
                                                      "<a href=x>",
                                                      "</a>",
                                                      "<span>",
                                                      "</span>",
                                                      "<table>",
                                                      "</table>",
                                                      "<tr>",
                                                      "<td>",
                                                      "</td>",
                                                      "<h3>",
                                                      "</h3>",
                                                      "x",
                                                      " ",
                                                      "<br>",
                                                      "<hr>",
                                                      "<title>t</title>",
                                                      "<select>",
                                                      "<option>",
                                                      "</select>",
                                                      "<svg>",
                                                      "</svg>",
                                                      "<math>",
                                                      "<font>",
                                                      "</font>",
                                                      "<nobr>",
                                                      "<button>",
                                                      "</button>",
                                                      "<form>",
                                                      "</form>",
                                                      "<object>",
                                                      "</object>",
                                                      "<marquee>",
                                                      "<template>",
                                                      "</template>",
                                                      "<body>",
                                                      "<caption>",
                                                      "<colgroup>",
                                                      "<col>",
                                                      "<tbody>",
                                                      "<textarea>t</textarea>",
                                                      "<script>s</script>",
                                                      "<style>s</style>",
                                                      "<h1>",
                                                      "</h1>",
                                                      "<pre>",
                                                      "<!-- c -->",
                                                      "<DL><p>",
                                                      "</DL><p>",
                                                      "<th>",
                                                      "<isindex>",
                                                      "<image>",
                                                      "<frameset>",
                                                      "<frame>",
                                                      "<ruby>",
                                                      "<rb>",
                                                      "<rt>",
                                                      "<input>",
                                                      "<applet>",
                                                      "</br>",
                                                      "<p id=2>",
                                                      "<nobr>",
                                                      "</nobr>",
                                                      "<html>",
                                                      "<head>",
                                                      "<style><x a='</style>",
                                                      "<title><y b=\"</title>",
                                                      "<p a='",
                                                      "'>"};

// The scan's estimates are never below what the parser builds: a file it
// lets through cannot take the parser deeper or further than the limits.
// Random tag soup, with raw text that hides quotes and the tags that make
// the parser add, reopen or rebuild elements.
TEST(MarkupScanTest, EstimatesBoundWhatTheParserBuilds) {
  // The fixed seed gives the same inputs on every run with the same standard library, so a failure
  // can be repeated.
  std::mt19937 random(11);
  for (int round = 0; round < 3000; ++round) {
    std::string html = "<!DOCTYPE NETSCAPE-Bookmark-file-1>";
    const int length = std::uniform_int_distribution<int>(1, 120)(random);
    for (int i = 0; i < length; ++i) {
      // Both ends of the distribution are included, hence size() - 1.
      html += kTokens[std::uniform_int_distribution<std::size_t>(0, kTokens.size() - 1)(random)];
    }
    if (ScanMarkup(html).unusual) continue;  // refused before the parser sees it
    const Built built = Parse(html);
    // The limits are, in order, depth, elements and links; the two not under test are set out of
    // reach at 1u << 30. With "<b>", depth 3 is scanned with limit 2 and has to be called too
    // deep. The subtraction cannot wrap, because the parser adds html, head and body even to empty
    // input, so depth is at least 2 and elements at least 3.
    const MarkupScan tooDeep = ScanMarkup(html, {built.depth - 1, 1u << 30, 1u << 30});
    EXPECT_TRUE(tooDeep.tooDeep) << html << "\nparser's depth " << built.depth;
    const MarkupScan tooMany = ScanMarkup(html, {1u << 30, built.elements - 1, 1u << 30});
    EXPECT_TRUE(tooMany.cut) << html << "\nparser's elements " << built.elements;
    // EXPECT_TRUE lets the test go on, so without this one fault could print thousands of inputs.
    if (HasFailure()) break;
  }
}

// Tags with attributes, among them the formatting elements the parser
// copies when it reopens them and the ones whose attributes it merges.
constexpr std::array<std::string_view, 26> kAttributeTokens = {"<p>",
                                                               "</p>",
                                                               "<b a=1 b=2 c=3>",
                                                               "</b>",
                                                               "<i x y z>",
                                                               "</i>",
                                                               "<a href=x>",
                                                               "<a href=y q>",
                                                               "</a>",
                                                               "<nobr n=1>",
                                                               "</nobr>",
                                                               "<div d=1>",
                                                               "</div>",
                                                               "<table t=1>",
                                                               "<td c=1 d=2>",
                                                               "</table>",
                                                               "x",
                                                               "<font f=1 g=2>",
                                                               "</font>",
                                                               "<body b1 b2>",
                                                               "<html h1>",
                                                               "<body b1 b3>",
                                                               "<dl>",
                                                               "<dt e=1>",
                                                               "<span s>",
                                                               "</p q=1 r=2>"};

// The same for attributes: the scan cuts before the parser makes more, in
// all elements or in one.
TEST(MarkupScanTest, EstimatesBoundTheAttributesTheParserMakes) {
  std::mt19937 random(19);
  for (int round = 0; round < 3000; ++round) {
    std::string html = "<!DOCTYPE NETSCAPE-Bookmark-file-1>";
    const int length = std::uniform_int_distribution<int>(1, 120)(random);
    for (int i = 0; i < length; ++i) {
      html += kAttributeTokens[std::uniform_int_distribution<std::size_t>(
          0, kAttributeTokens.size() - 1)(random)];
    }
    // Nothing is skipped as unusual here, so a token added to the list above has to keep the bound
    // in every combination.
    const Built built = Parse(html);
    // Counting attributes as written would not be enough. In "<p><b a=1 b=2 c=3></p><p>x" the
    // parser reopens b in the second paragraph with copies of its attributes, which makes 6 in the
    // tree from 3 in the text. The scan then has to cut at a total limit of 5.
    MarkupLimits all{1u << 30, 1u << 30, 1u << 30};
    // With no attributes this wraps around to a huge value, but the check below then leaves the
    // limit unused.
    all.maxAttributes = built.attributes - 1;
    if (built.attributes > 0) {
      EXPECT_TRUE(ScanMarkup(html, all).cut) << html << "\n" << built.attributes;
    }
    MarkupLimits one{1u << 30, 1u << 30, 1u << 30};
    // The limit for a single element is tested apart from the total: in the same example the
    // largest element has 3 attributes, so the limit is 2.
    one.maxTagAttributes = built.mostAttributes - 1;
    if (built.mostAttributes > 0) {
      EXPECT_TRUE(ScanMarkup(html, one).cut) << html << "\n" << built.mostAttributes;
    }
    if (HasFailure()) break;
  }
}

TEST(MarkupScanTest, ReadsTheDoctypeAndTheDeclaredCharset) {
  // The doctype is found after a newline and a comment, and comes back without its keyword and
  // brackets. The charset is cut out of the CONTENT value and keeps its spelling.
  const MarkupScan scan = ScanMarkup(
      "\n<!-- x --><!DOCTYPE NETSCAPE-Bookmark-file-1>\n<META HTTP-EQUIV=\"Content-Type\" "
      "CONTENT=\"text/html; charset=Shift_JIS\">");
  EXPECT_EQ(scan.doctype, "NETSCAPE-Bookmark-file-1");
  EXPECT_EQ(scan.charset, "Shift_JIS");
  // The short form counts too, with a lower-case doctype keyword and single quotes.
  EXPECT_EQ(ScanMarkup("<!doctype html><meta charset='euc-jp'>").charset, "euc-jp");
  EXPECT_EQ(ScanMarkup("<title><meta charset=x></title>").charset, "");  // text, not a tag
}

TEST(MarkupScanTest, CutsBeforeTheFirstLinkTooMany) {
  const std::string link = "<DT><A HREF=\"x\">y</A>\n";
  const std::string html = "<DL><p>\n" + link + link + link;
  // Depth and elements have ample room, so the link limit of 2 alone causes the cut. It falls
  // right before the third "<A", after that link's "<DT>", so the text up to scan.end holds two
  // whole links and no part of a third.
  const MarkupScan scan = ScanMarkup(html, {256, 1000, 2});
  EXPECT_TRUE(scan.cut);
  EXPECT_EQ(html.substr(scan.end), "<A HREF=\"x\">y</A>\n");
}

}  // namespace
}  // namespace voskel::test

// The tag scan on any bytes, checked against the parser it guards: whatever
// it lets through, the parser builds no deeper, no more elements and no
// more attributes than the scan's limits.
#include <gumbo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "import/MarkupScan.h"

namespace {

// Small limits, so that small inputs reach them.
constexpr voskel::MarkupLimits kLimits{24, 200, 20, 16, 200};

void CheckBuilt(const GumboNode* root) {
  std::size_t elements = 0;
  std::size_t attributes = 0;
  std::vector<std::pair<const GumboNode*, std::size_t>> pending{{root, 1}};
  while (!pending.empty()) {
    const auto [node, depth] = pending.back();
    pending.pop_back();
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE) continue;
    ++elements;
    const unsigned own = node->v.element.attributes.length;
    attributes += own;
    if (depth > kLimits.maxDepth || own > kLimits.maxTagAttributes) std::abort();
    const GumboVector& children = node->v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
      pending.emplace_back(static_cast<const GumboNode*>(children.data[i]), depth + 1);
    }
  }
  if (elements > kLimits.maxElements || attributes > kLimits.maxAttributes) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view html(reinterpret_cast<const char*>(data), size);
  const voskel::MarkupScan scan = voskel::ScanMarkup(html, kLimits);
  if (scan.end > html.size()) std::abort();
  if (scan.tooDeep || scan.unusual) return 0;
  GumboOutput* output = gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), scan.end);
  CheckBuilt(output->root);
  gumbo_destroy_output(&kGumboDefaultOptions, output);
  return 0;
}

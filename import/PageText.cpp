/*
 * Both functions share one pass over the bytes and differ only in the replacements they hand to
 * it.
 */
#include "import/PageText.h"

namespace voskel {
namespace {

// text with each character that replacement gives a text for replaced.
template <typename Replacement>
std::string Replaced(std::string_view text, Replacement replacement) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const std::string_view with = replacement(c);
    // An empty replacement means the character stays.
    if (with.empty()) {
      out += c;
    } else {
      out += with;
    }
  }
  return out;
}

}  // namespace

std::string TitleAsPageText(std::string_view title) {
  // Output is never rescanned, so the ampersand put in for '<' is not escaped again.
  return Replaced(title, [](char c) -> std::string_view {
    if (c == '&') return "&amp;";
    if (c == '<') return "&lt;";
    if (c == '>') return "&gt;";
    return {};
  });
}

std::string AddressAsPageText(std::string_view address) {
  // '%' stays as it is, so an existing "%20" is not encoded twice.
  return Replaced(address, [](char c) -> std::string_view {
    if (c == '"') return "%22";
    if (c == '<') return "%3C";
    if (c == '>') return "%3E";
    return {};
  });
}

}  // namespace voskel

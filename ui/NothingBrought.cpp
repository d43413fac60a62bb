#include "ui/NothingBrought.h"

#include <algorithm>

namespace voskel {
namespace {

// As many as a message box shows without growing past the screen.
constexpr std::size_t kMostNamed = 10;

}  // namespace

std::string NothingBroughtMessage(const std::vector<std::string>& messages) {
  std::string text;
  const std::size_t named = std::min(messages.size(), kMostNamed);
  for (std::size_t i = 0; i < named; ++i) {
    if (i > 0) text += '\n';
    text += messages[i];
  }
  if (messages.size() > named) {
    text += "\nほかに " + std::to_string(messages.size() - named) + " 個のファイルも読み込めませんでした。";
  }
  return text;
}

}  // namespace voskel

#pragma once

#include <optional>
#include <string>

// Windows' headers name their MessageBoxW call MessageBox, as a macro: in a
// file that includes them, this class keeps its own name all the same.
#ifdef MessageBox
#undef MessageBox
#endif

namespace voskel {

// The style values of the modal message box.
enum class MessageStyle : int {
  OkOnly = 0,
  Information = 64,
};

// The application's title, shown when a message box is given no title.
inline constexpr const char* kApplicationTitle = "voskel";

// A modal message box: Show returns when the user has closed it.
// No title (std::nullopt) shows the application's title; an empty title
// is an empty title.
class MessageBox {
 public:
  virtual ~MessageBox() = default;
  virtual void Show(const std::string& text, MessageStyle style, const std::optional<std::string>& title) = 0;
};

}  // namespace voskel

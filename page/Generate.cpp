#include "page/Generate.h"

#include "page/WritePage.h"
#include "platform/Failure.h"
#include "platform/UnconfirmedWrite.h"

namespace voskel {
namespace {

constexpr char kNotConfirmed[] =
    "新しいページは出力されましたが、ディスクへの書き込みを確認できませんでした。";

}  // namespace

std::optional<std::string> Generate(const LinkList& links, const std::string& folder,
                                    const std::string& fileName, MessageBox& messageBox, TextOutput& output) {
  if (links.Count() <= 0) {
    messageBox.Show("リンク先が追加されていません", MessageStyle::OkOnly, std::string());
    return std::nullopt;
  }
  // A page that cannot be written is reported here rather than ending the
  // program, which would lose the list the user has built up.
  try {
    // refused; the writer has said why
    if (!WritePage(links, folder, fileName, messageBox, output)) return std::nullopt;
  } catch (const UnconfirmedWrite& failure) {
    // Neither a failure (the new page is there) nor a success to confirm.
    messageBox.Show(failure.Message() + "\n" + kNotConfirmed, MessageStyle::OkOnly, std::nullopt);
    return PagePath(folder, fileName);
  } catch (...) {
    messageBox.Show(CurrentFailure().Message(), MessageStyle::OkOnly, std::nullopt);
    return std::nullopt;
  }
  messageBox.Show(fileName + ".htmlを生成しました", MessageStyle::Information, std::string());
  return PagePath(folder, fileName);
}

}  // namespace voskel

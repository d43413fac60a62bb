#pragma once

#include <string>

#include "model/LinkList.h"
#include "page/WritePage.h"
#include "platform/PageFile.h"
#include "tests/support/TempFolder.h"

namespace voskel::test {

// The links of fixtures/three_links.html.
inline void FillThreeLinks(LinkList& links) {
  links.Append("ホームページ", "http://www.example.co.jp/");
  links.Append("メモ～帳 ｶﾀｶﾅ", "file:///home/user/メモ/index.html");
  links.Append("Search", "https://www.example.com/?q=a&b=c");
}

inline std::string ThreeLinksPage() { return ReadBytes(VOSKEL_PAGE_FIXTURES "/three_links.html"); }

// Links "link 0", "link 1", ... to "page0.html", "page1.html", ...
inline void FillNumberedLinks(LinkList& links, int count) {
  for (int i = 0; i < count; ++i) {
    links.Append("link " + std::to_string(i), "page" + std::to_string(i) + ".html");
  }
}

// The page written to disk through the real page file, as the window does.
inline bool WritePageFile(const LinkList& links, const std::string& folder, const std::string& pfName,
                          MessageBox& messages) {
  PageFile page;
  return WritePage(links, folder, pfName, messages, page);
}

}  // namespace voskel::test

#pragma once

#include <string>

#include "TempFolder.h"
#include "model/LinkList.h"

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

}  // namespace voskel::test

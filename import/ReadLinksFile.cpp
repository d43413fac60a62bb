/*
 * Loads the file once and offers the same bytes to two readers in turn, the bookmarks reader only
 * when the page reader does not claim them. Links from a page are taken over unchanged, while
 * those from bookmarks are turned into page text on the way in. A failure that a reader reports
 * becomes a Refused result with its reason, and only a page gets a folder and a name.
 */
#include "import/ReadLinksFile.h"

#include <cstring>
#include <filesystem>

#include "import/PageText.h"
#include "import/ReadBookmarks.h"
#include "page/ReadPage.h"
#include "platform/ReadWholeFile.h"

namespace voskel {
namespace {

LinksFile Refused(const std::string& path, const std::string& why) {
  LinksFile file;
  file.message = "「" + path + "」を読み込めません。" + why;
  return file;
}

std::string WhyNotRead(const FileBytes& file) {
  switch (file.result) {
    case FileBytes::Result::Missing:
      return "ファイルが見つかりません。";
    case FileBytes::Result::Folder:
      return "フォルダーです。";
    case FileBytes::Result::NotAFile:
      return "通常のファイルではありません。";
    case FileBytes::Result::TooBig:
      // Bytes to MiB: 64 << 20 is 67108864, and shifting back by 20 gives 64.
      return "ファイルが大きすぎます (" + std::to_string(kMaxLinksFileBytes >> 20) + " MiB まで)。";
    case FileBytes::Result::Unreadable:
      if (file.errorNumber == EACCES || file.errorNumber == EPERM) return "読み取りが許可されていません。";
      return std::string("読み取りに失敗しました (") + std::strerror(file.errorNumber) + ")。";
    case FileBytes::Result::Ok:
      break;
  }
  return {};
}

// The page's folder and name, for the page writer to write it again. A name
// that does not end in ".html" is kept whole: the writer adds ".html" and
// so writes beside it, never over another file. The folder is the one the
// system found the page in, symbolic links and ".." resolved as it did
// ("link/../page.html" is beside link's target, not beside link).
void PlacePage(const std::string& path, LinksFile& file) {
  // With an error code these calls report file system failures instead of throwing, so each has a
  // fallback. The path is made absolute first because a bare "a.html" has an empty parent path.
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) absolute = path;
  // Only the parent is resolved, so a page that is itself a symbolic link keeps its own name.
  std::filesystem::path folder = std::filesystem::canonical(absolute.parent_path(), error);
  if (error) folder = absolute.lexically_normal().parent_path();
  file.folder = folder.string();
  file.pageName = absolute.filename().string();
  constexpr std::string_view kExtension = ".html";
  // The strict size test keeps a name that is just ".html" from becoming empty. "a.html" gives
  // "a", while "a.HTML" stays whole.
  if (file.pageName.size() > kExtension.size() && file.pageName.ends_with(kExtension)) {
    file.pageName.resize(file.pageName.size() - kExtension.size());
  }
}

}  // namespace

LinksFile ReadLinksFile(const std::string& path) {
  const FileBytes bytes = ReadWholeFile(path, kMaxLinksFileBytes);
  if (bytes.result != FileBytes::Result::Ok) return Refused(path, WhyNotRead(bytes));

  PageLinks page = ReadPage(bytes.bytes);
  if (page.result == PageLinks::Result::Page) {
    LinksFile file;
    file.kind = LinksFile::Kind::Page;
    file.links = std::move(page.links);
    PlacePage(path, file);
    return file;
  }
  // A page recognised as broken is refused here and not tried as bookmarks, which would hide the
  // real reason.
  if (page.result == PageLinks::Result::BrokenPage) {
    return Refused(path, "voskel のページの形をしていません (途中で切れているか、書き換えられています)。");
  }

  BookmarkLinks bookmarks = ReadBookmarks(bytes.bytes);
  switch (bookmarks.result) {
    case BookmarkLinks::Result::Bookmarks: {
      LinksFile file;
      file.kind = LinksFile::Kind::Bookmarks;
      for (const LinkEntry& link : bookmarks.links) {
        // The titles arrive with entities decoded, so "A & B" has to be escaped here, exactly
        // once.
        file.links.push_back({TitleAsPageText(link.displayText), AddressAsPageText(link.linkPath)});
      }
      file.complete = bookmarks.complete;
      return file;
    }
    case BookmarkLinks::Result::TooDeep:
      return Refused(path, "フォルダーや要素の入れ子が深すぎます。");
    case BookmarkLinks::Result::UnknownCharset:
      return Refused(path, "文字コード「" + bookmarks.charset + "」には対応していません。");
    case BookmarkLinks::Result::InvalidBytes:
      return Refused(path, "文字コード「" + bookmarks.charset + "」の文字として正しくないバイトがあります。");
    case BookmarkLinks::Result::NoParser:
      return Refused(path,
                     "ブラウザーのブックマークですが、この版の voskel はブックマークを読み込めません。");
    case BookmarkLinks::Result::NotBookmarks:
      break;
  }
  return Refused(path, "voskel のページでもブラウザーのブックマークでもありません。");
}

std::string PartlyReadMessage(const std::string& path) {
  return "「" + path + "」はリンクや要素が多すぎるため、最初の部分だけを読み込みました。";
}

}  // namespace voskel

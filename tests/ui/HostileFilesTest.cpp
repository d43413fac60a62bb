// Each way a hostile file or path once crashed, froze or misled the window,
// reproduced small through the window itself, with what must happen now:
// the list is kept, no page holds markup a stranger wrote, and no write
// lands anywhere but on the page shown.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "tests/ui/WindowFixture.h"

namespace voskel::test {
namespace {

namespace fs = std::filesystem;

const std::string kPageFixtures = VOSKEL_PAGE_FIXTURES;

std::string Repeat(const std::string& text, std::size_t times) {
  std::string result;
  for (std::size_t i = 0; i < times; ++i) result += text;
  return result;
}

// Attributes(2) gives " a0=1 a1=1". The names differ because an HTML parser drops a repeated
// attribute, and the leading space parts the first one from the tag name.
std::string Attributes(std::size_t count) {
  std::string attributes;
  for (std::size_t i = 0; i < count; ++i) attributes += " a" + std::to_string(i) + "=1";
  return attributes;
}

const std::string kBookmarksHead = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n";

// The parameter is an index into kReproducers, not a row, so the test body and the name generator
// both look the row up by the same number.
class HostileFilesTest : public WindowFixture, public ::testing::WithParamInterface<std::size_t> {
 public:
  // The rows' actions act on the window as the test does.
  using WindowFixture::AddLink;
  using WindowFixture::driver;
  using WindowFixture::form;
  using WindowFixture::messages;
  using WindowFixture::programEnd;
  using WindowFixture::Retype;
};
using F = HostileFilesTest;

// Finds part anywhere in the text of any recorded message, whatever their order or number. A row
// that cares how many were shown must check shown.size() itself, as F9 does.
bool Shows(const F& f, const std::string& part) {
  for (const auto& shown : f.messages.shown) {
    if (shown.text.find(part) != std::string::npos) return true;
  }
  return false;
}

// What the user does, in the home folder w (made for the row), and what
// must hold afterwards. A row that needs what only Linux has (links owned
// by another user, names in other bytes) or only a build with bookmarks
// says so in missingHere.
struct Reproducer {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores; row is the readable form printed on failure.
  const char* name;
  const char* row;
  bool needsRoot;
  const char* missingHere;  // what the row needs that this build lacks, or null
  std::function<void(F&, const std::string& w)> act;
  std::function<bool(const F&, const std::string& w)> holds;
};

#if VOSKEL_READS_BOOKMARKS
constexpr const char* kNeedsBookmarks = nullptr;
#else
constexpr const char* kNeedsBookmarks = "bookmarks, which this build cannot read (no HTML parser)";
#endif
#ifdef _WIN32
constexpr const char* kNeedsPosix = "POSIX links, owners, modes and names in other bytes";
#else
constexpr const char* kNeedsPosix = nullptr;
#endif

const std::vector<Reproducer> kReproducers = {
    {"F1_ACharsetHidesDeepNesting", "F1 a charset hides deep nesting from the scan", false, kNeedsBookmarks,
     [](F& f, const std::string& w) {
       // In UTF-7, +ADw- stands for < and +AD4- for >, so this is 40000 nested span tags once
       // decoded. A scan of the raw bytes sees no span tag at all; the depth shows only after the
       // declared charset is applied.
       WriteBytes(w + "/b.html", "<!DOCTYPE NETSCAPE-Bookmark-file-1><META CHARSET=UTF-7>" +
                                     Repeat("+ADw-span+AD4-", 40000));
       f.form->ImportFiles({w + "/b.html"});
     },
     [](const F& f, const std::string&) {
       return f.form->List1->ListCount() == 0 && Shows(f, "入れ子が深すぎます");
     }},
    {"F2_ManyAttributesReopened", "F2 a reopened formatting element with many attributes", false,
     kNeedsBookmarks,
     [](F& f, const std::string& w) {
       // The b element is still open when its paragraph ends, so HTML parsing rules reopen it,
       // attributes included, in each later paragraph: 2000 paragraphs times 200 attributes make
       // 400000 from a small file. The one link comes last, so the empty list expected below means
       // that reading stopped before it.
       WriteBytes(w + "/b.html", kBookmarksHead + "<p><b" + Attributes(200) + "></p>" +
                                     Repeat("<p>x</p>", 2000) + "<DT><A HREF=x>y</A>");
       f.form->ImportFiles({w + "/b.html"});
     },
     [](const F& f, const std::string&) {
       return f.form->List1->ListCount() == 0 && Shows(f, "最初の部分だけ");
     }},
    {"F3_ABookmarkStaysText", "F3 a bookmark's address and title stay text in the page", false,
     kNeedsBookmarks,
     [](F& f, const std::string& w) {
       // After parsing, the address contains real double quotes and the title a real img tag.
       // Written out unescaped, the first would end the HREF value and add an event handler, and
       // the second would become an element. The page must therefore hold %22 and &lt; in their
       // place.
       WriteBytes(w + "/b.html", kBookmarksHead +
                                     "<DT><A HREF=\"x&quot; onmouseover=&quot;alert(1)\">"
                                     "&lt;img src=x onerror=alert(1)&gt;</A>");
       f.form->ImportFiles({w + "/b.html"});
       f.form->Dir1->SetPath(w);
       f.Retype(*f.form->Text3, "out");
       f.driver->Click(*f.form->Command1);
     },
     [](const F&, const std::string& w) {
       const std::string page = ReadBytes(w + "/out.html");
       return page.find(" HREF=\"x%22 onmouseover=%22alert(1)\">") != std::string::npos &&
              page.find("&lt;img src=x onerror=alert(1)&gt;</A>") != std::string::npos &&
              page.find("<img") == std::string::npos;
     }},
    {"F3_AReferenceStaysText", "F3 a reference a page showed as text stays text when written again", false,
     nullptr,
     [](F& f, const std::string& w) {
       std::string page = ReadBytes(kPageFixtures + "/three_links.html");
       // Replaces the 6 characters of "Search" and leaves its </A> in place. The title must stay
       // the literal reference in the list, at index 2, and in the file: turning it into < on
       // reading or escaping its & on writing would change the page's bytes.
       page.replace(page.find("Search</A>"), 6, "&#60;script&#62;");
       WriteBytes(w + "/desk.html", page);
       f.form->ImportFiles({w + "/desk.html"});
       f.driver->Click(*f.form->Command1);
     },
     [](const F& f, const std::string& w) {
       std::string page = ReadBytes(kPageFixtures + "/three_links.html");
       page.replace(page.find("Search</A>"), 6, "&#60;script&#62;");
       return ReadBytes(w + "/desk.html") == page && f.form->List1->List(2) == "&#60;script&#62;";
     }},
    {"F4_APageOpenedThroughALink", "F4 a page opened through a link and .. is written where it is", false,
     kNeedsPosix,
     [](F& f, const std::string& w) {
       // The system resolves link to real/inner first, so link/../page.html is real/page.html.
       // Folding the ".." as text would give page.html directly in w, which is why an unrelated
       // file waits there to show a write to the wrong place.
       fs::create_directories(w + "/real/inner");
       fs::create_directory_symlink(w + "/real/inner", w + "/link");
       fs::copy_file(kPageFixtures + "/three_links.html", w + "/real/page.html");
       WriteBytes(w + "/page.html", "unrelated");
       f.form->ImportFiles({w + "/link/../page.html"});
       f.driver->Click(*f.form->Command1);
     },
     [](const F&, const std::string& w) {
       return ReadBytes(w + "/page.html") == "unrelated" &&
              ReadBytes(w + "/real/page.html") == ReadBytes(kPageFixtures + "/three_links.html");
     }},
    {"F5_AnotherUsersLink", "F5 another user's link in a shared folder is not followed", true, kNeedsPosix,
     [](F& f, const std::string& w) {
#ifndef _WIN32
       ::chmod(w.c_str(), 01777);
       WriteBytes(w + "/secret", "root's own");
       // The folder has been made writable by everyone with the sticky bit, like a shared
       // temporary folder. The lchown below changes the owner of the link itself, not of its
       // target, and giving it to another user needs root. Following the link would overwrite
       // secret.
       fs::create_symlink(w + "/secret", w + "/desk.html");
       ::lchown((w + "/desk.html").c_str(), 12345, 12345);
#endif
       f.form->Dir1->SetPath(w);
       f.AddLink("a", "b");
       f.Retype(*f.form->Text3, "desk");
       f.driver->Click(*f.form->Command1);
     },
     [](const F& f, const std::string& w) {
       return ReadBytes(w + "/secret") == "root's own" && Shows(f, "75:");
     }},
    {"F6_AHardLinkedPage", "F6 a hard-linked page is refused, both names unchanged", false, kNeedsPosix,
     [](F& f, const std::string& w) {
       fs::copy_file(kPageFixtures + "/three_links.html", w + "/desk.html");
       fs::create_hard_link(w + "/desk.html", w + "/other.html");
       f.form->ImportFiles({w + "/desk.html"});
       // The added link makes the list differ from the file, so a write through the shared inode
       // would show up in other.html. The count of 4 expected below is the three imported links
       // plus this one, kept although the write is refused.
       f.AddLink("a", "b");
       f.driver->Click(*f.form->Command1);
     },
     [](const F& f, const std::string& w) {
       return ReadBytes(w + "/other.html") == ReadBytes(kPageFixtures + "/three_links.html") &&
              Shows(f, "75:") && f.form->List1->ListCount() == 4;
     }},
    {"F7_ASeparatorInTheName", "F7 a separator in the file name is refused", false, nullptr,
     [](F& f, const std::string& w) {
       // Working in a subfolder keeps the target of "../x" inside w, where the check can look for
       // x.html. The subfolder must stay empty too, so writing under an altered name also fails
       // the row.
       fs::create_directory(w + "/sub");
       f.form->Dir1->SetPath(w + "/sub");
       f.AddLink("a", "b");
       f.Retype(*f.form->Text3, "../x");
       f.driver->Click(*f.form->Command1);
     },
     [](const F& f, const std::string& w) {
       return !fs::exists(w + "/x.html") && NamesIn(w + "/sub").empty() && Shows(f, "52:");
     }},
    {"F8_ANameNotInUtf8", "F8 a name that is not UTF-8 is written again under its own bytes", false,
     kNeedsPosix,
     [](F& f, const std::string& w) {
       // The byte 0xFF cannot occur in UTF-8, so a name converted to text and back with a
       // replacement character would no longer match this file.
       fs::copy_file(kPageFixtures + "/three_links.html", w + "/bad\xff"
                                                              "name.html");
       f.form->ImportFiles({w + "/bad\xff"
                                "name.html"});
       f.driver->Click(*f.form->Command1);
     },
     [](const F&, const std::string& w) {
       // Comparing the whole folder also catches a second file under a converted name or a
       // temporary file left behind.
       return NamesIn(w) == std::set<std::string>{
                                "bad\xff"
                                "name.html"};
     }},
    {"F9_AThousandFilesOneMessage", "F9 a thousand files that bring nothing make one message", false, nullptr,
     [](F& f, const std::string& w) {
       std::vector<std::string> paths;
       // None of these files is created, so each path fails to bring anything. The single message
       // expected below counts 990 more, which leaves 10 of the 1000 outside that count.
       for (int i = 0; i < 1000; ++i) paths.push_back(w + "/none" + std::to_string(i));
       f.form->ImportFiles(paths);
     },
     [](const F& f, const std::string&) {
       return f.messages.shown.size() == 1 && Shows(f, "ほかに 990 個");
     }},
    {"F10_AHugeTitle", "F10 a huge title is shown in part and written whole", false, kNeedsBookmarks,
     [](F& f, const std::string& w) {
       WriteBytes(w + "/b.html", kBookmarksHead + "<DT><A HREF=x>" + std::string(1 << 20, 't') + "</A>");
       f.form->ImportFiles({w + "/b.html"});
       f.form->Dir1->SetPath(w);
       f.Retype(*f.form->Text3, "out");
       f.driver->Click(*f.form->Command1);
     },
     [](const F& f, const std::string& w) {
       const std::string shown = f.driver->ShownText(*f.form->List1, 0);
       // The shift binds tighter than ==, so the stored title must be exactly 1048576 bytes long.
       // Only the text drawn in the list may be cut; the written page must hold the title whole.
       return f.form->List1->List(0).size() == 1u << 20 && shown.size() < 10000 &&
              ReadBytes(w + "/out.html").find(std::string(1 << 20, 't') + "</A>") != std::string::npos;
     }},
};

TEST_P(HostileFilesTest, HasItsExpectedResult) {
  const Reproducer& r = kReproducers[GetParam()];
  // Skipping has to come before act, which may create links or names that this build or system
  // cannot handle.
  if (r.missingHere != nullptr) GTEST_SKIP() << "needs " << r.missingHere;
#ifndef _WIN32
  if (r.needsRoot && ::geteuid() != 0) GTEST_SKIP() << "needs root to give a link another owner";
#endif
  // A fresh subfolder for the row, so NamesIn sees only what the row and the window put there.
  const std::string w = home / "w";
  fs::create_directory(w);
  r.act(*this, w);
  EXPECT_TRUE(r.holds(*this, w)) << r.row;
  // Whatever the row did, the window must not have asked for the program to end.
  EXPECT_TRUE(programEnd.statuses.empty());
}

// Range leaves out its end value, so the indices run from 0 to the last row and a new row is
// picked up without a change here.
INSTANTIATE_TEST_SUITE_P(Reproducers, HostileFilesTest, ::testing::Range<std::size_t>(0, kReproducers.size()),
                         [](const auto& info) { return std::string(kReproducers[info.param].name); });

}  // namespace
}  // namespace voskel::test

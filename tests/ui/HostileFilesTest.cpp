// Each way a hostile file or path once crashed, froze or misled the window,
// reproduced small through the window itself, with what must happen now:
// the list is kept, no page holds markup a stranger wrote, and no write
// lands anywhere but on the page shown.
#include <sys/stat.h>
#include <unistd.h>

#include <QtTest>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/QtControls.h"
#include "tests/support/QtTestMain.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/FormFixture.h"

using voskel::test::FormFixture;
using voskel::test::NamesIn;
using voskel::test::ReadBytes;
using voskel::test::WriteBytes;
namespace fs = std::filesystem;

namespace {

const std::string kPageFixtures = VOSKEL_PAGE_FIXTURES;

std::string Repeat(const std::string& text, std::size_t times) {
  std::string result;
  for (std::size_t i = 0; i < times; ++i) result += text;
  return result;
}

std::string Attributes(std::size_t count) {
  std::string attributes;
  for (std::size_t i = 0; i < count; ++i) attributes += " a" + std::to_string(i) + "=1";
  return attributes;
}

const std::string kBookmarksHead = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n";

bool Shows(const FormFixture& f, const std::string& part) {
  for (const auto& shown : f.messages.shown) {
    if (shown.text.find(part) != std::string::npos) return true;
  }
  return false;
}

// What the user does, in the home folder w (made for the row), and what
// must hold afterwards.
struct Reproducer {
  const char* row;
  bool needsRoot;
  std::function<void(FormFixture&, const std::string& w)> act;
  std::function<bool(const FormFixture&, const std::string& w)> holds;
};

const std::vector<Reproducer> kReproducers = {
    {"F1 a charset hides deep nesting from the scan", false,
     [](FormFixture& f, const std::string& w) {
       WriteBytes(w + "/b.html", "<!DOCTYPE NETSCAPE-Bookmark-file-1><META CHARSET=UTF-7>" +
                                     Repeat("+ADw-span+AD4-", 40000));
       f.form->ImportFiles({w + "/b.html"});
     },
     [](const FormFixture& f, const std::string&) {
       return f.form->List1->ListCount() == 0 && Shows(f, "入れ子が深すぎます");
     }},
    {"F2 a reopened formatting element with many attributes", false,
     [](FormFixture& f, const std::string& w) {
       WriteBytes(w + "/b.html", kBookmarksHead + "<p><b" + Attributes(200) + "></p>" +
                                     Repeat("<p>x</p>", 2000) + "<DT><A HREF=x>y</A>");
       f.form->ImportFiles({w + "/b.html"});
     },
     [](const FormFixture& f, const std::string&) {
       return f.form->List1->ListCount() == 0 && Shows(f, "最初の部分だけ");
     }},
    {"F3 a bookmark's address and title stay text in the page", false,
     [](FormFixture& f, const std::string& w) {
       WriteBytes(w + "/b.html", kBookmarksHead +
                                     "<DT><A HREF=\"x&quot; onmouseover=&quot;alert(1)\">"
                                     "&lt;img src=x onerror=alert(1)&gt;</A>");
       f.form->ImportFiles({w + "/b.html"});
       f.form->Dir1->SetPath(w);
       FormFixture::Retype(f.form->Text3, QStringLiteral("out"));
       FormFixture::Click(f.form->Command1);
     },
     [](const FormFixture&, const std::string& w) {
       const std::string page = ReadBytes(w + "/out.html");
       return page.find(" HREF=\"x%22 onmouseover=%22alert(1)\">") != std::string::npos &&
              page.find("&lt;img src=x onerror=alert(1)&gt;</A>") != std::string::npos &&
              page.find("<img") == std::string::npos;
     }},
    {"F3 a reference a page showed as text stays text when written again", false,
     [](FormFixture& f, const std::string& w) {
       std::string page = ReadBytes(kPageFixtures + "/three_links.html");
       page.replace(page.find("Search</A>"), 6, "&#60;script&#62;");
       WriteBytes(w + "/desk.html", page);
       f.form->ImportFiles({w + "/desk.html"});
       FormFixture::Click(f.form->Command1);
     },
     [](const FormFixture& f, const std::string& w) {
       std::string page = ReadBytes(kPageFixtures + "/three_links.html");
       page.replace(page.find("Search</A>"), 6, "&#60;script&#62;");
       return ReadBytes(w + "/desk.html") == page && f.form->List1->List(2) == "&#60;script&#62;";
     }},
    {"F4 a page opened through a link and .. is written where it is", false,
     [](FormFixture& f, const std::string& w) {
       fs::create_directories(w + "/real/inner");
       fs::create_directory_symlink(w + "/real/inner", w + "/link");
       fs::copy_file(kPageFixtures + "/three_links.html", w + "/real/page.html");
       WriteBytes(w + "/page.html", "unrelated");
       f.form->ImportFiles({w + "/link/../page.html"});
       FormFixture::Click(f.form->Command1);
     },
     [](const FormFixture&, const std::string& w) {
       return ReadBytes(w + "/page.html") == "unrelated" &&
              ReadBytes(w + "/real/page.html") == ReadBytes(kPageFixtures + "/three_links.html");
     }},
    {"F5 another user's link in a shared folder is not followed", true,
     [](FormFixture& f, const std::string& w) {
       ::chmod(w.c_str(), 01777);
       WriteBytes(w + "/secret", "root's own");
       fs::create_symlink(w + "/secret", w + "/desk.html");
       ::lchown((w + "/desk.html").c_str(), 12345, 12345);
       f.form->Dir1->SetPath(w);
       f.AddLink(QStringLiteral("a"), QStringLiteral("b"));
       FormFixture::Retype(f.form->Text3, QStringLiteral("desk"));
       FormFixture::Click(f.form->Command1);
     },
     [](const FormFixture& f, const std::string& w) {
       return ReadBytes(w + "/secret") == "root's own" && Shows(f, "75:");
     }},
    {"F6 a hard-linked page is refused, both names unchanged", false,
     [](FormFixture& f, const std::string& w) {
       fs::copy_file(kPageFixtures + "/three_links.html", w + "/desk.html");
       fs::create_hard_link(w + "/desk.html", w + "/other.html");
       f.form->ImportFiles({w + "/desk.html"});
       f.AddLink(QStringLiteral("a"), QStringLiteral("b"));
       FormFixture::Click(f.form->Command1);
     },
     [](const FormFixture& f, const std::string& w) {
       return ReadBytes(w + "/other.html") == ReadBytes(kPageFixtures + "/three_links.html") &&
              Shows(f, "75:") && f.form->List1->ListCount() == 4;
     }},
    {"F7 a separator in the file name is refused", false,
     [](FormFixture& f, const std::string& w) {
       fs::create_directory(w + "/sub");
       f.form->Dir1->SetPath(w + "/sub");
       f.AddLink(QStringLiteral("a"), QStringLiteral("b"));
       FormFixture::Retype(f.form->Text3, QStringLiteral("../x"));
       FormFixture::Click(f.form->Command1);
     },
     [](const FormFixture& f, const std::string& w) {
       return !fs::exists(w + "/x.html") && NamesIn(w + "/sub").empty() && Shows(f, "52:");
     }},
    {"F8 a name that is not UTF-8 is written again under its own bytes", false,
     [](FormFixture& f, const std::string& w) {
       fs::copy_file(kPageFixtures + "/three_links.html", w + "/bad\xff"
                                                              "name.html");
       f.form->ImportFiles({w + "/bad\xff"
                                "name.html"});
       FormFixture::Click(f.form->Command1);
     },
     [](const FormFixture&, const std::string& w) {
       return NamesIn(w) == std::set<std::string>{
                                "bad\xff"
                                "name.html"};
     }},
    {"F9 a thousand files that bring nothing make one message", false,
     [](FormFixture& f, const std::string& w) {
       std::vector<std::string> paths;
       for (int i = 0; i < 1000; ++i) paths.push_back(w + "/none" + std::to_string(i));
       f.form->ImportFiles(paths);
     },
     [](const FormFixture& f, const std::string&) {
       return f.messages.shown.size() == 1 && Shows(f, "ほかに 990 個");
     }},
    {"F10 a huge title is shown in part and written whole", false,
     [](FormFixture& f, const std::string& w) {
       WriteBytes(w + "/b.html", kBookmarksHead + "<DT><A HREF=x>" + std::string(1 << 20, 't') + "</A>");
       f.form->ImportFiles({w + "/b.html"});
       f.form->Dir1->SetPath(w);
       FormFixture::Retype(f.form->Text3, QStringLiteral("out"));
       FormFixture::Click(f.form->Command1);
     },
     [](const FormFixture& f, const std::string& w) {
       const QAbstractItemView* list = voskel::test::View(f.form->List1);
       const QString shown = list->model()->data(list->model()->index(0, 0)).toString();
       return f.form->List1->List(0).size() == 1u << 20 && shown.size() < 10000 &&
              ReadBytes(w + "/out.html").find(std::string(1 << 20, 't') + "</A>") != std::string::npos;
     }},
};

}  // namespace

class HostileFilesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void eachReproducerHasItsExpectedResult_data() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < kReproducers.size(); ++i) {
      QTest::newRow(kReproducers[i].row) << static_cast<int>(i);
    }
  }

  void eachReproducerHasItsExpectedResult() {
    QFETCH(int, index);
    const Reproducer& r = kReproducers[static_cast<std::size_t>(index)];
    if (r.needsRoot && ::geteuid() != 0) QSKIP("needs root to give a link another owner");
    FormFixture f;
    const std::string w = f.HomePath() + "/w";
    fs::create_directory(w);
    r.act(f, w);
    const bool holds = r.holds(f, w);
    fs::remove_all(w);  // names in other bytes too, which QTemporaryDir cannot remove
    QVERIFY(holds);
    QVERIFY(f.programEnd.statuses.empty());
  }
};

VOSKEL_QTEST_MAIN(HostileFilesTest)
#include "HostileFilesTest.moc"

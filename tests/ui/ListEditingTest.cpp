// Adding, selecting, deleting and moving links in the window, driven with
// the mouse and the keyboard on the real controls.
#include <QtTest>
#include <random>

#include "model/LinkList.h"
#include "tests/support/QtTestMain.h"
#include "tests/ui/FormFixture.h"

using voskel::MessageStyle;
using voskel::test::FormFixture;
using Rows = std::vector<std::string>;

namespace {
const voskel::test::RecordingMessageBox::Shown kMissingPath{"パスが入力されていません", MessageStyle::OkOnly,
                                                            std::string()};
}

class ListEditingTest : public QObject {
  Q_OBJECT

  // [A, B, C] with paths [a, b, c], the list focused so that the buttons work.
  static void AddThree(FormFixture& f) {
    f.AddLink(QStringLiteral("A"), QStringLiteral("a"));
    f.AddLink(QStringLiteral("B"), QStringLiteral("b"));
    f.AddLink(QStringLiteral("C"), QStringLiteral("c"));
    f.FocusList();
  }

 private Q_SLOTS:
  void addRefusesAnEmptyPathAndChangesNothing() {
    FormFixture f;
    f.form->Text1->SetFocus();
    FormFixture::Type(f.form->Text1, QStringLiteral("表示"));
    FormFixture::Click(f.form->Command3);
    QCOMPARE(f.messages.shown.size(), 1u);
    QCOMPARE(f.messages.shown[0], kMissingPath);
    QCOMPARE(f.form->List1->ListCount(), 0);
    QCOMPARE(f.form->Text1->Text(), std::string("表示"));
    QVERIFY(f.form->Command3->Enabled());
  }

  void addTakesBlanksAndEmptyDisplayTextsAsTheyAre_data() {
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("path");
    QTest::newRow("a blank path") << QStringLiteral("A") << QStringLiteral(" ");
    QTest::newRow("blank display text") << QStringLiteral("  ") << QStringLiteral("a.html");
    QTest::newRow("japanese") << QStringLiteral("デスクトップ") << QStringLiteral("c:\\マイ ドキュメント");
  }
  void addTakesBlanksAndEmptyDisplayTextsAsTheyAre() {
    QFETCH(QString, display);
    QFETCH(QString, path);
    FormFixture f;
    f.AddLink(QStringLiteral("first"), QStringLiteral("1"));
    f.FocusList();
    FormFixture::ClickRow(f.form->List1, 0);
    f.AddLink(display, path);
    QVERIFY(f.messages.shown.empty());
    QCOMPARE(f.Rows(f.form->List1), (Rows{"first", display.toStdString()}));
    QCOMPARE(f.Rows(f.form->List2), (Rows{"1", path.toStdString()}));
    // After an Add: both boxes empty, Add disabled, focus back in Text1, and
    // the selection where it was.
    QVERIFY(f.form->Text1->Text().empty() && f.form->Text2->Text().empty());
    QVERIFY(!f.form->Command3->Enabled());
    QCOMPARE(FormFixture::FocusName(), QStringLiteral("Text1"));
    QCOMPARE(f.form->List1->ListIndex(), 0);
  }

  // The list holds at most 32,767 links: one more gets a message and
  // changes nothing, not even the boxes the user typed in.
  void addRefusesALinkBeyondTheLast() {
    FormFixture f;
    for (int i = 0; i < voskel::kMaxLinks; ++i) {
      f.form->List1->AddItem("L");
      f.form->List2->AddItem("p");
    }
    f.AddLink(QStringLiteral("one more"), QStringLiteral("more.html"));
    QCOMPARE(f.messages.shown.size(), 1u);
    QVERIFY(QString::fromStdString(f.messages.shown[0].text).contains(QStringLiteral("32767")));
    QCOMPARE(f.messages.shown[0].title, std::optional<std::string>(""));
    QCOMPARE(f.form->List1->ListCount(), voskel::kMaxLinks);
    QCOMPARE(f.form->List2->ListCount(), voskel::kMaxLinks);
    QCOMPARE(f.form->Text1->Text(), std::string("one more"));
    QCOMPARE(f.form->Text2->Text(), std::string("more.html"));
  }

  void deleteRemovesTheSelectedEntryFromBothLists() {
    FormFixture f;
    AddThree(f);
    FormFixture::Click(f.form->Command4);  // nothing selected: nothing happens
    QCOMPARE(f.Rows(f.form->List1), (Rows{"A", "B", "C"}));

    FormFixture::ClickRow(f.form->List1, 1);
    QCOMPARE(f.form->Text1->Text(), std::string("B"));
    QCOMPARE(f.form->Text2->Text(), std::string("b"));
    FormFixture::Click(f.form->Command4);
    QCOMPARE(f.Rows(f.form->List1), (Rows{"A", "C"}));
    QCOMPARE(f.Rows(f.form->List2), (Rows{"a", "c"}));
    QCOMPARE(f.form->List1->ListIndex(), -1);
    QCOMPARE(f.form->Text1->Text(), std::string("B"));
    QCOMPARE(f.form->Text2->Text(), std::string("b"));
    QVERIFY(f.messages.shown.empty());
  }

  void movesSwapWithTheNeighbourOrStayAtTheEnds_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("down");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<int>("selectedAfter");
    const auto order = [](const char* a, const char* b, const char* c) {
      return QStringList{QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c)};
    };
    QTest::newRow("B down") << 1 << true << order("A", "C", "B") << 2;
    QTest::newRow("B up") << 1 << false << order("B", "A", "C") << 0;
    QTest::newRow("A down") << 0 << true << order("B", "A", "C") << 1;
    QTest::newRow("C down, the last") << 2 << true << order("A", "B", "C") << 2;
    QTest::newRow("A up, the first") << 0 << false << order("A", "B", "C") << 0;
    QTest::newRow("C up") << 2 << false << order("A", "C", "B") << 1;
  }
  void movesSwapWithTheNeighbourOrStayAtTheEnds() {
    QFETCH(int, selected);
    QFETCH(bool, down);
    QFETCH(QStringList, order);
    QFETCH(int, selectedAfter);
    FormFixture f;
    AddThree(f);
    FormFixture::ClickRow(f.form->List1, selected);
    // The user edits the path box before moving: a move must leave it alone.
    f.form->Text2->SetText("edited");
    FormFixture::Click(down ? f.form->Command6 : f.form->Command5);

    Rows expectedTexts, expectedPaths;
    for (const QString& t : order) {
      expectedTexts.push_back(t.toStdString());
      expectedPaths.push_back(t.toLower().toStdString());
    }
    QCOMPARE(f.Rows(f.form->List1), expectedTexts);
    QCOMPARE(f.Rows(f.form->List2), expectedPaths);
    QCOMPARE(f.form->List1->ListIndex(), selectedAfter);
    QCOMPARE(f.form->Text1->Text(), expectedTexts[static_cast<std::size_t>(selectedAfter)]);
    QCOMPARE(f.form->Text2->Text(), std::string("edited"));
    QVERIFY(f.messages.shown.empty());

    // Once the move is over, a click copies both texts again.
    FormFixture::ClickRow(f.form->List1, (selectedAfter + 1) % 3);
    QCOMPARE(f.form->Text2->Text(), expectedPaths[static_cast<std::size_t>((selectedAfter + 1) % 3)]);
  }

  void aSingleEntryStaysInPlace() {
    FormFixture f;
    f.AddLink(QStringLiteral("A"), QStringLiteral("a"));
    f.FocusList();
    FormFixture::ClickRow(f.form->List1, 0);
    for (auto* button : {f.form->Command5, f.form->Command6}) {
      FormFixture::Click(button);
      QCOMPARE(f.Rows(f.form->List1), Rows{"A"});
      QCOMPARE(f.form->List1->ListIndex(), 0);
    }
  }

  void deleteUpAndDownStayEnabledOnceTheListHadTheFocus() {
    FormFixture f;
    f.FocusList();  // an empty list leaves them as they are
    QVERIFY(!f.form->Command4->Enabled());

    f.AddLink(QStringLiteral("A"), QStringLiteral("a"));
    f.FocusList();
    QVERIFY(f.form->Command4->Enabled() && f.form->Command5->Enabled() && f.form->Command6->Enabled());
    FormFixture::ClickRow(f.form->List1, 0);
    FormFixture::Click(f.form->Command4);
    QCOMPARE(f.form->List1->ListCount(), 0);
    QVERIFY(f.form->Command4->Enabled() && f.form->Command5->Enabled() && f.form->Command6->Enabled());
    for (auto* button : {f.form->Command4, f.form->Command5, f.form->Command6}) FormFixture::Click(button);
    QCOMPARE(f.form->List1->ListCount(), 0);
    QVERIFY(f.messages.shown.empty());
  }

  // Qt clears a list's selection on a click that hits no row; List1 keeps
  // it, and the texts the user was editing stay.
  void aClickBelowTheLastRowKeepsTheTypedTexts() {
    FormFixture f;
    f.AddLink(QStringLiteral("A"), QStringLiteral("a"));
    f.AddLink(QStringLiteral("B"), QStringLiteral("b"));
    f.FocusList();
    FormFixture::ClickRow(f.form->List1, 0);
    FormFixture::Retype(f.form->Text1, QStringLiteral("edited"));
    FormFixture::Retype(f.form->Text2, QStringLiteral("typed"));

    QAbstractItemView* list = voskel::test::View(f.form->List1);
    const QRect last = voskel::test::RowRect(*list, 1);
    const QPoint below(last.center().x(), list->viewport()->height() - 3);
    QVERIFY(below.y() > last.bottom());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, below);

    QCOMPARE(f.form->List1->ListIndex(), 0);
    QCOMPARE(f.form->Text1->Text(), std::string("edited"));
    QCOMPARE(f.form->Text2->Text(), std::string("typed"));
    QVERIFY(f.form->Command3->Enabled());
    QVERIFY(f.messages.shown.empty());
  }

  // A long run of random edits through the window keeps List1 and List2
  // paired, in the same order as the plain link list doing the same.
  void listsStayPairedThroughRandomEdits() {
    FormFixture f;
    voskel::LinkList plain;
    std::mt19937 random(20261212);
    f.AddLink(QStringLiteral("seed"), QStringLiteral("seed-path"));
    plain.Append("seed", "seed-path");
    f.FocusList();

    for (int step = 0; step < 10000; ++step) {
      const int count = f.form->List1->ListCount();
      switch (random() % 4) {
        case 0: {
          const QString n = QString::number(step);
          f.AddLink(QStringLiteral("T") + n, QStringLiteral("p") + n);
          plain.Append("T" + n.toStdString(), "p" + n.toStdString());
          break;
        }
        case 1:
          if (count > 1) {
            const int row = static_cast<int>(random() % static_cast<unsigned>(count));
            FormFixture::ClickRow(f.form->List1, row);
            FormFixture::Click(f.form->Command4);
            plain.RemoveAt(static_cast<std::int16_t>(row));
          }
          break;
        default:
          if (count > 0) {
            const int row = static_cast<int>(random() % static_cast<unsigned>(count));
            const bool down = random() % 2;
            FormFixture::ClickRow(f.form->List1, row);
            FormFixture::Click(down ? f.form->Command6 : f.form->Command5);
            const auto moved = down ? plain.MoveDown(static_cast<std::int16_t>(row))
                                    : plain.MoveUp(static_cast<std::int16_t>(row));
            QCOMPARE(f.form->List1->ListIndex(), moved);
          }
      }
      QCOMPARE(f.form->List1->ListCount(), plain.Count());
      QCOMPARE(f.form->List2->ListCount(), plain.Count());
      for (std::int16_t i = 0; i < plain.Count(); ++i) {
        QCOMPARE(f.form->List1->List(i), plain.EntryAt(i).displayText);
        QCOMPARE(f.form->List2->List(i), plain.EntryAt(i).linkPath);
      }
    }
    QVERIFY(f.messages.shown.empty());
  }
};

VOSKEL_QTEST_MAIN(ListEditingTest)
#include "ListEditingTest.moc"

// What a screen reader finds in the main window, through Qt's accessibility
// interfaces: names, labels, the tree of controls, and the text boxes' text.
#include <QAccessible>
#include <QtTest>
#include <vector>

#include "tests/support/QtTestMain.h"
#include "tests/ui/FormFixture.h"

using voskel::test::FormFixture;

namespace {

QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// Every interface below root, depth first, checking on the way that each
// child knows its parent and its place.
void Walk(QAccessibleInterface* root, std::vector<QAccessibleInterface*>& seen) {
  for (int i = 0; i < root->childCount(); ++i) {
    QAccessibleInterface* child = root->child(i);
    QVERIFY(child != nullptr);
    QCOMPARE(root->indexOfChild(child), i);
    QCOMPARE(child->parent(), root);
    seen.push_back(child);
    Walk(child, seen);
  }
}

}  // namespace

class ScreenReaderTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void controlsAreNamedByWhatTheyDo_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("Command3") << QStringLiteral("Command3") << QStringLiteral("追加");
    QTest::newRow("Command4") << QStringLiteral("Command4") << QStringLiteral("削除");
    QTest::newRow("Command5") << QStringLiteral("Command5") << QStringLiteral("上へ移動");
    QTest::newRow("Command6") << QStringLiteral("Command6") << QStringLiteral("下へ移動");
    QTest::newRow("Command1") << QStringLiteral("Command1") << QStringLiteral("生成");
    QTest::newRow("Command2") << QStringLiteral("Command2") << QStringLiteral("終了");
    QTest::newRow("Text1") << QStringLiteral("Text1") << QStringLiteral("表示");
    QTest::newRow("Text2") << QStringLiteral("Text2") << QStringLiteral("ﾘﾝｸ先ﾊﾟｽ");
    QTest::newRow("Text3") << QStringLiteral("Text3") << QStringLiteral("ﾌｧｲﾙ名");
    QTest::newRow("Dir1") << QStringLiteral("Dir1") << QStringLiteral("出力先");
    QTest::newRow("List1") << QStringLiteral("List1") << QStringLiteral("リンク一覧");
  }
  void controlsAreNamedByWhatTheyDo() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    FormFixture f;
    QAccessibleInterface* iface = Of(f.Window()->findChild<QWidget*>(control));
    QVERIFY(iface != nullptr);
    QCOMPARE(iface->text(QAccessible::Name), name);
  }

  // Text1 stands in the window, its label in Frame1: the relation must not
  // depend on the two having the same parent. (The lists are Qt's item
  // views, whose interfaces report no relations.)
  void everyBoxIsLabelledByItsLabel_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("label");
    QTest::newRow("Text1") << QStringLiteral("Text1") << QStringLiteral("Label2");
    QTest::newRow("Text2") << QStringLiteral("Text2") << QStringLiteral("Label3");
    QTest::newRow("Text3") << QStringLiteral("Text3") << QStringLiteral("Label4");
  }
  void everyBoxIsLabelledByItsLabel() {
    QFETCH(QString, control);
    QFETCH(QString, label);
    FormFixture f;
    const auto relations = Of(f.Window()->findChild<QWidget*>(control))->relations(QAccessible::Label);
    QCOMPARE(relations.size(), 1);
    QCOMPARE(relations.first().first, Of(f.Window()->findChild<QWidget*>(label)));
    QCOMPARE(relations.first().second, QAccessible::Label);
  }

  // List2 only keeps the link paths: neither it nor its rows are in the
  // tree, whatever it holds; every control the window shows is.
  void theTreeHoldsWhatTheWindowShows() {
    FormFixture f;
    f.AddLink(QStringLiteral("Home"), QStringLiteral("http://example.com/"));
    f.AddLink(QStringLiteral("News"), QStringLiteral("http://example.com/news"));
    std::vector<QAccessibleInterface*> seen;
    Walk(Of(f.Window()), seen);
    const auto objects = [&] {
      QObjectList found;
      for (QAccessibleInterface* iface : seen) found << iface->object();
      return found;
    }();
    QVERIFY(!objects.contains(voskel::test::Widget(f.form->List2)));
    QVERIFY(!objects.contains(voskel::test::View(f.form->List2)->viewport()));
    for (QAccessibleInterface* iface : seen) {
      QVERIFY2(!iface->text(QAccessible::Name).startsWith(QStringLiteral("http")),
               qPrintable(iface->text(QAccessible::Name)));
    }
    for (const char* name :
         {"Text1", "Text2", "Text3", "List1", "Dir1", "Command1", "Command2", "Command3", "Command4",
          "Command5", "Command6", "Frame1", "Label1", "Label2", "Label3", "Label4"}) {
      QVERIFY2(objects.contains(f.Window()->findChild<QWidget*>(QString::fromLatin1(name))), name);
    }
  }

  // The text boxes keep what a screen reader needs of an edit field: the
  // text, the caret, and edits that the box handles as typed.
  void textBoxesReadAndEditTheirText() {
    FormFixture f;
    f.form->Text2->SetText("http://x/");
    QAccessibleInterface* box = Of(voskel::test::Widget(f.form->Text2));
    QCOMPARE(box->role(), QAccessible::EditableText);
    QVERIFY(box->state().editable);
    QCOMPARE(box->text(QAccessible::Value), QStringLiteral("http://x/"));
    QAccessibleTextInterface* text = box->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->characterCount(), 9);
    QCOMPARE(text->text(0, 4), QStringLiteral("http"));
    text->setSelection(0, 7, 8);
    QCOMPARE(text->selectionCount(), 1);

    QVERIFY(!f.form->Command3->Enabled());
    Of(voskel::test::Widget(f.form->Text1))->editableTextInterface()->insertText(0, QStringLiteral("表示"));
    QCOMPARE(f.form->Text1->Text(), std::string("表示"));
    QVERIFY(f.form->Command3->Enabled());  // Text1_Change ran
  }
};

VOSKEL_QTEST_MAIN(ScreenReaderTest)
#include "ScreenReaderTest.moc"

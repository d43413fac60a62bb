// The main window right after start: its controls, places, drawing and tab
// order, and the ways the program ends.
#include <QAbstractButton>
#include <QLabel>
#include <QtTest>
#include <algorithm>

#include "platform/qt/Twips.h"
#include "tests/support/QtTestMain.h"
#include "tests/ui/FormFixture.h"
#include "ui/ControlTable.h"

using voskel::kControlTable;
using voskel::qt::TwipsToPixels;
using voskel::test::FormFixture;
using voskel::test::Widget;

class WindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void startsReadyForTheFirstLink() {
    FormFixture f;
    QCOMPARE(FormFixture::FocusName(), QStringLiteral("Text1"));
    QCOMPARE(f.Window()->windowTitle(), QStringLiteral("voskel"));
    for (auto* button :
         {f.form->Command1, f.form->Command3, f.form->Command4, f.form->Command5, f.form->Command6}) {
      QVERIFY2(!button->Enabled(), qPrintable(Widget(button)->objectName()));
    }
    QVERIFY(f.form->Command2->Enabled());
    QCOMPARE(f.form->List1->ListCount(), 0);
    QCOMPARE(f.form->List2->ListCount(), 0);
    QCOMPARE(f.form->List1->ListIndex(), -1);
    QVERIFY(f.form->Text1->Text().empty() && f.form->Text2->Text().empty() && f.form->Text3->Text().empty());
    QVERIFY(!f.form->List2->Visible());
    QVERIFY(f.messages.shown.empty());
  }

  // The default folder never exists here: the list starts at HOME, silently.
  void startsAtHomeWhenTheDefaultFolderIsMissing() {
    FormFixture f;
    QCOMPARE(f.form->Dir1->Path(), f.HomePath());
    QCOMPARE(f.form->Dir1->ListIndex(), -1);
    QVERIFY(f.programEnd.statuses.empty());
  }

  void startsAtTheWorkingFolderWhenHomeIsMissingToo() {
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", "/nonexistent/home/of/nobody");
    voskel::test::RecordingMessageBox messages;
    voskel::test::RecordingProgramEnd programEnd;
    voskel::Form1 form(std::make_unique<voskel::qt::Window>(), messages, programEnd);
    const bool started = form.Start();
    qputenv("HOME", home);
    QVERIFY(started);
    QCOMPARE(QString::fromStdString(form.Dir1->Path()), QDir::currentPath());
  }

  void isFixedSizeWithoutMinimizeOrMaximize() {
    FormFixture f;
    const QSize client(TwipsToPixels(voskel::kClientWidth), TwipsToPixels(voskel::kClientHeight));
    QCOMPARE(client, QSize(312, 410));
    QCOMPARE(f.Window()->size(), client);
    QCOMPARE(f.Window()->minimumSize(), client);
    QCOMPARE(f.Window()->maximumSize(), client);
    const Qt::WindowFlags flags = f.Window()->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
  }

  void placesEveryControlAsTheTableSays_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < static_cast<int>(kControlTable.size()); ++i) {
      QTest::newRow(std::string(kControlTable[i].name).c_str()) << i;
    }
  }
  void placesEveryControlAsTheTableSays() {
    QFETCH(int, row);
    const auto& desc = kControlTable[static_cast<std::size_t>(row)];
    FormFixture f;
    auto* control = f.Window()->findChild<QWidget*>(QString::fromUtf8(desc.name.data(), desc.name.size()));
    QVERIFY(control);
    QCOMPARE(control->geometry(), QRect(TwipsToPixels(desc.left), TwipsToPixels(desc.top),
                                        TwipsToPixels(desc.width), TwipsToPixels(desc.height)));
    const QString container = desc.container.empty() ? QString() : QString::fromUtf8(desc.container.data());
    QCOMPARE(control->parentWidget() == f.Window() ? QString() : control->parentWidget()->objectName(),
             container);
    QCOMPARE(control->isEnabled(), desc.enabled);
    QCOMPARE(control->isVisible(), desc.visible);
    if (auto* label = qobject_cast<QLabel*>(control)) {
      QCOMPARE(label->text().toStdString(), std::string(desc.caption));
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      QCOMPARE(button->text().toStdString(), std::string(desc.caption));
    }
  }

  // Frame children stand at the frame's place plus their own.
  void frameChildrenStandInsideTheFrame() {
    FormFixture f;
    QCOMPARE(Widget(f.form->Text2)->mapTo(f.Window(), QPoint(0, 0)),
             QPoint(TwipsToPixels(1920), TwipsToPixels(1320)));
    QCOMPARE(Widget(f.form->Command6)->mapTo(f.Window(), QPoint(0, 0)),
             QPoint(TwipsToPixels(3240), TwipsToPixels(2160)));
    QCOMPARE(Widget(f.form->Text1)->x(), Widget(f.form->Text2)->mapTo(f.Window(), QPoint(0, 0)).x());
  }

  // Within each container the first control of the table is drawn on top.
  void drawsControlsFrontToBackInTableOrder() {
    FormFixture f;
    for (QWidget* container : {f.Window(), Widget(f.form->Frame1)}) {
      QStringList expectedFrontToBack;
      for (const auto& desc : kControlTable) {
        auto* control =
            f.Window()->findChild<QWidget*>(QString::fromUtf8(desc.name.data(), desc.name.size()));
        if (control->parentWidget() == container) expectedFrontToBack << control->objectName();
      }
      QStringList stackBottomToTop;
      for (QObject* child : container->children()) {
        if (child->isWidgetType() && expectedFrontToBack.contains(child->objectName())) {
          stackBottomToTop << child->objectName();
        }
      }
      std::reverse(stackBottomToTop.begin(), stackBottomToTop.end());
      QCOMPARE(stackBottomToTop, expectedFrontToBack);
    }
  }

  void tabVisitsTheControlsThatCanTakeTheFocus_data() {
    QTest::addColumn<bool>("allButtonsEnabled");
    QTest::addColumn<QStringList>("visits");
    QTest::newRow("right after start")
        << false << QStringList{QStringLiteral("Text2"), QStringLiteral("List1"),    QStringLiteral("Dir1"),
                                QStringLiteral("Text3"), QStringLiteral("Command2"), QStringLiteral("Text1")};
    QTest::newRow("all six buttons enabled")
        << true
        << QStringList{QStringLiteral("Text2"),    QStringLiteral("Command3"), QStringLiteral("Command4"),
                       QStringLiteral("List1"),    QStringLiteral("Dir1"),     QStringLiteral("Text3"),
                       QStringLiteral("Command1"), QStringLiteral("Command2"), QStringLiteral("Command5"),
                       QStringLiteral("Command6"), QStringLiteral("Text1")};
  }
  void tabVisitsTheControlsThatCanTakeTheFocus() {
    QFETCH(bool, allButtonsEnabled);
    QFETCH(QStringList, visits);
    FormFixture f;
    f.form->List2->AddItem("never focused");
    if (allButtonsEnabled) {
      for (auto* b :
           {f.form->Command1, f.form->Command3, f.form->Command4, f.form->Command5, f.form->Command6}) {
        b->SetEnabled(true);
      }
    }
    QStringList forward;
    for (int i = 0; i < visits.size(); ++i) {
      FormFixture::Key(QApplication::focusWidget(), Qt::Key_Tab);
      forward << FormFixture::FocusName();
    }
    QCOMPARE(forward, visits);

    // Shift+Tab walks the same chain backwards.
    QStringList backward;
    for (int i = 0; i < visits.size(); ++i) {
      FormFixture::Key(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      backward << FormFixture::FocusName();
    }
    QStringList reversed(visits.rbegin() + 1, visits.rend());
    reversed << visits.last();
    QCOMPARE(backward, reversed);
  }

  void labelsAndFrameNeverTakeTheFocus() {
    FormFixture f;
    for (voskel::Control* w : std::initializer_list<voskel::Control*>{
             f.form->Frame1, f.form->Label1, f.form->Label2, f.form->Label3, f.form->Label4}) {
      QCOMPARE(Widget(w)->focusPolicy(), Qt::NoFocus);
    }
  }

  void boxesCarryTheirLabelsAsAccessibleNames() {
    FormFixture f;
    QCOMPARE(Widget(f.form->Text1)->accessibleName(), QStringLiteral("表示"));
    QCOMPARE(Widget(f.form->Text2)->accessibleName(), QStringLiteral("ﾘﾝｸ先ﾊﾟｽ"));
    QCOMPARE(Widget(f.form->Dir1)->accessibleName(), QStringLiteral("出力先"));
    QCOMPARE(Widget(f.form->Text3)->accessibleName(), QStringLiteral("ﾌｧｲﾙ名"));
    QVERIFY(!Widget(f.form->List1)->accessibleName().isEmpty());
  }

  void enterAndEscPressNoButtonOutsideAButton() {
    FormFixture f;
    f.form->Text3->SetFocus();
    FormFixture::Key(f.form->Text3, Qt::Key_Escape);
    FormFixture::Key(f.form->List1, Qt::Key_Return);
    QVERIFY(f.programEnd.statuses.empty());
    QVERIFY(f.messages.shown.empty());
  }

  void exitEndsAtOnceEvenWithLinks() {
    FormFixture f;
    f.AddLink(QStringLiteral("A"), QStringLiteral("a.html"));
    f.form->Command2->SetFocus();
    FormFixture::Key(f.form->Command2, Qt::Key_Return);
    QCOMPARE(f.programEnd.statuses, std::vector<int>{0});
    QVERIFY(f.messages.shown.empty());
    QCOMPARE(QDir(f.home.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
  }

  void closingTheWindowEndsTheProgram() {
    FormFixture f;
    f.Window()->close();
    QCOMPARE(f.programEnd.statuses, std::vector<int>{0});
    QVERIFY(f.messages.shown.empty());
  }
};

VOSKEL_QTEST_MAIN(WindowTest)
#include "WindowTest.moc"

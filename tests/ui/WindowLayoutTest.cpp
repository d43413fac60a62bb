// The main window as Qt draws it: its size and frame, the controls' places
// and drawing order, focus policies and accessible names.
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

// Checks the real Qt widgets against kControlTable, whose positions and sizes are in twips and
// pass through TwipsToPixels before they are compared. Each test function builds its own
// FormFixture, so no state carries over from one case to the next. Widgets are reached either by
// object name, which must equal the table's name, or from the form's members through Widget().
// Where a function has a _data partner, Qt Test calls that first and then runs the function once
// per row.
class WindowLayoutTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void isFixedSizeWithoutMinimizeOrMaximize() {
    FormFixture f;
    const QSize client(TwipsToPixels(voskel::kClientWidth), TwipsToPixels(voskel::kClientHeight));
    // The plain numbers pin the conversion itself: the other checks convert their expected values
    // with TwipsToPixels too, so a wrong scale could pass them.
    QCOMPARE(client, QSize(312, 410));
    QCOMPARE(f.Window()->size(), client);
    // Minimum and maximum both equal to the current size are what keep the user from resizing the
    // window.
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
      // The row carries only the index, which QFETCH reads back; the name serves as the tag that a
      // failure prints.
      QTest::newRow(std::string(kControlTable[i].name).c_str()) << i;
    }
  }
  void placesEveryControlAsTheTableSays() {
    QFETCH(int, row);
    const auto& desc = kControlTable[static_cast<std::size_t>(row)];
    FormFixture f;
    auto* control = f.Window()->findChild<QWidget*>(QString::fromUtf8(desc.name.data(), desc.name.size()));
    QVERIFY(control);
    // geometry() is relative to the parent widget, so a control inside a frame has its left and
    // top counted from that frame.
    QCOMPARE(control->geometry(), QRect(TwipsToPixels(desc.left), TwipsToPixels(desc.top),
                                        TwipsToPixels(desc.width), TwipsToPixels(desc.height)));
    const QString container = desc.container.empty() ? QString() : QString::fromUtf8(desc.container.data());
    // A control directly in the window gives an empty string here, matching an empty container in
    // the table, whatever the window's own object name is.
    QCOMPARE(control->parentWidget() == f.Window() ? QString() : control->parentWidget()->objectName(),
             container);
    QCOMPARE(control->isEnabled(), desc.enabled);
    // isVisible() is true only if every ancestor is shown as well, so this needs the fixture's
    // window to be showing.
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
    // mapTo() adds up the offsets on the way to the window, so the frame's and the child's
    // converted places must sum to the pixel that one conversion of the total gives.
    QCOMPARE(Widget(f.form->Text2)->mapTo(f.Window(), QPoint(0, 0)),
             QPoint(TwipsToPixels(1920), TwipsToPixels(1320)));
    QCOMPARE(Widget(f.form->Command6)->mapTo(f.Window(), QPoint(0, 0)),
             QPoint(TwipsToPixels(3240), TwipsToPixels(2160)));
    // Text1 stands directly in the window, so its x() needs no mapping to line up with Text2.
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
        // Stacking order exists only among siblings, so each container is compared with just its
        // own controls.
        if (control->parentWidget() == container) expectedFrontToBack << control->objectName();
      }
      QStringList stackBottomToTop;
      // Qt keeps child widgets in stacking order with the topmost last: children C, B, A read
      // front to back as A, B, C, hence the reversal below. Filtering by expected name leaves out
      // helper objects that are not in the table.
      for (QObject* child : container->children()) {
        if (child->isWidgetType() && expectedFrontToBack.contains(child->objectName())) {
          stackBottomToTop << child->objectName();
        }
      }
      std::reverse(stackBottomToTop.begin(), stackBottomToTop.end());
      QCOMPARE(stackBottomToTop, expectedFrontToBack);
    }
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
    // Only the presence of a name is checked for List1; ScreenReaderTest compares its wording.
    QVERIFY(!Widget(f.form->List1)->accessibleName().isEmpty());
  }
};

VOSKEL_QTEST_MAIN(WindowLayoutTest)
#include "WindowLayoutTest.moc"

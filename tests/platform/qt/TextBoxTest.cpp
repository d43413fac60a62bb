/*
 * Drives a TextBox with synthetic key, mouse, clipboard and input-method events, and checks its
 * text, its Change and KeyPress callbacks and the focus. Two of the tests are table-driven: Qt
 * Test runs the slot once for each row that the slot of the same name ending in _data adds, and
 * QFETCH reads that row's columns. The paste and focus tests put their boxes in a shown, active
 * window, because keyboard focus needs one; the others send events straight to a box that is never
 * shown.
 */
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>
#include <vector>

#include "platform/qt/TextBox.h"
#include "tests/support/QtTestMain.h"

using voskel::ImeMode;
using voskel::qt::TextBox;

namespace {

// What the KeyPress handler does with the character it is given.
enum class Reply { Keep, Discard, ReplaceWithX };

// The ways a text gets into a box: pasted at the cursor, or set as a whole.
enum class Way { CtrlV, ShiftInsert, MenuPaste, MiddleButton, SetText, QtSetText };

// The pasting ways insert at the cursor and keep the text around it, while the two setters replace
// everything. The expected line of a row depends on this.
bool IsPaste(Way way) { return way != Way::SetText && way != Way::QtSetText; }

}  // namespace

// The macro specialises a Qt template, so it has to stand outside the unnamed namespace that holds
// Way. The "way" column stores its values through this metatype.
Q_DECLARE_METATYPE(Way)

class TextBoxTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void setTextRunsChangeBeforeReturningAndOnlyOnAChange() {
    TextBox box;
    std::vector<std::string> seen;
    // The handler reads the box back, so seen also proves that the new text is already in place
    // when Change runs. No event loop runs in this test, so a notification put off until later
    // would be missed.
    box.OnChange([&] { seen.push_back(box.Text()); });

    box.SetText("漢字 abc");
    QCOMPARE(seen, std::vector<std::string>{"漢字 abc"});
    box.SetText("漢字 abc");
    QCOMPARE(seen.size(), std::size_t{1});
    box.SetText("漢字 abc\r\n");  // the same line
    QCOMPARE(seen.size(), std::size_t{1});
    // Position 2 is just after the two kanji. Setting the text afresh would put the caret at the
    // end, position 6.
    box.setCursorPosition(2);  // the same text again leaves the caret where it is
    box.SetText("漢字 abc");
    QCOMPARE(box.cursorPosition(), 2);
    box.SetText("");
    QCOMPARE(seen, (std::vector<std::string>{"漢字 abc", ""}));
  }

  void typingAndDeletingRaiseChange() {
    TextBox box;
    int changes = 0;
    box.OnChange([&] { ++changes; });
    QTest::keyClicks(&box, QStringLiteral("ab"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    // Two letters and one Backspace make 1 + 1 + 1 = 3 changes.
    QCOMPARE(changes, 3);
    QCOMPARE(box.Text(), std::string("a"));
  }

  void keyPressSeesEachCharacterBeforeTheBox_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<Reply>("reply");
    // The codes the handler must get, in order. An empty vector means that it must not run at all.
    QTest::addColumn<std::vector<std::int16_t>>("seen");
    QTest::addColumn<QString>("result");

    const QString none;
    QTest::newRow("letter passes") << none << int(Qt::Key_A) << QStringLiteral("a") << Reply::Keep
                                   << std::vector<std::int16_t>{97} << QStringLiteral("a");
    QTest::newRow("Return is 13") << QStringLiteral("x") << int(Qt::Key_Return) << QStringLiteral("\r")
                                  << Reply::Keep << std::vector<std::int16_t>{13} << QStringLiteral("x");
    QTest::newRow("keypad Enter is 13") << none << int(Qt::Key_Enter) << QStringLiteral("\r") << Reply::Keep
                                        << std::vector<std::int16_t>{13} << none;
    QTest::newRow("0 discards") << QStringLiteral("x") << int(Qt::Key_A) << QStringLiteral("a")
                                << Reply::Discard << std::vector<std::int16_t>{97} << QStringLiteral("x");
    // The replacement goes in where the typed letter would have gone: "x" with the caret at its
    // end becomes "xX", not "xa".
    QTest::newRow("another code replaces")
        << QStringLiteral("x") << int(Qt::Key_A) << QStringLiteral("a") << Reply::ReplaceWithX
        << std::vector<std::int16_t>{97} << QStringLiteral("xX");
    // No Qt key code stands for a kana, so the character comes from the event's text alone. 0x3042
    // is 12354, which still fits in a signed 16-bit code.
    QTest::newRow("kana passes") << none << int(Qt::Key_unknown) << QStringLiteral("あ") << Reply::Keep
                                 << std::vector<std::int16_t>{0x3042} << QStringLiteral("あ");
    QTest::newRow("backspace is 8") << QStringLiteral("ab") << int(Qt::Key_Backspace) << QStringLiteral("\b")
                                    << Reply::Keep << std::vector<std::int16_t>{8} << QStringLiteral("a");
    // In this row and the two after it the handler must not run, so the reply is never used. It is
    // there because each row has to fill every column.
    QTest::newRow("arrow has no character")
        << QStringLiteral("ab") << int(Qt::Key_Left) << none << Reply::Discard << std::vector<std::int16_t>{}
        << QStringLiteral("ab");
    // This event does carry text, 0x7f, so an empty text cannot be the only sign of a key without
    // a character. setText leaves the caret at the end, where Delete finds nothing to remove.
    QTest::newRow("Delete has no character")
        << QStringLiteral("ab") << int(Qt::Key_Delete) << QStringLiteral("\x7f") << Reply::Discard
        << std::vector<std::int16_t>{} << QStringLiteral("ab");
    QTest::newRow("Tab has no character")
        << QStringLiteral("ab") << int(Qt::Key_Tab) << QStringLiteral("\t") << Reply::Discard
        << std::vector<std::int16_t>{} << QStringLiteral("ab");
  }

  void keyPressSeesEachCharacterBeforeTheBox() {
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QString, keyText);
    QFETCH(Reply, reply);
    QFETCH(std::vector<std::int16_t>, seen);
    QFETCH(QString, result);

    TextBox box;
    box.setText(start);
    std::vector<std::int16_t> got;
    QString textWhenSeen;
    // KeyAscii is a reference, and its value on return decides what the box does: unchanged lets
    // the key act, 0 drops it, and another code takes its place.
    box.OnKeyPress([&](std::int16_t& KeyAscii) {
      got.push_back(KeyAscii);
      textWhenSeen = box.text();
      if (reply == Reply::Discard) KeyAscii = 0;
      if (reply == Reply::ReplaceWithX) KeyAscii = 'X';
    });

    // sendKeyEvent sends the row's own text with the key, where keyClick would derive one from the
    // key code. The release carries the same text, so a single code in got also shows that only
    // the press is reported.
    QTest::sendKeyEvent(QTest::Press, &box, static_cast<Qt::Key>(key), keyText, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, &box, static_cast<Qt::Key>(key), keyText, Qt::NoModifier);

    QCOMPARE(got, seen);
    if (!got.empty()) QCOMPARE(textWhenSeen, start);  // the box had not acted yet
    QCOMPARE(box.text(), result);
  }

  // Ctrl+Enter, on either Enter key, is a line feed, which the box never
  // takes in.
  void ctrlEnterIsTen() {
    // Each key gets a fresh box and list. The handler leaves the code at 10, so it is the box
    // itself that keeps the line feed out.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
      TextBox box;
      box.setText(QStringLiteral("x"));
      std::vector<std::int16_t> got;
      box.OnKeyPress([&](std::int16_t& KeyAscii) { got.push_back(KeyAscii); });
      QTest::keyClick(&box, key, Qt::ControlModifier);
      QCOMPARE(got, std::vector<std::int16_t>{10});
      QCOMPARE(box.text(), QStringLiteral("x"));
    }
  }

  // A single-line box never holds CR, LF or NUL, and holds any length.
  void pastedOrSetTextStaysOneLine_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");

    // 1 << 20 is 1,048,576 characters, far beyond the 32,767 that a QLineEdit holds by default.
    const QString mib(1 << 20, u'x');
    const QString half(1 << 19, u'x');
    // Breaks at either end vanish, a run of breaks inside becomes one space, and a NUL is dropped
    // without a trace. In "NUL between breaks" the two line feeds count as one run once the NUL is
    // gone, which gives "a b" with a single space.
    const struct {
      const char* label;
      QString text;
      QString line;
    } texts[] = {
        {"address and its newline", QStringLiteral("http://example.jp/\n"),
         QStringLiteral("http://example.jp/")},
        {"CR LF at both ends", QStringLiteral("\r\n\r\nab\r\n"), QStringLiteral("ab")},
        {"two lines", QStringLiteral("a\nb"), QStringLiteral("a b")},
        {"CR alone inside", QStringLiteral("a\rb"), QStringLiteral("a b")},
        {"a run of breaks inside", QStringLiteral("a\r\n\r\n\nb\rc"), QStringLiteral("a b c")},
        {"NUL", QStringLiteral("keep.txt") + QChar(u'\0') + QStringLiteral("x"), QStringLiteral("keep.txtx")},
        {"NUL between breaks", QStringLiteral("a\n") + QChar(u'\0') + QStringLiteral("\nb"),
         QStringLiteral("a b")},
        {"breaks alone", QStringLiteral("\r\n"), QString()},
        {"1 MiB", mib, mib},
        {"1 MiB in two lines", half + QStringLiteral("\r\n") + half, half + u' ' + half},
    };
    const struct {
      const char* label;
      Way way;
    } ways[] = {{"Ctrl+V", Way::CtrlV},    {"Shift+Insert", Way::ShiftInsert},
                {"menu", Way::MenuPaste},  {"middle button", Way::MiddleButton},
                {"SetText", Way::SetText}, {"setText", Way::QtSetText}};
    for (const auto& way : ways) {
      for (const auto& text : texts) {
        // A paste goes in at the cursor, between the two marks.
        const QString line = IsPaste(way.way) ? u'<' + text.line + u'>' : text.line;
        // Six ways times ten texts make 60 rows, named like "Ctrl+V: two lines". That row expects
        // "<a b>", while "SetText: two lines" expects "a b".
        QTest::addRow("%s: %s", way.label, text.label) << way.way << text.text << line;
      }
    }
  }

  void pastedOrSetTextStaysOneLine() {
    QFETCH(Way, way);
    QFETCH(QString, text);
    QFETCH(QString, line);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (way == Way::MiddleButton && !clipboard->supportsSelection()) QSKIP("this platform has no selection");
    QWidget window;
    // The window is the parent of the box and the layout and deletes both, so neither is deleted
    // here.
    auto* box = new TextBox(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(box);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    box->setText(QStringLiteral("<>"));
    // Position 1 lies between the marks, so a paste must leave "<" before it and ">" after it.
    box->setCursorPosition(1);
    std::vector<QString> seen;
    // Registered after the starting text is set, so that seen holds only what the way under test
    // causes.
    box->OnChange([&] { seen.push_back(box->text()); });
    box->OnKeyPress([](std::int16_t&) {});  // the window's boxes all have one

    switch (way) {
      case Way::CtrlV:
        clipboard->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
      case Way::ShiftInsert:
        clipboard->setText(text);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
      case Way::MenuPaste: {
        clipboard->setText(text);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(box, &event);
        // The menu is still open when sendEvent returns, so it can be found as the active popup.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
          // An action's text may carry its shortcut after a tab, so only the part before it is
          // compared. QLineEdit::tr gives the label in the language the menu uses.
          if (action->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste")) paste = action;
        }
        QVERIFY(paste != nullptr);
        paste->trigger();
        // Triggering the action from code leaves the popup open, and it would take the input of
        // later rows.
        menu->close();
        break;
      }
      case Way::MiddleButton:
        // A middle click pastes the selection, which is kept apart from the clipboard that Ctrl+V
        // reads. The click goes to the caret's own rectangle because a click elsewhere could move
        // the insertion point.
        clipboard->setText(text, QClipboard::Selection);
        QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier,
                          box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
        break;
      case Way::SetText:
        // toStdString keeps a NUL inside the text, so SetText gets what follows it too.
        box->SetText(text.toStdString());
        break;
      case Way::QtSetText:
        box->setText(text);
        break;
    }

    // The sizes come first, so a wrong length shows as two numbers and not as two very long
    // strings.
    QCOMPARE(box->text().size(), line.size());
    QVERIFY(box->text() == line);
    // Change ran once, and saw only the one line, or did not run at all
    // when nothing changed.
    QCOMPARE(seen, line == QStringLiteral("<>") ? std::vector<QString>{} : std::vector<QString>{line});
  }

  void tabMovesTheFocusWithoutKeyPress() {
    QWidget window;
    auto* first = new TextBox(&window);
    auto* second = new TextBox(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    int presses = 0;
    first->OnKeyPress([&](std::int16_t&) { ++presses; });
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first->setFocus();

    // Tab order follows the order in which the boxes were made, so second comes next.
    QTest::keyClick(first, Qt::Key_Tab);

    QCOMPARE(QApplication::focusWidget(), second);
    QCOMPARE(presses, 0);
  }

  void offStillTakesTextFromTheInputMethod() {
    // Off is a request to the input method, not a lock: Japanese must still
    // be typable in such a box.
    TextBox box;
    box.SetImeMode(ImeMode::Off);
    // Without this attribute Qt sends the widget no input-method events, so Off must leave it set.
    QVERIFY(box.testAttribute(Qt::WA_InputMethodEnabled));
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("日本語"));
    QApplication::sendEvent(&box, &commit);
    QCOMPARE(box.Text(), std::string("日本語"));
  }
};

VOSKEL_QTEST_MAIN(TextBoxTest)
#include "TextBoxTest.moc"

#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/Window.h"
#include "tests/support/QtControls.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RecordingProgramEnd.h"
#include "ui/Form1.h"

namespace voskel::test {

// A started main window with recorded message boxes and program end. HOME
// is a fresh folder, so the folder list starts there (the default folder
// never exists here) and pages written to it are cleaned up.
struct FormFixture {
  QTemporaryDir home;
  RecordingMessageBox messages;
  RecordingProgramEnd programEnd;
  qt::Window* window = nullptr;  // owned by form
  std::unique_ptr<Form1> form;

  FormFixture() {
    qputenv("HOME", home.path().toUtf8());
    auto made = std::make_unique<qt::Window>();
    window = made.get();
    form = std::make_unique<Form1>(std::move(made), messages, programEnd);
    form->Start();
    QVERIFY(QTest::qWaitForWindowActive(window));
  }

  QWidget* Window() const { return window; }

  // The user's ways of acting on the window.
  static void Type(Control* control, const QString& text) { Type(Widget(control), text); }
  static void Type(QWidget* control, const QString& text) {
    for (const QChar ch : text) {
      if (ch.unicode() < 0x80) {
        QTest::keyClick(control, static_cast<char>(ch.unicode()));
      } else {  // a key the test library cannot name: send the character alone
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(ch), Qt::NoModifier);
      }
    }
  }
  static void Key(QWidget* control, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(control, key, mods);
  }
  static void Key(Control* control, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    Key(Widget(control), key, mods);
  }
  static void Click(Control* button) { QTest::mouseClick(Widget(button), Qt::LeftButton); }

  // Replaces what a box holds, as a user does: select all, then type.
  static void Retype(Control* box, const QString& text) {
    box->SetFocus();
    Key(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
      Key(box, Qt::Key_Delete);
    } else {
      Type(box, text);
    }
  }

  // Adds one link through the window, as a user does with the mouse.
  void AddLink(const QString& display, const QString& path) {
    Retype(form->Text1, display);
    Retype(form->Text2, path);
    Click(form->Command3);
  }
};

}  // namespace voskel::test

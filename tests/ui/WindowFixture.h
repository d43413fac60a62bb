#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/KeyCodes.h"
#include "tests/support/Driver.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RecordingProgramEnd.h"
#include "tests/support/TempFolder.h"
#include "ui/Form1.h"

namespace voskel::test {

// A started main window, driven through the toolkit's driver, with recorded
// message boxes and program end. HOME is a fresh folder, so the folder list
// starts there (the default folder never exists here) and pages written to
// it are cleaned up. Windows takes the user's folder from the system, not
// from HOME: there the folder list is pointed at the fresh folder once the
// window has started. The pages the window asks the browser to open are
// recorded, and the browser starts unless browserStarts is false.
class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
#ifndef _WIN32
    if (const char* home = std::getenv("HOME")) savedHome_ = home;
    ::setenv("HOME", home.Str().c_str(), 1);
#endif
    form =
        std::make_unique<Form1>(driver->NewWindow(), messages, programEnd, [this](const std::string& path) {
          opened.push_back(path);
          return browserStarts;
        });
    form->Start();
#ifdef _WIN32
    form->Dir1->SetPath(home.Str());
#endif
    ASSERT_TRUE(driver->WaitUntilActive());
  }
  void TearDown() override {
    form.reset();
#ifndef _WIN32
    if (savedHome_) {
      ::setenv("HOME", savedHome_->c_str(), 1);
    } else {
      ::unsetenv("HOME");
    }
#endif
  }

  // Replaces what a box holds, as a user does: select all, then type.
  void Retype(TextBox& box, const std::string& text) {
    box.SetFocus();
    driver->PressKey(box, 'A', shift::kCtrl);
    if (text.empty()) {
      driver->PressKey(box, key::kDelete);
    } else {
      driver->Type(box, text);
    }
  }

  // Adds one link through the window, as a user does with the mouse.
  void AddLink(const std::string& display, const std::string& path) {
    Retype(*form->Text1, display);
    Retype(*form->Text2, path);
    driver->Click(*form->Command3);
  }

  // Gives List1 the focus with the mouse-free Tab path, which enables
  // Delete, Up and Down once the list holds a link.
  void FocusList() {
    form->Text1->SetFocus();
    for (int i = 0; i < 20 && !form->List1->HasFocus(); ++i) driver->PressKeyInFocus(key::kTab);
    ASSERT_TRUE(form->List1->HasFocus());
  }

  static std::vector<std::string> RowsOf(const ListBox& list) {
    std::vector<std::string> rows;
    for (std::int16_t i = 0; i < list.ListCount(); ++i) rows.push_back(list.List(i));
    return rows;
  }

  TempFolder home;
  RecordingMessageBox messages;
  RecordingProgramEnd programEnd;
  std::vector<std::string> opened;
  bool browserStarts = true;
  std::unique_ptr<Driver> driver = NewDriver();
  std::unique_ptr<Form1> form;

 private:
  std::optional<std::string> savedHome_;
};

}  // namespace voskel::test

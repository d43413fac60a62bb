// The main of GoogleTest programs that drive the window on Qt: real widgets
// on the offscreen platform, whatever the caller's environment holds, with
// the controls' accessibility interfaces installed as the toolkit does.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/AccessibleInterfaces.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  voskel::qt::InstallAccessibleInterfaces();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

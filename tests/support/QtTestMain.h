#pragma once

#include <QApplication>
#include <QtTest>

#include "platform/qt/AccessibleInterfaces.h"

// Like QTEST_MAIN, but the test sets up its own platform: real widgets on
// the offscreen platform, whatever the caller's environment holds, with the
// controls' accessibility interfaces installed as the toolkit does at start.
#define VOSKEL_QTEST_MAIN(TestClass)           \
  int main(int argc, char** argv) {            \
    qputenv("QT_QPA_PLATFORM", "offscreen");   \
    QApplication app(argc, argv);              \
    voskel::qt::InstallAccessibleInterfaces(); \
    TestClass test;                            \
    QTEST_SET_MAIN_SOURCE_PATH                 \
    return QTest::qExec(&test, argc, argv);    \
  }

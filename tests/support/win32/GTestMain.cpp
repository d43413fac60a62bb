// The main of GoogleTest programs that drive the window on Win32: the
// toolkit made once for the process, as the program makes it (common
// controls loaded); the driver pumps the messages after each action.
#include <gtest/gtest.h>

#include "platform/win32/Toolkit.h"

int main(int argc, char** argv) {
  const voskel::win32::Toolkit toolkit;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/ReturnFreedMemory.h"

namespace {

[[maybe_unused]] long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// Many small blocks, as a parse leaves them: freed, they stay in the heap
// below one that is still in use, where freeing alone cannot return them.
TEST(ReturnFreedMemory, GivesBackWhatAParseLeftFree) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "only glibc's own allocator keeps freed memory resident";
#else
  constexpr std::size_t kBlock = 200;
  constexpr std::size_t kBlocks = (64u << 20) / kBlock;
  std::vector<std::unique_ptr<char[]> > blocks(kBlocks);
  for (auto& block : blocks) {
    block = std::make_unique<char[]>(kBlock);
    block[0] = 1;
  }
  const auto stillInUse = std::make_unique<char[]>(kBlock);  // above them all
  for (auto& block : blocks) block.reset();
  const long leftResident = ResidentKiB();

  voskel::ReturnFreedMemory();

  EXPECT_LT(ResidentKiB(), leftResident - 32 * 1024);  // at least half of the 64 MiB given back
#endif
}

}  // namespace

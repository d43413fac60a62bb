#pragma once

#include <cstdio>
#include <string>

namespace voskel::bench {

// The one line of a measure, the same for every benchmark program:
//   measure <name>: ratio <r> against <floor>, goal <= <g>, met|MISSED
// Returns whether the goal is met.
inline bool PrintMeasure(const std::string& name, double ratio, const std::string& floor, double goal) {
  const bool met = ratio <= goal;
  std::printf("measure %s: ratio %.3f against %s, goal <= %.2f, %s\n", name.c_str(), ratio, floor.c_str(),
              goal, met ? "met" : "MISSED");
  return met;
}

// The line of a measure that could not be taken (its check failed): it
// counts as missed.
//   measure <name>: failed (<why>), MISSED
inline bool PrintFailedMeasure(const std::string& name, const std::string& why) {
  std::printf("measure %s: failed (%s), MISSED\n", name.c_str(), why.c_str());
  return false;
}

}  // namespace voskel::bench

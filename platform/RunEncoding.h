#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/Cp932.h"
#include "platform/FixedLines.h"

namespace voskel {

// Every page of a run shares one converter, opened when the first page is;
// a failure to open it comes again with the next page.
inline Cp932Encoder& RunEncoder() {
  static Cp932Encoder encoder;
  return encoder;
}

// A fixed block as the first page of the run that wrote it converted it:
// the blocks live as long as the run, and so do their conversions.
inline const std::string& ConvertedBlock(const FixedLines& block, Cp932Encoder& encoder) {
  static std::map<const FixedLines*, std::string> converted;
  const auto known = converted.find(&block);
  if (known != converted.end()) return known->second;
  std::string bytes;
  for (const std::string_view line : block.Lines()) {
    encoder.EncodeAppend(line, bytes);
    bytes += "\r\n";
  }
  return converted.emplace(&block, std::move(bytes)).first->second;
}

}  // namespace voskel

#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_map>

#include "platform/Utf8.h"

namespace voskel::test {

// What the page writer must give for each scalar value, by the table in
// tests/platform/fixtures/cp932_bytes.txt: its bytes there, else "&#N;".
class Cp932Bytes {
 public:
  explicit Cp932Bytes(const std::string& table) {
    std::ifstream in(table);
    if (!in) ADD_FAILURE() << "cannot read " << table;
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream fields(line);
      std::string codePoint;
      std::string hex;
      fields >> codePoint >> hex;
      std::string bytes;
      for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
      }
      bytes_[static_cast<char32_t>(std::stoul(codePoint, nullptr, 16))] = bytes;
    }
  }

  std::string For(char32_t c) const {
    const auto found = bytes_.find(c);
    if (found != bytes_.end()) return found->second;
    return "&#" + std::to_string(static_cast<std::uint32_t>(c)) + ";";
  }

 private:
  std::unordered_map<char32_t, std::string> bytes_;
};

// Every scalar value through encode, one at a time, against the table; stops
// at the first ten that differ.
template <typename Encode>
void ExpectEveryScalarValueAsInTable(Encode encode) {
  const Cp932Bytes table(VOSKEL_CP932_BYTES);
  int differences = 0;
  for (char32_t c = 0; c <= 0x10FFFF && differences < 10; ++c) {
    if (c == 0xD800) c = 0xE000;  // surrogates are no scalar values
    std::string utf8;
    AppendUtf8(c, utf8);
    const std::string expected = table.For(c);
    const std::string got = encode(utf8);
    if (got != expected) {
      ++differences;
      ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(c) << ": "
                    << ::testing::PrintToString(got) << ", not " << ::testing::PrintToString(expected);
    }
  }
}

}  // namespace voskel::test

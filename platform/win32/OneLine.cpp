/*
 * Trims both ends first, then copies the rest in one pass, holding each break back until a
 * character follows it.
 */
#include "platform/win32/OneLine.h"

namespace voskel::win32 {

namespace {
bool IsLineBreak(wchar_t c) { return c == L'\r' || c == L'\n'; }
}  // namespace

std::wstring OneLine(const std::wstring& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && (IsLineBreak(text[begin]) || text[begin] == L'\0')) ++begin;
  while (end > begin && (IsLineBreak(text[end - 1]) || text[end - 1] == L'\0')) --end;
  std::wstring line;
  line.reserve(end - begin);
  bool inBreak = false;
  for (std::size_t i = begin; i < end; ++i) {
    const wchar_t c = text[i];
    if (c == L'\0') continue;
    if (IsLineBreak(c)) {
      inBreak = true;
      continue;
    }
    // Written here rather than at the break, so "a\r\n\r\nb" becomes "a b", with one space for
    // four units.
    if (inBreak) line += L' ';
    inBreak = false;
    line += c;
  }
  return line;
}

}  // namespace voskel::win32

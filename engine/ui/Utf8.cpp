/*
 * Works by code point, taking every byte that is not of the form 10xxxxxx as a start.
 */
#include "engine/ui/Utf8.h"

namespace engine::utf8 {
namespace {
bool IsContinuation(unsigned char c) { return (c & 0xc0) == 0x80; }
}  // namespace

size_t Length(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s) n += !IsContinuation(c);
  return n;
}

void PopBack(std::string& s) {
  if (s.empty()) return;
  size_t i = s.size() - 1;
  while (i > 0 && IsContinuation(static_cast<unsigned char>(s[i]))) --i;
  s.erase(i);
}

std::string_view Prefix(std::string_view s, size_t n) {
  size_t i = 0, count = 0;
  while (i < s.size()) {
    if (!IsContinuation(static_cast<unsigned char>(s[i]))) {
      // Stops at the start byte after the n-th code point, which keeps that point's continuation
      // bytes.
      if (count == n) break;
      ++count;
    }
    ++i;
  }
  return s.substr(0, i);
}

}  // namespace engine::utf8

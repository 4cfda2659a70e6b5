#pragma once
// Small UTF-8 helpers for text editing.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Number of code points (malformed bytes count as one each).
size_t Length(std::string_view s);
// Removes the last code point (nothing on an empty string).
void PopBack(std::string& s);
// The first `n` code points.
std::string_view Prefix(std::string_view s, size_t n);

}  // namespace engine::utf8

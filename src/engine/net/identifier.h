#pragma once

#include <algorithm>
#include <string_view>

namespace coachline {

/// Whether a text from outside is safe as a name in an address: 1 to 64 letters, digits or "-".
inline bool IsIdentifier(std::string_view text) {
  return !text.empty() && text.size() <= 64 && std::ranges::all_of(text, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
  });
}

}  // namespace coachline

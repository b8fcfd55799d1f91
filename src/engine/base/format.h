#pragma once

// Numbers as text and back. The forms are the same in every language.

#include <fmt/core.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace coachline {

/// Writes a number by a pattern; halves round away from zero.
///   "n0", "n2"      thousands separators and that many decimals: "1,234.50"
///   "f1"            that many decimals, no separators
///   "00", "0.0#"    "0" is a digit that is always written, "#" one that is written if it counts
///   "###,###,###"   a comma turns separators on; with no "0", zero is the empty text
std::string FormatNumber(double value, std::string_view pattern);

/// The shortest text that reads back as the same float.
std::string FormatShortest(float value);

/// Each reads the whole text, or gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// The pieces between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);

}  // namespace coachline

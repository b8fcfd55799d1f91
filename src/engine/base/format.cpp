/*
 * Writes numbers by pattern and reads them back strictly, with small helpers for cutting text.
 * Formatting first turns the pattern into a layout, then rounds the value to one whole number of
 * its smallest decimal unit and cuts that digit string in two. The integer and float readers share
 * one template that refuses partial matches.
 */
#include "engine/base/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace coachline {
namespace {

struct Layout {
  int minDigits = 1, minDecimals = 0, maxDecimals = 0;
  bool grouped = false;
};

// A leading letter takes its decimals from the number after it, or 2 if none can be read.
// Otherwise the characters are counted: "0.0#" gives one digit, at least one decimal and at most
// two.
Layout ReadPattern(std::string_view pattern) {
  if (pattern.find_first_of("nNfF") == 0) {
    const int decimals = ParseInt(pattern.substr(1)).value_or(2);
    return {1, decimals, decimals, pattern.find_first_of("nN") == 0};
  }
  const std::size_t point = std::min(pattern.find('.'), pattern.size());
  const std::string_view whole = pattern.substr(0, point);
  const std::string_view fraction = pattern.substr(std::min(point + 1, pattern.size()));
  return {static_cast<int>(std::ranges::count(whole, '0')),
          static_cast<int>(std::ranges::count(fraction, '0')), static_cast<int>(fraction.size()),
          whole.find(',') != std::string_view::npos};
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Leading spaces, a plus sign, trailing characters and values out of range all give nothing.
  if (error != std::errc() || stop != end) return {};
  return value;
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
  if (!std::isfinite(value)) return fmt::format("{}", value);
  const Layout layout = ReadPattern(pattern);
  // With "n2", 1234.5 becomes 123450, later cut into "1234" and "50".
  const double scaled = std::round(std::abs(value) * std::pow(10.0, layout.maxDecimals));
  std::string digits = scaled == 0 ? "" : fmt::format("{:.0f}", scaled);
  const std::size_t width = layout.minDigits + layout.maxDecimals;
  // Padding also guarantees enough digits for the cut below: 0.5 under "0.0#" goes from "50" to
  // "050".
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');

  std::string whole = digits.substr(0, digits.size() - layout.maxDecimals);
  std::string fraction = digits.substr(whole.size());
  while (std::ssize(fraction) > layout.minDecimals && fraction.back() == '0') fraction.pop_back();
  if (layout.grouped) {
    // Working from the right keeps the remaining positions valid as commas go in.
    for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(at, 1, ',');
  }
  // A negative value that rounds to zero loses its sign.
  return fmt::format("{}{}{}{}", value < 0 && scaled > 0 ? "-" : "", whole,
                     fraction.empty() ? "" : ".", fraction);
}

std::string FormatShortest(float value) { return fmt::format("{}", value); }

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return Parse<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (true) {
    const std::size_t end = text.find(separator);
    // Empty text still yields one empty piece.
    pieces.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  // The result is a view into the caller's text and must not outlive it.
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace coachline

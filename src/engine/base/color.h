#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace coachline {

/// An sRGB colour with straight alpha, each channel in 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Lighter or darker, with the same alpha.
  constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

/// A colour from 0xRRGGBB.
constexpr Color Rgb(uint32_t hex, float alpha = 1) {
  return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, alpha};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// Hue, saturation and value, each in 0..1.
struct Hsv {
  float h = 0, s = 0, v = 0;
};

Color Lerp(Color from, Color to, float t);
Color FromHsv(Hsv hsv, float alpha = 1);
Hsv ToHsv(Color color);
/// Reads six or eight hexadecimal digits, with or without a leading "#".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace coachline

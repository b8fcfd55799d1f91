/*
 * Blends colours, converts them to and from HSV and parses them from hexadecimal text, working on
 * the sRGB values as they are.
 */
#include "engine/base/color.h"

#include <charconv>

#include "engine/base/math.h"

namespace coachline {

Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
          Lerp(from.a, to.a, t)};
}

Color FromHsv(Hsv hsv, float alpha) {
  const auto channel = [&](float sector) {
    // The channels share one curve, shifted by their sector. For pure green, a hue of 1/3, k is 1,
    // 5 and 3, which gives 0, 1 and 0.
    const float k = Repeat(sector + hsv.h * 6, 6);
    return hsv.v * (1 - hsv.s * Clamp01(std::min(k, 4 - k)));
  };
  return {channel(5), channel(3), channel(1), alpha};
}

Hsv ToHsv(Color c) {
  const float high = std::max({c.r, c.g, c.b});
  const float range = high - std::min({c.r, c.g, c.b});
  // A grey has no hue, and going on would divide by 0.
  if (range <= 0) return {0, 0, high};
  const float sector = high == c.r   ? (c.g - c.b) / range
                       : high == c.g ? 2 + (c.b - c.r) / range
                                     : 4 + (c.r - c.g) / range;
  // Hues between magenta and red come out negative, and Repeat brings them round: -0.5 / 6 becomes
  // about 0.917.
  return {Repeat(sector / 6, 1), range / high, high};
}

std::optional<Color> ParseColor(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return {};
  uint32_t hex = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that isn't a digit, so "12345g" is refused here.
  if (std::from_chars(text.data(), end, hex, 16).ptr != end) return {};
  return text.size() == 6 ? Rgb(hex) : Rgb(hex >> 8, (hex & 255) / 255.f);
}

}  // namespace coachline

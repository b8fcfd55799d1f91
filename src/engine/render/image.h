#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/color.h"

namespace coachline {

/// Pixels in main memory: red, green, blue, alpha bytes, premultiplied, top row first.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  Image() = default;
  Image(int width, int height, Color fill = {0, 0, 0, 0});

  /// Copies a Cairo ARGB32 surface's data.
  static Image FromArgb32(const uint8_t* data, int width, int height, int stride);

  /// These two take and give straight (not premultiplied) colours.
  Color Pixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);

  [[nodiscard]] bool SavePng(const std::string& path) const;
};

}  // namespace coachline

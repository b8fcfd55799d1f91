/*
 * Keeps pixels as tightly packed, premultiplied RGBA bytes and converts only where data enters or
 * leaves. Colours are multiplied by their alpha on the way in and divided by it on the way out,
 * while Cairo's data has red and blue exchanged in both directions by the same loop.
 */
#include "engine/render/image.h"

#include <cairo.h>

#include <cstring>

#include "engine/render/mesh.h"

namespace coachline {
namespace {

uint32_t Premultiplied(Color color) {
  return PackColor({color.r * color.a, color.g * color.a, color.b * color.a, color.a});
}

void CopySwappingRedAndBlue(const uint8_t* from, uint8_t* to, int pixelCount) {
  for (int i = 0; i < pixelCount; ++i, from += 4, to += 4) {
    to[0] = from[2];
    to[1] = from[1];
    to[2] = from[0];
    to[3] = from[3];
  }
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height * 4) {
  // The vector starts out zeroed, so a fill that packs to 0 needs no loop.
  if (const uint32_t packed = Premultiplied(fill)) {
    for (size_t i = 0; i < pixels.size(); i += 4) std::memcpy(&pixels[i], &packed, 4);
  }
}

Image Image::FromArgb32(const uint8_t* data, int width, int height, int stride) {
  Image image(width, height);
  // Rows are found by `stride`, which may be wider than `width * 4`.
  for (ptrdiff_t y = 0; y < height; ++y) {
    CopySwappingRedAndBlue(data + y * stride, image.pixels.data() + y * width * 4, width);
  }
  return image;
}

Color Image::Pixel(int x, int y) const {
  uint32_t packed = 0;
  std::memcpy(&packed, &pixels.at((static_cast<size_t>(y) * width + x) * 4), 4);
  const Color c = UnpackColor(packed);
  // Half red at half alpha is stored as 64 and 128, and 64 / 128 gives 0.5 back; alpha 0 would
  // divide by zero.
  return c.a > 0 ? Color{c.r / c.a, c.g / c.a, c.b / c.a, c.a} : c;
}

void Image::SetPixel(int x, int y, Color color) {
  const uint32_t packed = Premultiplied(color);
  std::memcpy(&pixels.at((static_cast<size_t>(y) * width + x) * 4), &packed, 4);
}

bool Image::SavePng(const std::string& path) const {
  std::vector<uint8_t> argb(pixels.size());
  CopySwappingRedAndBlue(pixels.data(), argb.data(), width * height);
  cairo_surface_t* surface = cairo_image_surface_create_for_data(argb.data(), CAIRO_FORMAT_ARGB32,
                                                                 width, height, width * 4);
  // The surface borrows `argb`, which must outlive it.
  const bool saved = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return saved;
}

}  // namespace coachline

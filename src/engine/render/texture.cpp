/*
 * Textures hold a recipe, an image or both. `Pixels` runs the recipe when no pixels are held,
 * `EditRows` trades the recipe for pixels that a caller may change, and `Repainted` drops the
 * pixels so that the recipe runs again. The last two both widen one range of stale rows, from
 * `staleTop` up to but not including `staleBottom`.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

#include "engine/base/assets.h"
#include "engine/render/canvas.h"

namespace coachline {

TexturePtr Texture::Lazy(int width, int height, std::function<Image()> make) {
  auto texture = std::make_shared<Texture>();
  texture->width = std::max(width, 1);
  texture->height = std::max(height, 1);
  texture->make = std::move(make);
  return texture;
}

TexturePtr Texture::FromImage(Image image) {
  // With no recipe, `Pixels` can only hand back the image stored here.
  TexturePtr texture = Lazy(image.width, image.height, {});
  texture->image = std::move(image);
  return texture;
}

TexturePtr Texture::Painted(int width, int height, std::function<void(Canvas&)> paint) {
  TexturePtr texture = Lazy(width, height, [=] {
    Canvas canvas(width, height);
    paint(canvas);
    return std::move(canvas).TakeImage();
  });
  // `paint` runs once for each band as well as for a whole picture, so it must draw the same thing
  // every time. Rows 64 to 96 make a band of 32 rows.
  texture->makeRows = [=](int top, int bottom) {
    Canvas band(width, height, top, bottom - top);
    paint(band);
    return std::move(band).TakeImage();
  };
  return texture;
}

TexturePtr Texture::Computed(int width, int height, std::function<Color(float, float)> colorAt) {
  return Lazy(width, height, [=] {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Half a pixel is added to sample centres: at width 4, x runs from 0.125 to 0.875 and
        // never touches 0 or 1.
        image.SetPixel(x, y, colorAt((x + 0.5f) / width, (y + 0.5f) / height));
      }
    }
    return image;
  });
}

TexturePtr Texture::FromSvgAsset(std::string path, int width, int height) {
  // The file is read inside the recipe, so nothing is loaded until painting, and each band reads
  // it again.
  return Painted(width, height, [path = std::move(path)](Canvas& canvas) {
    canvas.Svg(ReadAsset(path), 0, 0, canvas.Width(), canvas.Height());
  });
}

TexturePtr Texture::RenderTarget(int width, int height) {
  TexturePtr texture = Lazy(width, height, {});
  texture->renderTarget = true;
  texture->repeat = false;
  texture->mipmaps = false;
  return texture;
}

const TexturePtr& Texture::SoftDot() {
  static const TexturePtr dot = [] {
    TexturePtr texture = Computed(64, 64, [](float u, float v) {
      const float fromCentre = 2 * glm::length(Vec2(u, v) - 0.5f);
      // Alpha reaches 0 at 0.97, short of the edge. The outermost pixel centres lie at 0.984 or
      // beyond, so the border is fully clear and stretching it shows nothing.
      return Color{1, 1, 1, 1 - glm::smoothstep(0.0f, 0.97f, fromCentre)};
    });
    texture->repeat = false;
    return texture;
  }();
  return dot;
}

const TexturePtr& Texture::White() {
  static const TexturePtr white = FromImage(Image(1, 1, {1, 1, 1, 1}));
  return white;
}

const Image& Texture::Pixels() {
  if (make && image.pixels.empty()) image = make();
  // Without a recipe or pixels, as in a new render target, callers still get an image of the full
  // size.
  if (image.pixels.empty()) image = Image(width, height);
  return image;
}

Image& Texture::Edit() { return EditRows(0, height); }

Image& Texture::EditRows(int top, int count) {
  // This must come before the recipe is dropped, or a picture not yet painted would be lost.
  Pixels();
  make = {};  // it can no longer be painted again
  // An empty range takes `top` as it is, since a minimum with the initial 0 would always give 0.
  // Editing rows 10 to 15 and then 30 to 32 leaves 10 to 32 stale, the rows between included.
  staleTop = staleTop < staleBottom ? std::min(staleTop, top) : top;
  staleBottom = std::max(staleBottom, top + count);
  return image;
}

void Texture::Repainted(int top, int count) {
  image = {};
  staleTop = staleTop < staleBottom ? std::min(staleTop, top) : top;
  staleBottom = std::max(staleBottom, top + count);
}

}  // namespace coachline

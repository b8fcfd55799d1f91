#pragma once

#include <functional>
#include <string>

#include "engine/render/fwd.h"
#include "engine/render/image.h"

namespace coachline {

/// A picture for materials and widgets. It is painted when first needed and uploaded when first
/// drawn, so a run that never draws pays for neither. (0, 0) is the top left corner.
class Texture {
 public:
  static TexturePtr FromImage(Image image);
  static TexturePtr Lazy(int width, int height, std::function<Image()> make);
  /// It paints a large one in bands as it uploads them, so that its pixels are never all held.
  static TexturePtr Painted(int width, int height, std::function<void(Canvas&)> paint);
  /// Takes the colour of each pixel from its centre's coordinates in 0..1.
  static TexturePtr Computed(int width, int height, std::function<Color(float u, float v)> colorAt);
  /// `path` is relative to the assets folder.
  static TexturePtr FromSvgAsset(std::string path, int width, int height);
  /// Something for a camera to draw into (`Camera::target`). It keeps its last picture.
  static TexturePtr RenderTarget(int width, int height);
  /// A white disc that fades to its edge, for particles, glows and blob shadows.
  static const TexturePtr& SoftDot();
  /// One white pixel, which reads as 1 everywhere.
  static const TexturePtr& White();

  int Width() const { return width; }
  int Height() const { return height; }
  bool IsRenderTarget() const { return renderTarget; }

  const Image& Pixels();
  /// Gives the pixels for changing; they are uploaded again before the next use.
  Image& Edit();
  /// As `Edit`, when only rows `top` to `top + count` will change (an atlas being filled).
  Image& EditRows(int top, int count);
  /// For one made from a recipe: rows `top` to `top + count` would now be painted differently,
  /// so they are painted and uploaded again before the next use, by `makeRows` if it is set.
  void Repainted(int top, int count);

  std::string name;
  bool repeat = true;   ///< Tiles, or else stretches its edge pixels.
  bool mipmaps = true;  ///< Switch off for pictures shown at their own size.
  /// Paints rows `top` to `bottom` alone, as an image of that many rows, so that a few changed
  /// rows of a large texture (an atlas being filled) cost no more than themselves.
  std::function<Image(int top, int bottom)> makeRows;
  /// Its images hold one byte a pixel, shown as white with that coverage: a mask, such as glyphs,
  /// in a quarter of the room.
  bool coverage = false;
  /// Nothing reads its alpha and it is painted in flat colours, which five bits of red and blue
  /// and six of green tell apart as well as eight: it is kept in 16 bits a pixel, half the room.
  /// Not for smooth gradients, which would show steps.
  bool opaque = false;

 private:
  friend class GpuResources;

  int width = 0;
  int height = 0;
  bool renderTarget = false;
  std::function<Image()> make;
  Image image;
  int staleTop = 0;
  int staleBottom = 0;
  std::unique_ptr<GpuCopy> gpu;
};

}  // namespace coachline

/*
 * Paints a string once into a texture and draws it as a sprite. Collect first rejects text that is
 * empty, too far, faded out or seen from behind, so Repaint is put off until the letters are
 * needed. It then copies the look of the shared material onto the private one at each draw, and
 * fits the sprite to the width limit.
 */
#include "engine/render/text_3d.h"

#include "engine/render/canvas.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"

namespace coachline {
namespace {

constexpr float kPixelsPerEm = 64;
constexpr float kMarginPixels = 6;
constexpr float kMaxPixels = 4096;
constexpr float kScrollRange = 10;

}  // namespace

Text3D::Text3D() { material = Material::Make(Shader::Unlit, kWhite, {}, Blend::Alpha); }

void Text3D::Repaint() {
  const Lettering lettering{.size = kPixelsPerEm, .bold = bold, .maxWidth = kMaxPixels};
  const Vec2 pixels =
      glm::min(Canvas::MeasureText(text, lettering), kMaxPixels) + 2 * kMarginPixels;
  const auto paint = [lettering, pixels, text = text, outlined = outlined](Canvas& canvas) {
    Lettering edge = lettering;
    edge.color = Rgb(0x101828);
    // Twelve dark copies, 30 degrees apart and 4 pixels out, form the edge. They go first so that
    // the letters cover their middle, and the 6-pixel margin leaves room for them.
    for (int i = 0; outlined && i < 12; ++i) {
      const Vec2 way(std::cos(i * kPi / 6), std::sin(i * kPi / 6));
      canvas.Text(text, pixels / 2.0f + way * (kMarginPixels - 2), edge);
    }
    canvas.Text(text, pixels / 2.0f, lettering);
  };
  painted = std::make_shared<Material>();
  painted->texture = Texture::Painted(RoundToInt(pixels.x), RoundToInt(pixels.y), paint);
  painted->texture->repeat = false;
  paintedText = text;
  paintedEms = pixels / kPixelsPerEm;
}

void Text3D::Collect(DrawList& list) {
  const View& view = list.view;
  const Mat4& matrix = Owner().WorldMatrix();
  const Vec3 at(matrix[3]);
  const float distance = Distance(at, view.position);
  if (text.empty() || distance > maxDistance * view.detailScale) return;
  // Fades over the nearer half of `minDistance`.
  const float shown = minDistance > 0 ? InverseLerp(minDistance / 2, minDistance, distance) : 1;
  if (shown <= 0) return;
  // Facing the camera replaces the object's axes but keeps their lengths, and so its scale.
  const Vec3 right = faceCamera ? view.right * Length(Vec3(matrix[0])) : Vec3(matrix[0]);
  const Vec3 up = faceCamera ? view.up * Length(Vec3(matrix[1])) : Vec3(matrix[1]);
  // Drops text seen from behind, which would read mirrored. An orthographic view looks the same
  // way everywhere, so its forward direction serves.
  if (Dot(Cross(right, up), view.orthographic ? view.forward : at - view.position) <= 0) return;

  if (!painted || text != paintedText) Repaint();
  // The shared material gives the look, and this text its own letters.
  const TexturePtr letters = painted->texture;
  *painted = *material;
  // Copying the material has just replaced the texture, so the letters saved before it go back in.
  painted->texture = letters;
  painted->blend = Blend::Alpha;

  Vec2 size = paintedEms * height, u(0, 1);
  if (maxWidth > 0 && size.x > maxWidth) {
    // Text 8 m wide with a limit of 2 has a share of 0.25. Without scrolling both sides shrink to
    // a quarter; with it the height stays and a quarter of the texture shows, from 0.375 to 0.625
    // at offset 0.
    const float share = maxWidth / size.x;
    size *= Vec2(share, scrolls ? 1 : share);
    const float slid = InverseLerp(-kScrollRange, kScrollRange, material->vertexOffsetX);
    if (scrolls) u = slid * (1 - share) + Vec2(0, share);
  }
  if (!view.frustum.Touches(Bounds::Around(at, Vec3(Length(size) * Length(right))))) return;
  list.AddSprite(*painted, at, right * (size.x / 2), up * (size.y / 2),
                 color.WithAlpha(color.a * shown), u);
}

}  // namespace coachline

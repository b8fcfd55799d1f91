/*
 * Draws a lamp's glare as one camera-facing sprite, with an additive star texture computed on
 * first use and shared by the flares that have no material. Collect works out size and opacity
 * from brightness, direction and view, and adds nothing when the flare can't show.
 */
#include "engine/render/lens_flare.h"

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"

namespace coachline {
namespace {

const Material& Glare() {
  static const MaterialPtr glare = [] {
    const TexturePtr star = Texture::Computed(128, 128, [](float u, float v) {
      const Vec2 p = glm::abs(Vec2(u, v) * 2.0f - 1.0f);
      const float edge = Clamp01(1 - Length(p));
      const float core = std::exp(-45 * glm::dot(p, p));
      const float streak = 0.45f * edge * std::exp(-28 * p.y);
      return kWhite.WithAlpha(Clamp01(core + 0.6f * edge * edge * edge + streak));
    });
    star->repeat = false;
    MaterialPtr material = Material::Make(Shader::Unlit, kWhite, star, Blend::Additive);
    material->depthBias = 0.6f;  // Clears the surface that the lamp is set in.
    material->order = 10;
    return material;
  }();
  return *glare;
}

}  // namespace

void LensFlare::Collect(DrawList& list) {
  const View& view = list.view;
  if (brightness <= 0 || view.orthographic) return;
  const Vec3 at = Owner().Position();
  // The dot product is the cosine of the angle between the lamp's forward and the line to the
  // camera, so the limit 0.5 stands for 60 degrees.
  const float facing =
      directional ? SmoothRise(0, 0.5f, Dot(Owner().Forward(), Normalized(view.position - at))) : 1;
  // Brightness 0.25 gives strength 0.5: half the width and 0.8 of the alpha. From 4 up, the width
  // stays doubled.
  const float strength = std::sqrt(std::min(brightness, 4.0f));
  const float half = size * strength / 2;
  if (facing <= 0 || !view.frustum.Touches(Bounds::Around(at, Vec3(2 * half)))) return;
  list.AddSprite(material ? *material : Glare(), at, view.right * half, view.up * half,
                 color.WithAlpha(color.a * facing * Clamp01(1.6f * strength)));
}

}  // namespace coachline

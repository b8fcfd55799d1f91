/*
 * Paints the textures of roads, yards, ground and water in code, and pairs materials with drawing
 * distances for loose shapes. Surface and Styled both share their materials under "Map/" plus a
 * name, so a name must stand for one look across the two. Plain and Detail bring no material of
 * their own. Painting is done in pixels; PaintRoad converts from metres, so that its lines follow
 * the road's profile.
 */
#include "content/map/scenery/surfaces.h"

#include "engine/render/canvas.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"

namespace coachline::surfaces {
namespace {

constexpr Color kAsphalt = Rgb(0x5b5c62);
constexpr Color kDirt = Rgb(0xb48a5a);

MaterialPtr Surface(const std::string& name, int width, int height,
                    std::function<void(Canvas&)> paint) {
  return Resources::Shared<Material>("Map/" + name, [=] {
    MaterialPtr material =
        Material::Make(Shader::Lit, kWhite, Texture::Painted(width, height, paint));
    material->wettable = true;
    return material;
  });
}

void PaintRoad(Canvas& canvas, RoadKind kind) {
  const RoadProfile& profile = ProfileOf(kind);
  // Pixels per metre across the road: one that is 16 m wide would get 512 / 16 = 32.
  const float scale = canvas.Width() / (profile.halfWidth * 2);
  // Paints a stripe on both sides, so many metres from the middle, over a share of the length.
  const auto stripe = [&](float offset, float width, Color color, float share = 1) {
    // With an offset of 0 both passes land on the middle, so a translucent colour is laid twice
    // there.
    for (const float side : {-offset, offset}) {
      canvas.Rect((profile.halfWidth + side - width / 2) * scale, 0, width * scale,
                  canvas.Height() * share, color);
    }
  };
  const bool dirt = kind == RoadKind::Dirt;
  canvas.Fill(dirt ? kDirt : kAsphalt);
  for (const float lane : {profile.lane, profile.innerLane}) {
    // Two faint stripes of different width lie on each other, which makes a wheel track darker in
    // its middle than at its edges.
    for (const float width : {0.5f, 0.9f}) {
      stripe(lane - 0.95f, width, Rgb(0x201810, dirt ? 0.05f : 0.03f));
      stripe(lane + 0.95f, width, Rgb(0x201810, dirt ? 0.05f : 0.03f));
    }
  }
  if (kind == RoadKind::Highway) {
    stripe(0.45f, 0.2f, kYellowPaint);
    // The texture covers 12 m of road, so a share of 0.4 gives a dash of 4.8 m and a gap of 7.2 m.
    stripe((profile.lane + profile.innerLane) / 2, 0.2f, kRoadPaint, 0.4f);
    stripe(profile.halfWidth - 1, 0.22f, kRoadPaint);
  } else if (!dirt) {
    // The lanes lie far apart, so the strip between them is marked as no one's.
    stripe(0, 1.9f, kind == RoadKind::Street ? Rgb(0x9a6a58, 0.45f) : Rgb(0x77787c, 0.25f));
    // The strip ends 0.95 m from the middle and this line begins at 0.96 m, so they don't overlap.
    stripe(1.05f, 0.18f, kind == RoadKind::Street ? kRoadPaint : kYellowPaint, 0.55f);
    stripe(profile.halfWidth - 0.4f, 0.16f, kRoadPaint);
  }
  // The grain comes last so that it roughens the lines as well as the ground.
  canvas.Grain(dirt ? 0.09f : 0.05f, 1);
  canvas.Grain(dirt ? 0.07f : 0.025f, 32, 2);
}

BatchStyle Styled(const std::string& name, Shader shader, float maxDistance,
                  const std::function<void(Material&)>& adjust) {
  MaterialPtr material = Resources::Shared<Material>("Map/" + name, [=] {
    MaterialPtr made = Material::Make(shader);
    adjust(*made);
    return made;
  });
  return {material, false, 0, maxDistance};
}

}  // namespace

MaterialPtr Road(RoadKind kind) {
  // Few rows along the road keep its lines sharp when it is seen at a grazing angle.
  return Surface("Road" + std::to_string(static_cast<int>(kind)), 512, 96,
                 [kind](Canvas& canvas) { PaintRoad(canvas, kind); });
}

MaterialPtr Asphalt() {
  return Surface("Asphalt", 256, 256, [](Canvas& canvas) {
    canvas.Fill(kAsphalt.Shaded(0.97f));
    canvas.Grain(0.05f, 1);
    canvas.Grain(0.025f, 32, 2);
  });
}

MaterialPtr Slabs() {
  return Surface("Slabs", 128, 128, [](Canvas& canvas) {
    canvas.Fill(Rgb(0xaaa397));
    for (int i = 0; i < 16; ++i) {
      // Gives neighbours different shades without a random draw: slab 0 gets 0.95, slab 1 gets
      // 0.975 and slab 2 gets 1.
      const float shade = 0.95f + 0.05f * static_cast<float>(i * 7 % 5) / 4;
      canvas.Rect(static_cast<float>(i % 4 * 32 + 1), static_cast<float>(i / 4 * 32 + 1), 30.5f,
                  30.5f, Rgb(0xcfc7b8).Shaded(shade));
    }
    canvas.Grain(0.03f, 2);
  });
}

MaterialPtr Earth() {
  return Surface("Earth", 256, 256, [](Canvas& canvas) {
    canvas.Fill(Rgb(0xe8e8e8));
    canvas.Grain(0.06f, 2);
    canvas.Grain(0.05f, 8, 2);
    canvas.Grain(0.04f, 32, 3);
  });
}

MaterialPtr Crops() {
  return Surface("Crops", 128, 128, [](Canvas& canvas) {
    canvas.Fill(Rgb(0xf0f0f0));
    // The step of 16 divides 128, so the furrows stay evenly spaced where the texture repeats.
    for (float x = 0; x < 128; x += 16) canvas.Rect(x, 0, 6, 128, Rgb(0xbdb6aa));
    canvas.Grain(0.06f, 2);
  });
}

MaterialPtr Water() {
  return Resources::Shared<Material>("Map/Water", [] {
    const TexturePtr ripples = Texture::Computed(128, 128, [](float u, float v) {
      // The noise repeats after 8 units; u covers one period and v two, so opposite edges match.
      const float crest = SmoothRise(0.55f, 0.9f, TilingNoise({u * 8, v * 16}, 8));
      return Lerp(Rgb(0xdce6ee), kWhite, crest);
    });
    MaterialPtr water = Material::Make(Shader::Paint, kWhite, ripples);
    water->glossiness = 0.8f;
    water->reflectionGlossiness = 0.5f;
    return water;
  });
}

BatchStyle Plain() { return {}; }

BatchStyle Detail() { return {nullptr, true, 0, 140}; }

BatchStyle Markings() {
  return Styled("Markings", Shader::Lit, 160, [](Material& paint) {
    // Paint lies a centimetre or less above the paving, so the bias keeps it from flickering
    // against it.
    paint.depthBias = 0.04f;
    paint.wettable = true;
  });
}

BatchStyle Glow() {
  return Styled("Glow", Shader::Unlit, 1e9f, [](Material&) {});
}

BatchStyle LightPool() {
  return Styled("LightPool", Shader::Unlit, 220, [](Material& pool) {
    pool.texture = Texture::SoftDot();
    pool.blend = Blend::Additive;
    // More than the bias of Markings, so the light also falls on painted lines.
    pool.depthBias = 0.5f;
  });
}

}  // namespace coachline::surfaces

/*
 * Draws the sky as one triangle over the viewport, then the far hills over it where the atmosphere
 * has them. The cloud texture and the hill mesh are both made from the same layered noise in the
 * constructor, and `Draw` only picks programs and binds them.
 */
#include "engine/render/gl/sky_pass.h"

#include "engine/render/canvas.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/texture.h"

namespace coachline {
namespace {

float Billows(Vec2 uv, int period, int octaves, unsigned seed) {
  float sum = 0, total = 0, weight = 1;
  // The period doubles along with the scale, so each octave still tiles over a `uv` of 0 to 1.
  // Dividing by the summed weights keeps the range the same whatever the number of octaves.
  for (int i = 0; i < octaves; ++i, period *= 2, weight *= 0.52f) {
    sum += weight * TilingNoise(uv * static_cast<float>(period), period, seed + i);
    total += weight;
  }
  return sum / total;
}

/// Red is the cloud's thickness, green how much light reaches its underside.
Color CloudAt(float u, float v) {
  const float thickness = Billows({u, v}, 5, 5, 11);
  // The same noise a little to one side, so the difference gives a slope. Thickness 0.6 with 0.5
  // beside it gives 0.75 + 0.4, clamped to full light.
  const float beside = Billows({u + 0.012f, v - 0.018f}, 5, 3, 11);
  return {Clamp01(0.5f + (thickness - 0.5f) * 1.7f),
          Clamp01(0.75f + (thickness - beside) * 4 - (thickness - 0.6f) * 2.2f), 0, 1};
}

/// Two rings of hills on the unit circle. A vertex's u is how much it stands out from the haze.
MeshPtr BuildRidges() {
  constexpr int kSteps = 120;
  MeshBuilder b;
  for (const unsigned ring : {0, 1}) {
    const auto first = static_cast<uint32_t>(b.vertices.size());
    // The extra step repeats the first position at a turn of 1, where the tiling noise closes the
    // ring.
    for (uint32_t i = 0; i <= kSteps; ++i) {
      const float turn = static_cast<float>(i) / kSteps;
      const float relief =
          SmoothRise(0.3f, 0.8f, Billows({turn, 0.3f}, 7 + 2 * ring, 4, 5 + 9 * ring));
      const float height = 0.004f + relief * (ring == 0 ? 0.085f : 0.05f);
      const Vec3 foot(std::sin(2 * kPi * turn), 0, std::cos(2 * kPi * turn));
      b.AddVertex(foot, kUp, {0, 0});
      b.AddVertex(foot + kUp * height, kUp, {height * (ring == 0 ? 3.4f : 8.0f), 0});
      if (i == 0) continue;
      // The foot of this pair; the previous foot and crest are at `at - 2` and `at - 1`.
      const uint32_t at = first + 2 * i;
      b.AddTriangle(at - 2, at - 1, at + 1);
      b.AddTriangle(at - 2, at + 1, at);
    }
  }
  return b.Build();
}

}  // namespace

SkyPass::SkyPass(GpuResources& gpu)
    : gpu(gpu), clouds(Texture::Computed(256, 256, CloudAt)), ridges(BuildRidges()) {
  clouds->mipmaps = false;
}

void SkyPass::Draw(const Atmosphere& air) {
  (air.stars > 0 ? night : day).Use();
  gpu.Bind(kMainUnit, *clouds, GpuResources::Reading::Flat);
  gpu.DrawScreen();
  if (!air.farHills) return;
  hills.Use();
  gpu.Bind(*ridges);
  glDrawElements(GL_TRIANGLES, 3 * ridges->TriangleCount(), GL_UNSIGNED_INT, nullptr);
  gpu.Count(ridges->TriangleCount());
}

}  // namespace coachline

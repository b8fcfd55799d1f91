#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/overlay.h"
#include "engine/render/texture.h"
#include "engine/ui/painter.h"

namespace coachline {
namespace {

constexpr int kSide = 160;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// What the painter's triangles show on a clear screen, read at each pixel's centre from the atlas
/// with bilinear filtering. The pieces of a shape only touch, so a pixel takes the most that any
/// of them gives it; `reached` marks the pixels that some triangle covers at all.
struct Screen {
  explicit Screen(const OverlayList& list)
      : coverage(kSide * kSide, 0.0f), reached(kSide * kSide, false) {
    const std::vector<OverlayVertex>& v = list.Vertices();
    for (const OverlayList::Batch& batch : list.Batches()) {
      const Image& page = batch.texture->Pixels();
      const auto texel = [&](int x, int y) {
        x = std::clamp(x, 0, page.width - 1);
        y = std::clamp(y, 0, page.height - 1);
        return page.pixels[y * page.width + x] / 255.0f;
      };
      for (size_t i = batch.first; i + 2 < batch.first + batch.count; i += 3) {
        const OverlayVertex& a = v[i];
        const OverlayVertex& b = v[i + 1];
        const OverlayVertex& c = v[i + 2];
        const float area = Cross(b.position - a.position, c.position - a.position);
        const Vec2 low = glm::min(a.position, glm::min(b.position, c.position));
        const Vec2 high = glm::max(a.position, glm::max(b.position, c.position));
        for (int y = std::max(0, int(low.y)); y < std::min(kSide, int(high.y) + 1); ++y) {
          for (int x = std::max(0, int(low.x)); x < std::min(kSide, int(high.x) + 1); ++x) {
            const Vec2 p(x + 0.5f, y + 0.5f);
            const float wa = Cross(b.position - p, c.position - p) / area;
            const float wb = Cross(c.position - p, a.position - p) / area;
            const float wc = 1 - wa - wb;
            if (std::min({wa, wb, wc}) < -1e-5f) continue;
            const Vec2 uv = (a.uv * wa + b.uv * wb + c.uv * wc) * Vec2(page.width, page.height);
            const Vec2 at = uv - 0.5f;
            const int x0 = static_cast<int>(std::floor(at.x));
            const int y0 = static_cast<int>(std::floor(at.y));
            const Vec2 f = at - glm::floor(at);
            const float filtered =
                glm::mix(glm::mix(texel(x0, y0), texel(x0 + 1, y0), f.x),
                         glm::mix(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), f.x), f.y);
            coverage[y * kSide + x] = std::max(coverage[y * kSide + x], filtered);
            reached[y * kSide + x] = true;
          }
        }
      }
    }
  }
  std::vector<float> coverage;
  std::vector<bool> reached;
};

// An outline's sides stop a little way in from its rim, where its ring's stamp is clear: all of
// the ring still shows, across each side as round the corners, and little more is covered.
TEST(PainterTest, AnOutlinesSidesCoverItsRingAndLittleMore) {
  for (const float radius : {3.0f, 12.0f, 26.0f, 40.0f}) {
    for (const float width : {1.0f, 2.5f, 6.0f}) {
      SCOPED_TRACE(testing::Message() << "radius " << radius << ", width " << width);
      OverlayList list({kSide, kSide});
      Atlas atlas;
      Painter painter(list, atlas, 1);
      painter.Begin(Vec2(kSide) / 2.0f, {1, 0}, {0, -1}, kWhite);
      // From 20 to 140 across and 30 to 130 down.
      painter.Outline(Rect::Around(Vec2(0), {120, 100}), radius, width, kWhite);
      const Screen screen(list);

      // Inwards from each side's rim, along its middle: the left, right, top and bottom.
      const struct {
        int x, y, dx, dy;
      } sides[] = {{18, 80, 1, 0}, {141, 80, -1, 0}, {80, 28, 0, 1}, {80, 131, 0, -1}};
      for (const auto& side : sides) {
        float shown = 0;
        int deepest = 0;
        for (int step = 0; step < 48; ++step) {
          const int at = (side.y + side.dy * step) * kSide + side.x + side.dx * step;
          shown += screen.coverage[at];
          if (screen.reached[at]) deepest = step;
        }
        EXPECT_NEAR(shown, width, 0.35f);
        EXPECT_LE(deepest, 2 + width + 5);
      }
      // The ring round a corner is as wide as along the sides.
      float diagonal = 0;
      for (int step = 0; step < 48; ++step) {
        diagonal += screen.coverage[(28 + step) * kSide + 18 + step];
      }
      EXPECT_NEAR(diagonal * std::sqrt(2.0f), width, 0.6f);
    }
  }
}

}  // namespace
}  // namespace coachline

#include "engine/render/overlay.h"

#include "engine/render/mesh.h"

namespace coachline {

void OverlayList::AddTriangles(const TexturePtr& texture, std::span<const OverlayVertex> corners) {
  if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
    batches.push_back({texture, clip, vertices.size(), 0});
  }
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  batches.back().count += corners.size();
}

void OverlayList::AddQuad(const TexturePtr& texture, const OverlayVertex (&c)[4]) {
  const OverlayVertex corners[] = {c[0], c[1], c[2], c[0], c[2], c[3]};
  AddTriangles(texture, corners);
}

void OverlayList::AddRect(const TexturePtr& texture, Vec2 min, Vec2 max, Color color, Vec2 uvMin,
                          Vec2 uvMax) {
  const uint32_t packed = PackColor(color);
  AddQuad(texture, {{min, uvMin, packed},
                    {{max.x, min.y}, {uvMax.x, uvMin.y}, packed},
                    {max, uvMax, packed},
                    {{min.x, max.y}, {uvMin.x, uvMax.y}, packed}});
}

}  // namespace coachline

/*
 * Gathers triangles in one vertex array, cut into batches that each cover a consecutive stretch of
 * it.
 */
#include "engine/render/overlay.h"

#include "engine/render/mesh.h"

namespace coachline {

void OverlayList::AddTriangles(const TexturePtr& texture, std::span<const OverlayVertex> corners) {
  // Only the last batch may grow: joining an earlier one would break the drawing order.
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

}  // namespace coachline

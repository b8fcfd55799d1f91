#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/render/mesh_builder.h"

namespace coachline {

class GameObject;

/// How a kind of scenery is drawn. Things merge only with others of an equal style.
struct BatchStyle {
  MaterialPtr material;  ///< Empty shows the vertex colours.
  bool castShadows = true;
  float minDistance = 0;     ///< With `maxDistance`, lets a far version replace a near one.
  float maxDistance = 1e9f;  ///< Metres from the camera to the chunk.

  bool operator==(const BatchStyle&) const = default;
};

/// Merges scenery that never moves into one mesh per square of ground and style, so that it is
/// culled in chunks and drawn in few calls.
class StaticBatch {
 public:
  explicit StaticBatch(float chunkMetres = 64) : chunkMetres(chunkMetres) {}

  /// The builder of the chunk that holds `position`, to draw into in world coordinates.
  MeshBuilder& At(Vec3 position, const BatchStyle& style);
  /// Adds a copy of a prop to the chunk it stands in.
  void Add(const Mesh& mesh, const Mat4& placement, const BatchStyle& style,
           Color tint = {1, 1, 1, 1});
  /// Shares out a wide mesh, such as land or a road, triangle by triangle.
  void Spread(const Mesh& mesh, const BatchStyle& style);

  /// Makes one child of `parent` for each chunk, on the parent's layer, and empties the batch.
  void Build(GameObject& parent);

 private:
  float chunkMetres;
  std::vector<BatchStyle> styles;
  std::map<std::tuple<size_t, int, int>, MeshBuilder> chunks;
};

}  // namespace coachline

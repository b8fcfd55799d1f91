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
/// culled in chunks and drawn in few calls. A chunk is merged when it is first drawn, and only
/// what it is made of is kept: the shapes drawn into it, and a shared mesh and a placement for
/// each prop, which is a small part of the prop's vertices. The shapes are kept in less room
/// than a mesh takes: each normal in two numbers, and indices in 16 bits where they fit.
class StaticBatch {
 public:
  explicit StaticBatch(float chunkMetres = 64) : chunkMetres(chunkMetres) {}

  /// The builder of the chunk that holds `position`, to draw into in world coordinates.
  MeshBuilder& At(Vec3 position, const BatchStyle& style);
  /// Adds a copy of a prop to the chunk it stands in. The prop's mesh must not change.
  void Add(MeshPtr mesh, const Mat4& placement, const BatchStyle& style, Color tint = {1, 1, 1, 1});
  /// Shares out a wide mesh, such as land or a road, triangle by triangle.
  void Spread(const Mesh& mesh, const BatchStyle& style);

  /// Makes one child of `parent` for each chunk, on the parent's layer, and empties the batch.
  void Build(GameObject& parent);

 private:
  /// A prop, and how many of the vertices and indices drawn into its chunk came before it.
  struct Placed {
    MeshPtr mesh;
    Mat4 placement;
    Color tint;
    size_t vertexMark, indexMark;
  };
  struct Chunk {
    MeshBuilder drawn;
    std::vector<Placed> placed;
  };
  struct Kept;

  Chunk& ChunkAt(Vec3 position, const BatchStyle& style);

  float chunkMetres;
  std::vector<BatchStyle> styles;
  std::map<std::tuple<size_t, int, int>, Chunk> chunks;
};

}  // namespace coachline

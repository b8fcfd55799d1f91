#include "engine/render/static_batch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace coachline {
namespace {

constexpr float kNormalSteps = 32767;
/// A chunk is drawn in squares of a quarter of its side, so that a view that sees the chunk
/// leaves out those of its squares beyond its edges and its far clip.
constexpr float kPartsAcross = 4;

/// A normal folded onto the faces of an octahedron, in two 16-bit numbers.
std::array<int16_t, 2> PackNormal(Vec3 normal) {
  const float sum = std::abs(normal.x) + std::abs(normal.y) + std::abs(normal.z);
  if (!(sum > 0)) return {0, 0};  // no direction: it comes back facing forwards
  normal /= sum;
  Vec2 folded(normal.x, normal.y);
  if (normal.z < 0) {
    folded = (1.0f - glm::abs(Vec2(folded.y, folded.x))) *
             Vec2(folded.x >= 0 ? 1 : -1, folded.y >= 0 ? 1 : -1);
  }
  return {static_cast<int16_t>(std::lround(folded.x * kNormalSteps)),
          static_cast<int16_t>(std::lround(folded.y * kNormalSteps))};
}

Vec3 UnpackNormal(std::array<int16_t, 2> packed) {
  const Vec2 folded = Vec2(packed[0], packed[1]) / kNormalSteps;
  Vec3 normal(folded, 1 - std::abs(folded.x) - std::abs(folded.y));
  const float over = std::max(-normal.z, 0.0f);
  normal.x += normal.x >= 0 ? -over : over;
  normal.y += normal.y >= 0 ? -over : over;
  return glm::normalize(normal);
}

/// Values of one kind, each kept as a one- or two-byte index into those that differ, where a
/// chunk has few of them (colours, texture coordinates, the normals of flat faces), or else as
/// they are. Values are told apart by their bits, so each comes back as it went in.
template <class T>
class Column {
  using Bits = std::array<uint64_t, 2>;
  static_assert(std::is_standard_layout_v<T> && sizeof(T) <= sizeof(Bits));

 public:
  Column() = default;
  explicit Column(const std::vector<T>& values) {
    // Numbers the values as they come, in a table of twice as many slots, each the number of a
    // value plus one.
    const size_t mask = std::bit_ceil(values.size() * 2 + 1) - 1;
    std::vector<uint32_t> slots(mask + 1);
    std::vector<Bits> seen;
    std::vector<uint32_t> indices;
    indices.reserve(values.size());
    for (const T& value : values) {
      Bits bits{};
      std::memcpy(bits.data(), &value, sizeof(T));
      size_t slot = (bits[0] * 0x9e3779b97f4a7c15u ^ bits[1] * 0xc2b2ae3d27d4eb4fu) >> 17 & mask;
      while (slots[slot] && seen[slots[slot] - 1] != bits) slot = (slot + 1) & mask;
      if (!slots[slot]) {
        seen.push_back(bits);
        distinct.push_back(value);
        slots[slot] = static_cast<uint32_t>(seen.size());
      }
      indices.push_back(slots[slot] - 1);
    }
    const size_t indexBytes = distinct.size() <= 256 ? 1 : distinct.size() <= 65536 ? 2 : 0;
    if (indexBytes == 0 ||
        indexBytes * values.size() + sizeof(T) * distinct.size() >= sizeof(T) * values.size()) {
      distinct = values;
    } else if (indexBytes == 1) {
      small.assign(indices.begin(), indices.end());
    } else {
      wide.assign(indices.begin(), indices.end());
    }
    distinct.shrink_to_fit();
  }

  T operator[](size_t i) const {
    return !small.empty() ? distinct[small[i]] : !wide.empty() ? distinct[wide[i]] : distinct[i];
  }

 private:
  std::vector<T> distinct;  ///< Or every value, when indices would save nothing.
  std::vector<uint8_t> small;
  std::vector<uint16_t> wide;
};

template <class T, class Part>
std::vector<T> Gather(const std::vector<Vertex>& vertices, Part part) {
  std::vector<T> values;
  values.reserve(vertices.size());
  for (const Vertex& v : vertices) values.push_back(part(v));
  return values;
}

}  // namespace

/// A built chunk until it is merged: what was drawn into it, packed, and its props.
struct StaticBatch::Kept {
  explicit Kept(Chunk&& chunk)
      : vertexCount(chunk.drawn.vertices.size()),
        positions(Gather<Vec3>(chunk.drawn.vertices, [](const Vertex& v) { return v.position; })),
        normals(Gather<std::array<int16_t, 2>>(
            chunk.drawn.vertices, [](const Vertex& v) { return PackNormal(v.normal); })),
        uvs(Gather<Vec2>(chunk.drawn.vertices, [](const Vertex& v) { return v.uv; })),
        colors(Gather<uint32_t>(chunk.drawn.vertices, [](const Vertex& v) { return v.color; })),
        placed(std::move(chunk.placed)) {
    if (chunk.drawn.vertices.size() <= std::numeric_limits<uint16_t>::max() + size_t{1}) {
      shortIndices.assign(chunk.drawn.indices.begin(), chunk.drawn.indices.end());
    } else {
      indices = std::move(chunk.drawn.indices);
      indices.shrink_to_fit();
    }
  }

  size_t IndexCount() const { return shortIndices.size() + indices.size(); }
  uint32_t Index(size_t i) const { return indices.empty() ? shortIndices[i] : indices[i]; }

  /// The chunk as one mesh, in the order in which it was filled.
  void Merge(std::vector<Vertex>& merged, std::vector<uint32_t>& mergedIndices) const {
    MeshBuilder out;
    // Each prop moves the drawn vertices that came after it further on.
    std::vector<size_t> marks;
    std::vector<uint32_t> shifts;
    size_t vertexFrom = 0, indexFrom = 0;
    const auto copyDrawn = [&](size_t vertexTo, size_t indexTo) {
      for (size_t i = vertexFrom; i < vertexTo; ++i) {
        out.vertices.push_back({positions[i], UnpackNormal(normals[i]), uvs[i], colors[i]});
      }
      for (size_t i = indexFrom; i < indexTo; ++i) {
        const uint32_t index = Index(i);
        const size_t before = std::ranges::upper_bound(marks, index) - marks.begin();
        out.indices.push_back(index + (before ? shifts[before - 1] : 0));
      }
      vertexFrom = vertexTo, indexFrom = indexTo;
    };
    for (const Placed& prop : placed) {
      copyDrawn(prop.vertexMark, prop.indexMark);
      out.Tint(prop.tint).Push(prop.placement).Append(*prop.mesh).Pop();
      marks.push_back(prop.vertexMark);
      shifts.push_back(static_cast<uint32_t>(out.vertices.size() - vertexFrom));
    }
    copyDrawn(vertexCount, IndexCount());
    merged = std::move(out.vertices);
    mergedIndices = std::move(out.indices);
  }

  size_t vertexCount;
  Column<Vec3> positions;
  Column<std::array<int16_t, 2>> normals;
  Column<Vec2> uvs;
  Column<uint32_t> colors;
  std::vector<uint16_t> shortIndices;
  std::vector<uint32_t> indices;
  std::vector<Placed> placed;
};

StaticBatch::Chunk& StaticBatch::ChunkAt(Vec3 position, const BatchStyle& style) {
  const size_t index = std::ranges::find(styles, style) - styles.begin();
  if (index == styles.size()) styles.push_back(style);
  const auto cell = [&](float metres) {
    return static_cast<int>(std::floor(metres / chunkMetres));
  };
  return chunks[{index, cell(position.x), cell(position.z)}];
}

MeshBuilder& StaticBatch::At(Vec3 position, const BatchStyle& style) {
  return ChunkAt(position, style).drawn;
}

void StaticBatch::Add(MeshPtr mesh, const Mat4& placement, const BatchStyle& style, Color tint) {
  Chunk& chunk = ChunkAt(Vec3(placement[3]), style);
  // Drawing goes on after a prop as it would after appending one.
  chunk.drawn.Uv({}).Tint({1, 1, 1, 1});
  chunk.placed.push_back(
      {std::move(mesh), placement, tint, chunk.drawn.vertices.size(), chunk.drawn.indices.size()});
}

void StaticBatch::Spread(const Mesh& mesh, const BatchStyle& style) {
  // Where each vertex was last copied to, so that neighbouring triangles go on sharing it.
  std::vector<std::pair<MeshBuilder*, uint32_t>> copies(mesh.Vertices().size());
  const std::vector<uint32_t>& indices = mesh.Indices();
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vec3 centre(0);
    for (size_t k = 0; k < 3; ++k) centre += mesh.Vertices()[indices[i + k]].position / 3.0f;
    MeshBuilder& chunk = At(centre, style);
    for (size_t k = 0; k < 3; ++k) {
      auto& copy = copies[indices[i + k]];
      if (copy.first != &chunk) {
        copy = {&chunk, static_cast<uint32_t>(chunk.vertices.size())};
        chunk.vertices.push_back(mesh.Vertices()[indices[i + k]]);
      }
      chunk.indices.push_back(copy.second);
    }
  }
}

void StaticBatch::Build(GameObject& parent) {
  for (auto& [key, chunk] : chunks) {
    Bounds bounds;
    for (const Vertex& vertex : chunk.drawn.vertices) bounds.Add(vertex.position);
    size_t indexCount = chunk.drawn.indices.size();
    for (const Placed& prop : chunk.placed) {
      for (const Vertex& vertex : prop.mesh->Vertices()) {
        bounds.Add(Vec3(prop.placement * Vec4(vertex.position, 1)));
      }
      indexCount += prop.mesh->Indices().size();
    }
    if (indexCount == 0) continue;
    const auto kept = std::make_shared<const Kept>(std::move(chunk));
    MeshPtr mesh = Mesh::Lazy(
        bounds, static_cast<int>(indexCount / 3),
        [kept](std::vector<Vertex>& vertices, std::vector<uint32_t>& indices) {
          kept->Merge(vertices, indices);
        },
        chunkMetres / kPartsAcross);
    const BatchStyle& style = styles[std::get<0>(key)];
    MeshRenderer& renderer = AddMeshChild(parent, "Chunk", std::move(mesh), style.material);
    renderer.castShadows = style.castShadows;
    renderer.minDistance = style.minDistance;
    renderer.maxDistance = style.maxDistance;
  }
  chunks.clear();
  styles.clear();
}

}  // namespace coachline

#pragma once

#include <functional>
#include <vector>

#include "engine/render/mesh.h"

namespace coachline {

enum class Shading { Flat, Smooth };

/// The part of a texture that a face shows.
struct UvRect {
  Vec2 min{0, 0};
  Vec2 max{1, 1};
};

/// Collects shapes into one mesh. Shapes take the current colour, texture area and placement.
///
///     MeshBuilder b;
///     b.Tint(Rgb(0x886644)).Cylinder({0, 0, 0}, {0, 2, 0}, 0.2f, 0.15f, 6);
///     b.Tint(Rgb(0x448833)).Ellipsoid({0, 3, 0}, Vec3(1.4f), 7, 4, Shading::Flat);
///     MeshPtr tree = b.Build();
class MeshBuilder {
 public:
  MeshBuilder& Tint(Color color);
  /// Maps the 0..1 texture coordinates of later shapes into a part of an atlas, or tiles them.
  MeshBuilder& Uv(UvRect area);
  /// Places later shapes, within the current placement, until `Pop`. Mirroring is allowed.
  MeshBuilder& Push(Vec3 position, Vec3 eulerDegrees = Vec3(0), Vec3 scale = Vec3(1));
  MeshBuilder& Push(const Mat4& matrix);
  MeshBuilder& Pop();
  /// Runs `draw` twice, the second time mirrored in x.
  MeshBuilder& BothSides(const std::function<void()>& draw);

  // Faces. Corners run clockwise as seen from the front.
  uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv = Vec2(0));
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
  /// An upright texture needs the order bottom left, top left, top right, bottom right.
  MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
  /// A flat outline, which may be concave.
  MeshBuilder& Polygon(const std::vector<Vec3>& corners);
  /// A rectangle facing `normal` with an upright texture (top towards +z when it lies flat).
  MeshBuilder& Panel(Vec3 centre, Vec2 size, Vec3 normal, float cornerRadius = 0);
  MeshBuilder& Disc(Vec3 centre, float radius, Vec3 normal, int sides = 12);

  // Solids.
  MeshBuilder& Box(Vec3 centre, Vec3 size);
  /// A box with cut edges (44 triangles); smooth shading makes them look rounded.
  MeshBuilder& BevelBox(Vec3 centre, Vec3 size, float bevel, Shading shading = Shading::Smooth);
  /// A cylinder or cone between two points.
  MeshBuilder& Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 10,
                        bool caps = true, Shading shading = Shading::Smooth);
  MeshBuilder& Ellipsoid(Vec3 centre, Vec3 radii, int sides = 10, int rings = 6,
                         Shading shading = Shading::Smooth);
  /// Turns a profile of (radius, y) points about the y axis. Listed upwards, it faces outwards.
  MeshBuilder& Lathe(const std::vector<Vec2>& profile, int sides,
                     Shading shading = Shading::Smooth);
  /// Skins rings of equal point count. Rings that run clockwise, looking from the first ring
  /// towards the last, face outwards.
  MeshBuilder& Loft(const std::vector<std::vector<Vec3>>& rings, bool closed = true,
                    Shading shading = Shading::Smooth);
  /// Raises an outline of (x, z) points, in either order, from `bottom` to `top`, with a lid.
  MeshBuilder& Prism(const std::vector<Vec2>& outline, float bottom, float top);
  /// Sweeps a profile of (right, up) points along a path. Listed left to right it faces up. The
  /// texture runs across the profile and repeats every `metresPerRepeat` along the path.
  MeshBuilder& Extrude(const std::vector<Vec2>& profile, const std::vector<Vec3>& path,
                       bool closedProfile = false, Shading shading = Shading::Flat,
                       float metresPerRepeat = 1);
  MeshBuilder& Tube(const std::vector<Vec3>& path, float radius, int sides = 6);
  /// Adds a finished mesh, multiplied by the current colour.
  MeshBuilder& Append(const Mesh& mesh);

  // Changes to everything added so far, or since vertex `first`.
  /// Darkens towards the ground: by `strength` at `bottom`, not at all from `top` up.
  MeshBuilder& ShadeByHeight(float bottom, float top, float strength, size_t first = 0);
  /// Projects the texture along each vertex's main normal axis, repeating every `metres`.
  MeshBuilder& BoxMap(float metres, size_t first = 0);

  bool Empty() const { return indices.empty(); }
  MeshPtr Build() const;

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

 private:
  struct Placement {
    Mat4 matrix{1};
    glm::mat3 normalMatrix{1};
    bool mirrored = false;
  };

  void Skin(const std::vector<std::vector<Vec3>>& rings, bool closed, Shading shading,
            const std::vector<float>& ringV);

  uint32_t color = 0xffffffff;
  UvRect uvArea;
  std::vector<Placement> placements{Placement{}};
};

/// The outline of a rectangle with round corners about the origin, clockwise with y up.
std::vector<Vec2> RoundedRectangle(Vec2 size, float radius, int cornerSteps = 3);

}  // namespace coachline

#pragma once

#include <optional>
#include <vector>

#include "content/models/bus/bus_design.h"
#include "engine/render/mesh_builder.h"

namespace coachline {

/// A rectangle on a shell.
struct Area {
  float u0 = 0, u1 = 0, y0 = 0, y1 = 0;

  Area Grown(float by) const { return {u0 - by, u1 + by, y0 - by, y1 + by}; }
  Vec2 Middle() const { return {(u0 + u1) / 2, (y0 + y1) / 2}; }
};

/// One upright edge of a strip on a shell.
struct Rib {
  float u = 0, low = 0, high = 0;
};

/// How a strip lies on a shell.
struct Lay {
  float lift = 0;  ///< m off the surface
  std::vector<Area> holes = {};
  std::optional<Area> within = {};
  bool inward = false;
  /// Stretches the texture over this area. Without it, the texture covers the whole side.
  std::optional<Area> picture = {};
};

/// The right half of a rounded body, as a surface to draw on. A place on it is a height `y` and a
/// distance `u` round the outline: that is z along the side, and it runs on round the corners to
/// the middle of the nose and of the tail.
class Shell {
 public:
  struct Spot {
    Vec3 position, normal;
  };

  explicit Shell(const ShellShape& shape);
  /// Nothing is drawn below a wheel arch.
  void CutArch(float z, float hubHeight, float radius);

  /// `u` at a distance from the middle of the nose, or of the tail.
  float Nose(float fromMiddle = 0) const { return us.back() - fromMiddle; }
  float Tail(float fromMiddle = 0) const { return us.front() + fromMiddle; }
  /// Where the corners meet the side.
  float SideFront() const { return shape.front - shape.corner; }
  float SideBack() const { return shape.back + shape.tailCorner; }
  /// Where the side starts to slope with the nose.
  float SlopeStart() const { return SideFront() - shape.cowl - shape.rake - 0.2f; }
  /// Where the roof's curve begins.
  float Eaves() const { return shape.height - shape.roofRadius; }
  Spot At(float u, float y, float lift = 0) const;

  /// Fills between ribs listed from back to front.
  void Strip(MeshBuilder& b, const std::vector<Rib>& ribs, const Lay& lay = {}) const;
  void Patch(MeshBuilder& b, Area area, const Lay& lay = {}) const;
  /// A border round an opening, which also rounds its corners. A side that lies on the middle of
  /// the nose or tail is left open, as the other half continues there.
  void Frame(MeshBuilder& b, Area opening, float border, float radius, const Lay& lay) const;
  /// Closes the outline at a height, facing up or down.
  void Lid(MeshBuilder& b, float y, bool up, float lift = 0) const;

  const ShellShape shape;

 private:
  struct Arch {
    float z, hubHeight, radius;
  };

  float Hem(float u) const;
  std::vector<float> Cuts(const Rib& from, const Rib& to, const Lay& lay) const;
  void Column(MeshBuilder& b, Rib from, Rib to, const Lay& lay) const;

  std::vector<float> us, ys;
  std::vector<std::vector<Spot>> grid;  // by u, then y
  std::vector<Arch> arches;
};

}  // namespace coachline

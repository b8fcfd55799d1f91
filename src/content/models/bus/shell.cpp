/*
 * Turns a body outline into a grid of points and normals, then draws strips of mesh that follow
 * it. The constructor fixes the column positions `us` and row heights `ys`, both rising, and At()
 * blends between the grid points they index. Patch and Frame are built on Strip, which gets its
 * column edges from Cuts and hands the pieces to Column to be clipped, split into rows and turned
 * into triangles. Hem and Cuts read the arches while drawing, so CutArch must come before the
 * strips it should affect.
 */
#include "content/models/bus/shell.h"

namespace coachline {
namespace {

constexpr int kCornerSteps = 4;
constexpr int kRoofSteps = 3;
constexpr int kArchSteps = 8;
constexpr float kLongestColumn = 2.2f;  // m; so that a dent finds corners to move
constexpr float kTiny = 1e-3f;

/// How far the outline is drawn in at one height.
struct Level {
  // In metres: `side` moves the flank towards the middle, `nose` moves the front back and `tail`
  // moves the rear forward.
  float y, side, nose, tail;
};

// Heights must rise from skirt to roof, because Locate searches them as a sorted list. With a
// cowl, `waist - cowlRise - 0.08` therefore has to lie above the knee.
std::vector<Level> Levels(const ShellShape& s) {
  const float eaves = s.height - s.roofRadius, lean = 0.045f * (eaves - s.waist);
  const bool hull = s.chin > 0.5f;
  const float knee = hull ? Lerp(s.skirt, s.waist, 0.4f) : s.skirt + 0.22f;
  std::vector<Level> levels{{s.skirt, hull ? 0.1f : 0.035f, s.chin, hull ? 0.3f : 0.05f},
                            {knee, 0, hull ? 0.42f * s.chin : 0, 0}};
  if (s.cowl > 0) {
    levels.push_back({s.waist - s.cowlRise - 0.08f, 0, 0.02f, 0});
    levels.push_back({s.waist - s.cowlRise + 0.03f, 0, 0.13f, 0});
  }
  levels.push_back({s.waist, 0, s.cowl, 0});
  levels.push_back(
      {(s.waist + eaves) / 2, 0.35f * lean, s.cowl + 0.38f * s.rake, 0.3f * s.tailRake});
  // A quarter circle in 30-degree steps, from the eaves to the full height. With a radius of 0.3
  // the rows rise by 0, 0.15, 0.26 and 0.3 while `in` grows through 0, 0.04, 0.15 and 0.3.
  for (int i = 0; i <= kRoofSteps; ++i) {
    const float angle = kPi / 2 * i / kRoofSteps, in = s.roofRadius * (1 - std::cos(angle));
    levels.push_back({eaves + s.roofRadius * std::sin(angle), lean + 1.3f * in,
                      s.cowl + s.rake + (1 + s.rake) * in, s.tailRake + in});
  }
  return levels;
}

/// The span of `knots` that holds `value`, and how far along it that lies.
std::pair<std::size_t, float> Locate(const std::vector<float>& knots, float value) {
  // Leaving both end knots out of the search keeps the span valid even for a value outside the
  // list, which then uses the first or last span. For knots 0, 1, 3 and the value 2 the result is
  // span 1, 0.5 along.
  const auto next = std::upper_bound(knots.begin() + 1, knots.end() - 1, value);
  return {next - knots.begin() - 1, InverseLerp(next[-1], *next, value)};
}

Rib Between(const Rib& a, const Rib& b, float u) {
  const float t = InverseLerp(a.u, b.u, u);
  return {u, Lerp(a.low, b.low, t), Lerp(a.high, b.high, t)};
}

/// Sorts, and keeps the distinct values from `low` to `high`, both included.
void Tidy(std::vector<float>& values, float low, float high) {
  // Values close to an end go first, so that the exact ends survive the merging below. From 0 to
  // 1, the list -1, 0.0005, 0.5, 0.5004, 2 becomes 0, 0.5, 1.
  std::erase_if(values, [&](float v) { return v < low + kTiny || v > high - kTiny; });
  values.insert(values.end(), {low, high});
  std::ranges::sort(values);
  values.erase(
      std::unique(values.begin(), values.end(), [](float a, float b) { return b - a < kTiny; }),
      values.end());
}

}  // namespace

Shell::Shell(const ShellShape& outline) : shape(outline) {
  const float half = shape.width / 2, slopeEnd = SideBack() + shape.tailRake + 0.2f;
  std::vector<Vec2> plan;  // x and z
  // Points must be added from the tail's middle to the nose's middle, so that `us` comes out
  // sorted. Along the side `u` equals z; round a corner it grows by arc length.
  const auto add = [&](float u, Vec2 point) {
    us.push_back(u);
    plan.push_back(point);
  };
  const float tailArc = kPi / 2 * shape.tailCorner, noseArc = kPi / 2 * shape.corner;
  add(SideBack() - tailArc - (half - shape.tailCorner), {0, shape.back});
  for (int i = kCornerSteps; i >= 0; --i) {
    const float angle = kPi / 2 * i / kCornerSteps, r = shape.tailCorner;
    add(SideBack() - r * angle, {half - r + r * std::cos(angle), SideBack() - r * std::sin(angle)});
  }
  // These two columns bound the stretch where the side is straight at every height. Beyond them
  // the rakes shift the columns lengthwise.
  add(slopeEnd, {half, slopeEnd});
  add(SlopeStart(), {half, SlopeStart()});
  for (int i = 0; i <= kCornerSteps; ++i) {
    const float angle = kPi / 2 * i / kCornerSteps, r = shape.corner;
    add(SideFront() + r * angle,
        {half - r + r * std::cos(angle), SideFront() + r * std::sin(angle)});
  }
  for (float share : {0.5f, 1.f}) {
    const float flat = half - shape.corner;
    add(SideFront() + noseArc + flat * share, {flat * (1 - share), shape.front});
  }

  const std::vector<Level> levels = Levels(shape);
  for (const Level& level : levels) ys.push_back(level.y);
  for (const Vec2& p : plan) {
    // 0 at SlopeStart() and 1 at SideFront(), so the rake fades in along the side instead of
    // starting with a kink. `tail` does the same at the back.
    const float nose = InverseLerp(SlopeStart(), SideFront(), p.y);
    const float tail = InverseLerp(slopeEnd, SideBack(), p.y);
    // Zero in the middle and the full bow at half the width, so the middle of the nose stays
    // furthest forward.
    const float bow = shape.bow * p.x * p.x / (half * half);
    auto& column = grid.emplace_back();
    for (const Level& level : levels) {
      const float z = p.y - nose * (level.nose + bow) + tail * level.tail;
      // Scaling x, rather than subtracting from it, keeps the middle at x = 0, where the other
      // half joins. With `half` 1.25 and `side` 0.1, x = 1.25 becomes 1.15 and 0.625 becomes
      // 0.575.
      column.push_back({{p.x * (1 - level.side / half), level.y, z}, kUp});
    }
  }

  // Neighbours count alike however far off they are, so long panels bend the light evenly.
  const auto point = [&](int i, int k) {
    return grid[std::clamp<int>(i, 0, us.size() - 1)][std::clamp<int>(k, 0, ys.size() - 1)]
        .position;
  };
  for (int i = 0; i < std::ssize(us); ++i) {
    for (int k = 0; k < std::ssize(ys); ++k) {
      const Vec3 here = point(i, k);
      const Vec3 along = Normalized(point(i + 1, k) - here) + Normalized(here - point(i - 1, k));
      const Vec3 up = Normalized(point(i, k + 1) - here) + Normalized(here - point(i, k - 1));
      // The order of the product matters: up crossed with forward points out of the right side.
      // The top row faces straight up, to meet a flat roof without a visible edge.
      Vec3 normal = k + 1 == std::ssize(ys) ? kUp : Cross(up, along);
      // On the centre line a sideways part would differ in sign from the mirrored half and show as
      // a seam.
      if (here.x == 0) normal.x = 0;
      grid[i][k].normal = Normalized(normal);
    }
  }
}

void Shell::CutArch(float z, float hubHeight, float radius) {
  arches.push_back({z, hubHeight, radius});
}

// Blends the four grid points around the place. The normal is brought back to unit length before
// use, so `lift` is a true distance in metres.
Shell::Spot Shell::At(float u, float y, float lift) const {
  const auto [i, s] = Locate(us, u);
  const auto [k, t] = Locate(ys, y);
  const auto blend = [&, i = i, k = k, s = s, t = t](Vec3 Spot::*field) {
    return Lerp(Lerp(grid[i][k].*field, grid[i][k + 1].*field, t),
                Lerp(grid[i + 1][k].*field, grid[i + 1][k + 1].*field, t), s);
  };
  const Vec3 normal = Normalized(blend(&Spot::normal));
  return {blend(&Spot::position) + normal * lift, normal};
}

// Height of the arch's edge above `u`, or 0 where there is no arch. With the hub at 0.5, a radius
// of 0.5 and `u` 0.3 from the centre, it gives 0.5 + sqrt(0.25 - 0.09) = 0.9. At exactly one
// radius away it is already 0.
float Shell::Hem(float u) const {
  for (const Arch& arch : arches) {
    const float left = arch.radius * arch.radius - (u - arch.z) * (u - arch.z);
    if (left > 0) return arch.hubHeight + std::sqrt(left);
  }
  return 0;
}

// Gathers the places where a strip needs a column edge: grid columns, sides of holes, arch steps
// and bends in slanting edges. The result is sorted, or empty when nothing of the strip lies
// inside the limit.
std::vector<float> Shell::Cuts(const Rib& from, const Rib& to, const Lay& lay) const {
  std::vector<float> cuts = us;
  for (const Area& hole : lay.holes) {
    if (hole.y1 <= std::min(from.low, to.low) || hole.y0 >= std::max(from.high, to.high)) continue;
    cuts.insert(cuts.end(), {hole.u0, hole.u1});
  }
  for (const Arch& arch : arches) {
    if (lay.inward || std::min(from.low, to.low) >= arch.hubHeight + arch.radius) continue;
    for (int i = 0; i <= kArchSteps; ++i) {
      // Even angles put the cuts closer together near the arch's ends, where its edge is steepest.
      cuts.push_back(arch.z + arch.radius * std::cos(kPi * i / kArchSteps));
    }
  }
  // A slanting edge is cut where it crosses a bend, or it would cut the corner.
  for (float y : ys) {
    for (float Rib::*edge : {&Rib::low, &Rib::high}) {
      cuts.push_back(Lerp(from.u, to.u, InverseLerp(from.*edge, to.*edge, y)));
    }
  }
  const Area limit = lay.within.value_or(Area{Tail(), Nose(), 0, 0});
  const float first = std::max(from.u, limit.u0), last = std::min(to.u, limit.u1);
  if (last - first < kTiny) return {};
  Tidy(cuts, first, last);
  // Halves a long span and looks at the same index again until the left piece is short enough. A
  // span of 5 m becomes 2.5 and then four columns of 1.25.
  for (std::size_t i = 1; i < cuts.size();) {
    if (cuts[i] - cuts[i - 1] <= kLongestColumn) {
      ++i;
    } else {
      cuts.insert(cuts.begin() + i, (cuts[i - 1] + cuts[i]) / 2);
    }
  }
  return cuts;
}

void Shell::Column(MeshBuilder& b, Rib from, Rib to, const Lay& lay) const {
  const float middle = (from.u + to.u) / 2;
  for (Rib* rib : {&from, &to}) {
    // The middle decides whether the column is under an arch, as Hem is 0 right at the arch's
    // ends. Reading it slightly inside the column gives about the hub's height there; otherwise
    // the rib would drop to the skirt.
    if (!lay.inward && Hem(middle) > 0) {
      rib->low = std::max(rib->low, Hem(Lerp(rib->u, middle, kTiny)));
    }
    if (lay.within) {
      rib->low = std::max(rib->low, lay.within->y0);
      rib->high = std::min(rib->high, lay.within->y1);
    }
    // A rib that was clipped away entirely shrinks to a point instead of turning upside down.
    rib->high = std::max(rib->high, rib->low);
  }
  std::vector<Area> holes = lay.holes;
  // Cuts has put column edges at the sides of the holes, so the middle tells for the whole column.
  std::erase_if(holes, [&](const Area& hole) { return middle < hole.u0 || middle > hole.u1; });
  std::vector<float> rows = ys;
  for (const Area& hole : holes) rows.insert(rows.end(), {hole.y0, hole.y1});
  Tidy(rows, std::min(from.low, to.low), std::max(from.high, to.high));

  const Area picture = lay.picture.value_or(Area{Tail(), Nose(), 0, shape.height});
  const auto corner = [&](const Rib& rib, float row) {
    const float y = Clamp(row, rib.low, rib.high);
    const Spot spot = At(rib.u, y, lay.lift);
    // The v coordinate runs down from the top of the picture. An inward strip flips its normals
    // here and swaps its ribs below, so that the winding agrees with them.
    return b.AddVertex(
        spot.position, lay.inward ? -spot.normal : spot.normal,
        {InverseLerp(picture.u0, picture.u1, rib.u), InverseLerp(picture.y1, picture.y0, y)});
  };
  for (std::size_t k = 1; k < rows.size(); ++k) {
    const float y = (rows[k - 1] + rows[k]) / 2;
    if (std::ranges::any_of(holes, [&](const Area& h) { return y > h.y0 && y < h.y1; })) continue;
    const Rib &left = lay.inward ? to : from, &right = lay.inward ? from : to;
    const auto tall = [&](const Rib& rib) {
      return std::min(rows[k], rib.high) > std::max(rows[k - 1], rib.low);
    };
    if (!tall(left) && !tall(right)) continue;
    const uint32_t first = corner(left, rows[k - 1]);
    corner(left, rows[k]);
    corner(right, rows[k]);
    corner(right, rows[k - 1]);
    // Each triangle has one upright edge. Where a rib does not reach into this row, both its
    // corners are clamped to the same point, and the triangle standing on it is left out.
    if (tall(left)) b.AddTriangle(first, first + 1, first + 2);
    if (tall(right)) b.AddTriangle(first, first + 2, first + 3);
  }
}

void Shell::Strip(MeshBuilder& b, const std::vector<Rib>& ribs, const Lay& lay) const {
  for (std::size_t r = 1; r < ribs.size(); ++r) {
    const Rib &from = ribs[r - 1], &to = ribs[r];
    const std::vector<float> cuts = Cuts(from, to, lay);
    for (std::size_t i = 1; i < cuts.size(); ++i) {
      Column(b, Between(from, to, cuts[i - 1]), Between(from, to, cuts[i]), lay);
    }
  }
}

void Shell::Patch(MeshBuilder& b, Area area, const Lay& lay) const {
  Strip(b, {{area.u0, area.y0, area.y1}, {area.u1, area.y0, area.y1}}, lay);
}

void Shell::Frame(MeshBuilder& b, Area opening, float border, float radius, const Lay& lay) const {
  Lay around = lay;
  around.holes.push_back(opening);
  Patch(b, opening.Grown(border), around);
  if (radius <= 0) return;
  // Fills the opening's corners with three ribs each. With radius 0.1 they are 0.1, 0.03 and 0
  // high at 0, 0.03 and 0.1 from the side. They use `lay`, not `around`, because they lie inside
  // the opening that `around` leaves out.
  for (const auto& [u, way] : {std::pair{opening.u0, 1.f}, {opening.u1, -1.f}}) {
    if (u <= Tail() || u >= Nose()) continue;
    std::vector<Rib> below, above;
    for (const Vec2& p : {Vec2(0, 1), Vec2(0.3f, 0.3f), Vec2(1, 0)}) {
      below.push_back({u + way * p.x * radius, opening.y0, opening.y0 + p.y * radius});
      above.push_back({u + way * p.x * radius, opening.y1 - p.y * radius, opening.y1});
    }
    for (auto* ribs : {&below, &above}) {
      // At the front side the ribs were listed from the edge backwards, and Strip needs them from
      // back to front.
      if (way < 0) std::ranges::reverse(*ribs);
      Strip(b, *ribs, lay);
    }
  }
}

// Spans from the outline straight across to x = 0, one quad per grid column. Facing down walks
// each column the other way, which reverses the winding.
void Shell::Lid(MeshBuilder& b, float y, bool up, float lift) const {
  const auto corner = [&](float u, float xShare) {
    const Vec3 p = At(u, y, lift).position * Vec3(xShare, 1, 1);
    return b.AddVertex(p, up ? kUp : -kUp, {InverseLerp(Tail(), Nose(), u), 0.2f * (1 - xShare)});
  };
  for (std::size_t i = 1; i < us.size(); ++i) {
    const float from = us[up ? i - 1 : i], to = us[up ? i : i - 1];
    const uint32_t first = corner(from, 1);
    corner(from, 0);
    corner(to, 0);
    corner(to, 1);
    b.AddTriangle(first, first + 1, first + 2);
    b.AddTriangle(first, first + 2, first + 3);
  }
}

}  // namespace coachline

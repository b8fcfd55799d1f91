/*
 * Draws the inside of a bus: lining, ceilings, floor, wheel boxes, entrance steps, poles and
 * seats. `DrawSaloon` does the shell and floor inside `BothSides`, so that code works in
 * right-hand coordinates and uses `side` just to choose what exists there. Poles and seats come
 * after it and place themselves with real signs in x. The function hands back the passenger
 * cushions of the lower deck, which become seat points for people to sit on.
 */
#include "content/models/bus/bus_body.h"

namespace coachline {
namespace {

constexpr Color kLining = Rgb(0x9a9ea6), kCeiling = Rgb(0xcfd6e6), kFloor = Rgb(0x454a54);
constexpr Color kSafetyYellow = Rgb(0xf2c230);
constexpr float kWall = 0.04f;       // m thick
constexpr float kWellDepth = 0.72f;  // m from the side, of wheel boxes, steps and the hold
constexpr float kRowPitch = 0.86f, kSeatWidth = 0.43f, kCushion = 0.42f;  // m

// The same corners in reverse order give the second face, so thin walls show from within and from
// without.
void BothFaces(MeshBuilder& b, Vec3 p, Vec3 q, Vec3 r, Vec3 s) {
  b.Quad(p, q, r, s).Quad(s, r, q, p);
}

/// A box let into the side and open to it; `area` is its mouth.
void DrawWell(MeshBuilder& b, const BusPlan& plan, Area area, bool lid) {
  const float out = plan.bus.shell.width / 2 - kWall, in = out - kWellDepth;
  const auto [back, front, low, high] = area;
  BothFaces(b, {in, low, back}, {in, high, back}, {in, high, front}, {in, low, front});
  for (float z : {back, front})
    BothFaces(b, {in, low, z}, {in, high, z}, {out, high, z}, {out, low, z});
  if (lid) BothFaces(b, {in, high, back}, {in, high, front}, {out, high, front}, {out, high, back});
}

void DrawFloor(const BusPlan& plan, BusPiece& piece, int side) {
  const BusDesign& bus = plan.bus;
  const float y = bus.Floor(), skirt = bus.shell.skirt;
  const float out = bus.shell.width / 2 - kWall, in = out - kWellDepth;
  const auto slab = [&](Color color, float x0, float x1, float z0, float z1, float height) {
    piece(Finish::Cabin, color)
        .Quad({x0, height, z0}, {x0, height, z1}, {x1, height, z1}, {x1, height, z0});
  };
  std::vector<Area> wells;
  for (float z : bus.axles) {
    // Matches the plan, which cuts no arch in the body for an axle under the bonnet.
    if (z > bus.shell.front) continue;
    const float reach = bus.ArchRadius() + 0.01f;
    wells.push_back({z - reach, z + reach, skirt, bus.wheelRadius + reach});
    DrawWell(piece(Finish::Matt, kRubber), plan, wells.back(), true);
  }
  if (side > 0) {
    wells.push_back({bus.hold.x, bus.hold.y, skirt + 0.06f, plan.hatches.front().y1 + 0.01f});
    DrawWell(piece(Finish::Matt, Rgb(0x565b64)), plan, wells.back(), true);
    slab(kFloor, in, out, bus.hold.x, bus.hold.y, skirt + 0.07f);
  }
  // Boxes that end below the floor don't interrupt it. With a floor at 1.3 m, a wheel box 1.1 m
  // high is dropped here and the floor runs over it; with a floor at 0.9 m it stays, and the floor
  // is cut around it.
  std::erase_if(wells, [&](const Area& well) { return well.y1 < y; });
  for (const Area& door : plan.doorways) {
    if (side < 0) break;
    wells.push_back({door.u0, door.u1, skirt, y});
    DrawWell(piece(Finish::Cabin, kPlastic), plan, wells.back(), false);
    for (int step = 0; step < 3; ++step) {
      // Each step is 0.24 m shorter than the one below, and three of them use up the well's 0.72
      // m. With a skirt at 0.3 and a floor at 1.24, their tops lie at 0.34, 0.64 and 0.94, and the
      // floor itself is the last rise.
      const float edge = out - 0.24f * static_cast<float>(step),
                  top = Lerp(skirt + 0.04f, y, step / 3.f);
      piece(Finish::Cabin, kFloor)
          .Box({(in + edge) / 2, (skirt + top) / 2, door.Middle().x},
               {edge - in, top - skirt, bus.doorWidth});
      // The yellow edge lies 4 mm above the step so that the two don't flicker.
      slab(kSafetyYellow, edge - 0.05f, edge, door.u0, door.u1, top + 0.004f);
    }
  }

  const Shell& body = plan.body;
  const float back = body.At(body.SideBack(), y).position.z;
  const float front = body.At(body.SideFront(), y).position.z;
  slab(kFloor, 0, in, back, front, y);
  // The strip beside the aisle is laid in the gaps between wells, which only works when they are
  // in order from the tail. From -5 to 4 with one well from -3.6 to -2.4, it becomes two pieces:
  // -5 to -3.6 and -2.4 to 4. The empty well pushed at `front` closes the last piece.
  std::ranges::sort(wells, {}, &Area::u0);
  float from = back;
  wells.push_back({front, front, 0, 0});
  for (const Area& well : wells) {
    if (well.u0 > from) slab(kFloor, in, out, from, well.u0, y);
    from = well.u1;
  }
  // The underside, which also closes the ends that the floor leaves open.
  piece(Finish::Matt, kRubber)
      .Box({in / 2, skirt + 0.02f, (back + front) / 2 - bus.shell.chin / 4},
           {in, 0.2f, front - back - bus.shell.chin});
  // Fills the rounded ends of the floor, between the straight edge at `back` or `front` and the
  // curve of the shell.
  for (const float u : {body.Tail(), body.Nose()}) {
    const bool nose = u > 0;
    const Vec3 corner = body.At(nose ? body.SideFront() : body.SideBack(), y, -kWall).position;
    const Vec3 shoulder = body.At(nose ? body.Nose(in) : body.Tail(in), y).position;
    BothFaces(piece(Finish::Cabin, kFloor), {0, y, corner.z}, body.At(u, y, -kWall).position,
              shoulder, corner);
  }
}

/// A seat, or a pair, facing forwards; `at` is the middle of the cushion's top.
void DrawSeats(BusPiece& piece, Vec3 at, int places, Color cloth) {
  const float width = kSeatWidth * static_cast<float>(places);
  // `b` is the shared cabin mesh, so `Push` must be matched by the `Pop` at the end, or everything
  // drawn later would move along with the seat.
  MeshBuilder& b = piece(Finish::Cabin, cloth.Shaded(0.85f));
  const float x = width / 2;
  b.Push(at).Quad({-x, 0, -0.22f}, {-x, 0, 0.22f}, {x, 0, 0.22f}, {x, 0, -0.22f});
  b.Tint(cloth.Shaded(0.55f))
      .Quad({x, -0.2f, 0.22f}, {x, 0, 0.22f}, {-x, 0, 0.22f}, {-x, -0.2f, 0.22f});
  for (int i = 0; i < places; ++i) {
    const float middle = -x + kSeatWidth * (static_cast<float>(i) + 0.5f);
    // A backrest is lofted between two such rings, and narrows and leans back as it rises: from
    // 0.43 m wide at z -0.3 to 0.3 m wide at z -0.42.
    const auto ring = [&](float half, float y, float z, float depth) {
      return std::vector<Vec3>{{middle - half, y, z},
                               {middle + half, y, z},
                               {middle + half, y, z + depth},
                               {middle - half, y, z + depth}};
    };
    const std::vector<Vec3> top = ring(0.15f, 0.76f, -0.42f, 0.08f);
    b.Tint(cloth).Loft({ring(0.215f, -0.2f, -0.3f, 0.14f), top});
    b.Quad(top[0], top[3], top[2], top[1]);
  }
  b.Pop();
}

std::vector<Vec3> DrawDeck(const BusPlan& plan, BusPiece& piece, float floor, bool lower) {
  const BusDesign& bus = plan.bus;
  // Puts the middle of a pair where its outer edge is 0.1 m in from the body's side. For a width
  // of 2.5 m that is 0.72, and the pair spans 0.29 to 1.15.
  const float x = bus.shell.width / 2 - 0.1f - kSeatWidth;
  const float first = lower ? bus.Eye().z - 1.15f : bus.shell.front - 1.4f;
  std::vector<Vec3> cushions;
  // Rows are counted from the front, so whatever length is left over ends up behind the last row.
  for (float z = first; z > plan.body.SideBack() + bus.shell.tailRake / 2 + 0.3f; z -= kRowPitch) {
    for (int side : {1, -1}) {
      // The test covers z - 0.4 to z + 0.24, about the footprint of a seat with its backrest. Only
      // the lower deck has doorways to keep clear.
      if (lower && plan.InDoorway(side, z - 0.08f, 0.32f)) continue;
      const Vec3 middle(static_cast<float>(side) * x, floor + kCushion, z);
      DrawSeats(piece, middle, 2, bus.seats);
      // Offsets of 0.215 m match the backrests that `DrawSeats` draws for a pair, giving one point
      // for each place.
      for (float half : {-0.5f, 0.5f}) cushions.push_back(middle + kRight * (half * kSeatWidth));
    }
  }
  return cushions;
}

}  // namespace

std::vector<Vec3> DrawSaloon(const BusPlan& plan, BusPiece& piece) {
  const BusDesign& bus = plan.bus;
  const Shell& body = plan.body;
  piece.BothSides([&](int side) {
    // The lining is the body's own surface moved inwards by the wall's thickness, with the same
    // holes as the outside, so windows and doors line up.
    const Lay inside{.lift = -kWall, .holes = plan.Openings(side), .inward = true};
    const float cab = bus.Eye().z - 0.4f, top = body.Eaves() + 0.4f * bus.shell.roofRadius;
    body.Patch(piece(Finish::Cabin, kLining), {body.Tail(), cab, bus.Floor(), top}, inside);
    body.Patch(piece(Finish::Cabin, Rgb(0x5a606b)), {cab, body.Nose(), bus.Floor(), top}, inside);
    body.Lid(piece(Finish::Cabin, kCeiling), top - 0.03f, false, -kWall / 2);
    // The lower deck's ceiling hangs 2 cm under the upper floor.
    if (bus.upperDeck) {
      body.Lid(piece(Finish::Cabin, kCeiling), plan.UpperFloor() - 0.02f, false, -kWall / 2);
      body.Lid(piece(Finish::Cabin, kFloor), plan.UpperFloor(), true, -kWall / 2);
    }
    DrawFloor(plan, piece, side);
  });
  for (const Area& door : plan.doorways) {
    // Drawn outside `BothSides`, as the doors, and so the poles, are on the right only.
    if (!bus.Has("poles")) break;
    const Vec3 foot(bus.shell.width / 2 - kWellDepth, bus.Floor(), door.u0 - 0.03f);
    piece(Finish::Cabin, kSafetyYellow)
        .Cylinder(foot, {foot.x, bus.windowTop + 0.15f, foot.z}, 0.02f, 0.02f, 4, false);
  }
  // The driver's seat is placed from the eye point and isn't among the returned cushions, so no
  // passenger is given it.
  DrawSeats(piece, bus.Eye() - Vec3(0, 0.8f, 0.02f), 1, kPlastic);
  // The upper deck's cushions are discarded: its seats are drawn, but nobody is sent to them.
  if (bus.upperDeck) DrawDeck(plan, piece, plan.UpperFloor(), false);
  return DrawDeck(plan, piece, bus.Floor(), true);
}

}  // namespace coachline

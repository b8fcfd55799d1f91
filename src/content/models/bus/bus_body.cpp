/*
 * Builds the visible shell of a bus as meshes: paint, stripes, glass, wheel arches, doors and a
 * plain solid for the shadow. Places are given as u, from tail to nose, and a height, which the
 * shell turns into points on its curved surface. DrawBody leaves holes at the plan's openings, and
 * BuildDoors puts separate objects there, painted by the same DrawPanels but cut to their area, so
 * stripes run on from body to door. Flat layers are kept apart by their lift, so a new one needs a
 * height that differs from its neighbours'.
 */
#include "content/models/bus/bus_body.h"

#include "engine/scene/game_object.h"
#include "vehicle/bus_door_system.h"

namespace coachline {
namespace {

// Layers on the shell, in metres off its surface.
constexpr float kStripeLift = 0.005f, kPinstripeLift = 0.009f, kFrameLift = 0.013f;
constexpr Color kSurround = Rgb(0x0d0f13);

/// Ribs from `from` to `to`, with both edges given as functions of the share of the way.
std::vector<Rib> Sweep(float from, float to, int steps, const std::function<Vec2(float)>& edges) {
  // Both ends are included, so eight steps give nine ribs. There must be at least one step, or the
  // share becomes 0 / 0. The edges are asked for twice per rib and must give the same answer both
  // times.
  std::vector<Rib> ribs;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    ribs.push_back({Lerp(from, to, t), edges(t).x, edges(t).y});
  }
  return ribs;
}

void DrawLivery(const BusPlan& plan, BusPiece& piece, Lay lay) {
  const BusDesign& bus = plan.bus;
  const Shell& body = plan.body;
  const float skirt = bus.shell.skirt, sill = bus.sill - 0.07f;
  const auto stripe = [&](Color color, const std::vector<Rib>& ribs) {
    // The accent lies 5 mm off the panel and other colours 9 mm, so where the two overlap the trim
    // shows on top. The choice goes by the colour itself, not by the order of the calls.
    lay.lift = color == bus.accent ? kStripeLift : kPinstripeLift;
    body.Strip(piece(Finish::Gloss, color), ribs, lay);
  };
  const auto level = [&](Color color, float low, float high, float to) {
    stripe(color, {{body.Tail(), low, high}, {to, low, high}});
  };
  const float back = body.SideBack(), front = body.SideFront();
  switch (bus.livery) {
    case BusDesign::Livery::Band:
      if (bus.upperDeck) {
        level(bus.accent, plan.sign.y0 + 0.02f, plan.sign.y1 + 0.02f, body.Nose());
        level(bus.trim, skirt, skirt + 0.22f, front);
      } else {
        level(bus.trim, sill - 0.07f, sill - 0.02f, body.Nose());
        stripe(bus.accent,
               {{back + 0.4f, sill - 0.3f, sill - 0.29f}, {front, sill - 0.4f, sill - 0.2f}});
      }
      break;
    case BusDesign::Livery::Wave: {
      // The crest falls from 12 cm under the sill line at the back to 26 cm over the skirt at the
      // front. The level strips below reuse crest(0), so the part round the tail meets the swept
      // part without a step.
      const auto crest = [&](float t) {
        return Lerp(sill - 0.12f, skirt + 0.26f, SmoothRise(0.1f, 0.8f, t));
      };
      stripe(bus.accent, Sweep(back, front, 8, [&](float t) { return Vec2(skirt, crest(t)); }));
      stripe(bus.trim, Sweep(back, front, 8, [&](float t) { return crest(t) + Vec2(0, 0.09f); }));
      level(bus.accent, skirt, crest(0), back);
      level(bus.trim, crest(0), crest(0) + 0.09f, back);
      level(bus.accent, bus.windowTop + 0.07f, bus.shell.height, front);
      break;
    }
    case BusDesign::Livery::Swoosh: {
      const float room = sill - skirt, to = body.SlopeStart() - 0.3f;
      const auto ribbon = [&](float drop, float girth) {
        std::vector<Rib> ribs = Sweep(back, to, 10, [&](float t) {
          // With a room of 1 m, ribbon(0.03, 0.27) starts 3 cm under the sill line and 27 cm high.
          // At t = 1 its drop and girth have gone to nothing, which leaves a point 0.67 m down;
          // the trim ribbon ends in the same point.
          const float top = sill - room * (drop * (1 - t) + 0.68f * std::sin(t * kPi * 0.56f) * t);
          return Vec2(top - room * girth * (1 - t * t), top);
        });
        ribs.insert(ribs.begin(), {body.Tail(), ribs.front().low, ribs.front().high});
        return ribs;
      };
      stripe(bus.accent, ribbon(0.03f, 0.27f));
      stripe(bus.trim, ribbon(0.35f, 0.08f));
      break;
    }
    case BusDesign::Livery::Rails:
      for (float drop : {0.06f, 0.3f, 0.54f})
        level(bus.accent, sill - drop - 0.06f, sill - drop, front);
      break;
    case BusDesign::Livery::Sea: {
      const auto swell = [&](float t) { return skirt + 0.55f + 0.09f * std::sin(t * 12 * kPi); };
      stripe(bus.trim,
             Sweep(body.Tail(), body.Nose(), 30, [&](float t) { return Vec2(skirt, swell(t)); }));
      stripe(bus.accent, Sweep(body.Tail(), body.Nose(), 30,
                               [&](float t) { return swell(t) + Vec2(0, 0.08f); }));
      break;
    }
  }
}

/// The paint and its stripes, as far as `lay` allows.
void DrawPanels(const BusPlan& plan, BusPiece& piece, const Lay& lay) {
  // Whole areas are painted and the lay cuts them down, so a door leaf or a hatch lid gets just
  // the paint and stripes that belong at its place.
  const Shell& body = plan.body;
  const BusDesign& bus = plan.bus;
  const float skirt = bus.shell.skirt, waist = bus.shell.waist, eaves = body.Eaves();
  const float nose = body.SideFront();
  body.Patch(piece(Finish::Body), {body.Tail(), nose, skirt, waist}, lay);
  body.Patch(piece(Finish::Hood), {nose, body.Nose(), skirt, waist}, lay);
  body.Patch(bus.twoTone ? piece(Finish::Gloss, bus.accent) : piece(Finish::Body),
             {body.Tail(), body.Nose(), waist, eaves}, lay);
  DrawLivery(plan, piece, lay);
}

void DrawWindows(const BusPlan& plan, BusPiece& piece, int side) {
  const BusDesign& bus = plan.bus;
  const Shell& body = plan.body;
  const Color edging = bus.chrome ? kChrome : kSurround;
  const Lay frame{.lift = kFrameLift, .holes = plan.Openings(side)};
  const float border = bus.framed ? 0.028f : 0.061f;
  const auto glaze = [&](const Area& pane, Finish glass, float radius) {
    // The first frame has a width and square corners, and the openings cut it where a door stands
    // beside the pane. The second has no width, just a radius for the corners, and must not be
    // cut, since it lies inside the pane's own opening.
    body.Patch(piece(glass), pane);
    body.Frame(piece(Finish::Gloss, edging), pane, border, 0, frame);
    if (radius > 0) body.Frame(piece(Finish::Gloss, edging), pane, 0, radius, {.lift = kFrameLift});
  };
  for (const Area& pane : plan.Panes(side)) glaze(pane, Finish::SideGlass, bus.chrome ? 0.1f : 0);
  for (const Area& screen : plan.screens) glaze(screen, Finish::Windscreen, 0.12f);
  glaze(plan.rearWindow, Finish::SideGlass, 0.12f);

  if (bus.framed) {
    const Area& screen = plan.screens.front();
    body.Patch(piece(Finish::Gloss, edging), {body.Nose(0.015f), screen.u1, screen.y0, screen.y1},
               {.lift = kFrameLift});
    body.Patch(piece(Finish::Gloss, kSurround), plan.sign, {.lift = kFrameLift});
    return;
  }
  // Bonded glass runs on as one black band over the sign and round the doors.
  const Lay under{.lift = kFrameLift - 0.002f, .holes = frame.holes};
  // At 11 mm the band lies over the 9 mm stripes but under the 13 mm frames. It takes the same
  // holes as the panels, or it would cover the glass, which has no lift.
  body.Patch(piece(Finish::Gloss, kSurround),
             {body.SideFront(), body.Nose(), bus.shell.waist, plan.sign.y1 + 0.03f}, under);
  const Area& rear = plan.rearWindow;
  body.Strip(piece(Finish::Gloss, kSurround),
             {{rear.u0, rear.y0 - 0.2f, rear.y1 + 0.2f},
              {rear.u1, rear.y0 - 0.14f, rear.y1 + 0.2f},
              {rear.u1 + 0.22f, rear.y0 + 0.1f, rear.y1 + 0.2f}},
             under);
  const float low = bus.sill - border, high = bus.windowTop + border;
  const float back = plan.Panes(-1).front().u0, cab = bus.Eye().z;
  // The lower edge dips beside the driver. With a sill at 1.4, a waist at 0.9 and a border of
  // 0.061 it goes from 1.339 down to 1.039 within 0.9 m. The outer std::min keeps it level where
  // the waist is too high for a dip.
  body.Strip(
      piece(Finish::Gloss, kSurround),
      {{back - 0.35f, high - 0.02f, high},
       {back - border, low, high},
       {cab - 1.3f, low, high},
       {cab - 0.4f, std::min(low, std::max(bus.shell.waist, bus.sill - 0.3f) - border), high},
       {body.SideFront(), bus.shell.waist - 0.03f, high}},
      under);
}

void DrawArch(const BusPlan& plan, BusPiece& piece, float z) {
  const BusDesign& bus = plan.bus;
  const float x = bus.shell.width / 2, radius = bus.ArchRadius();
  std::vector<std::vector<Vec3>> rings;
  const auto section = [&](float up, float along, float drop) {
    auto& ring = rings.emplace_back();
    for (const Vec2& p :
         {Vec2(-0.02f, 0.07f), Vec2(0.03f, 0.045f), Vec2(0.03f, -0.02f), Vec2(-0.7f, 0)}) {
      const float r = radius + p.y;
      ring.push_back({x + p.x, bus.wheelRadius + up * r - drop, z + along * r});
    }
  };
  // Where the skirt hangs lower than the axle, the ends go straight down to meet it: a wheel
  // radius of 0.5 and a skirt at 0.3 give a drop of 0.2. With a higher skirt the drop is 0 and the
  // end sections just repeat the arch's own.
  const float drop = std::max(bus.wheelRadius - bus.shell.skirt, 0.f);
  section(0, -1, drop);
  for (int i = 0; i <= 8; ++i) section(std::sin(kPi * i / 8), -std::cos(kPi * i / 8), 0);
  section(0, 1, drop);
  piece(Finish::Matt, kRubber).Loft(rings, false);
}

/// A moving panel whose drawing has its `pivot` at the object's origin, with its opened marker.
DoorLeaf Hang(const BusPlan& plan, GameObject& chassis, const BusPiece& leaf, Vec3 pivot,
              Vec3 shift, Vec3 turn) {
  GameObject& door = chassis.AddChild("Door", pivot);
  leaf.AttachTo(door, plan.bus.figures.carID, pivot);
  return {door, chassis.AddChild("DoorOpened", pivot + shift, Euler(turn)), {}};
}

std::vector<DoorLeaf> BuildPassengerDoor(const BusPlan& plan, GameObject& chassis, Area doorway) {
  const BusDesign& bus = plan.bus;
  const float width = bus.doorWidth / static_cast<float>(bus.doorLeaves);
  const bool folding = bus.doorLeaves == 2;
  std::vector<DoorLeaf> leaves;
  for (int i = 0; i < bus.doorLeaves; ++i) {
    const float from = doorway.u0 + width * static_cast<float>(i);
    const Area area{from, from + width, doorway.y0, doorway.y1};
    Area pane = area.Grown(-0.06f);
    pane.y0 = folding && !bus.chrome ? area.y0 + 0.22f : std::min(bus.sill, bus.shell.waist + 0.2f);
    BusPiece leaf;
    DrawPanels(plan, leaf, {.holes = {pane}, .within = area});
    const Color edging = bus.chrome ? kPlastic : kSurround;
    const Lay frame{.lift = kFrameLift, .within = area};
    plan.body.Frame(leaf(Finish::Gloss, edging), pane, bus.framed ? 0.03f : 0.06f, 0, frame);
    plan.body.Frame(leaf(Finish::Gloss, edging), area.Grown(-0.015f), 0.015f, 0, frame);
    plan.body.Patch(leaf(Finish::SideGlass), pane);
    plan.body.Patch(leaf(Finish::Cabin, kPlastic), area,
                    {.lift = -0.02f, .holes = {pane}, .inward = true});

    const Vec3 pivot = plan.body.At(area.Middle().x, bus.Floor()).position;
    // Two leaves part: at a width of 0.6 the rear one goes 0.26 m back and the front one 0.26 m
    // forward, both 12 cm inwards and turned by 88 degrees. A single leaf moves 13 cm out instead
    // and slides back by 92% of its width.
    const float way = i == 0 ? -1 : 1;
    leaves.push_back(folding ? Hang(plan, chassis, leaf, pivot,
                                    {-0.12f, 0, way * (width / 2 - 0.04f)}, {0, way * 88, 0})
                             : Hang(plan, chassis, leaf, pivot, {0.13f, 0, -0.92f * width}, kZero));
  }
  return leaves;
}

void DrawHatchLines(const BusPlan& plan, BusPiece& piece, const Area& hatch) {
  const Lay lay{.lift = kFrameLift};
  plan.body.Frame(piece(Finish::Primary, Rgb(0x8a8a8a)), hatch.Grown(-0.018f), 0.018f, 0, lay);
  const float u = hatch.Middle().x, y = hatch.y0 + 0.16f;
  plan.body.Patch(piece(Finish::Matt, kRubber), {u - 0.09f, u + 0.09f, y, y + 0.045f}, lay);
}

}  // namespace

void DrawBody(const BusPlan& plan, BusPiece& piece) {
  const Shell& body = plan.body;
  const ShellShape& s = body.shape;
  piece.BothSides([&](int side) {
    const Lay lay{.holes = plan.Openings(side)};
    DrawPanels(plan, piece, lay);
    body.Patch(piece(Finish::Roof), {body.Tail(), body.Nose(), body.Eaves(), s.height}, lay);
    body.Lid(piece(Finish::Roof), s.height, true);
    DrawWindows(plan, piece, side);
    for (float z : plan.bus.axles) {
      if (z < s.front) DrawArch(plan, piece, z);
    }
    // On the positive side the hatches are separate lids, which carry these lines themselves. The
    // other side has no lids, so the lines go straight on the shell.
    if (side > 0) return;
    for (const Area& hatch : plan.hatches) DrawHatchLines(plan, piece, hatch);
  });
}

void BuildDoors(const BusPlan& plan, GameObject& chassis, BusDoorSystem& system) {
  system._doors.frontDoor = BuildPassengerDoor(plan, chassis, plan.doorways[0]);
  system._doors.middleDoor = BuildPassengerDoor(plan, chassis, plan.doorways[1]);
  for (const Area& hatch : plan.hatches) {
    BusPiece lid;
    DrawPanels(plan, lid, {.within = hatch});
    DrawHatchLines(plan, lid, hatch);
    plan.body.Patch(lid(Finish::Matt, Rgb(0x70757d)), hatch, {.lift = -0.02f, .inward = true});
    // The lid turns about its top edge. After 140 degrees a lid 1 m high has its lower edge 0.64 m
    // out from the hinge and 0.77 m above it, before the small shift.
    const Vec3 hinge = plan.body.At(hatch.Middle().x, hatch.y1).position;
    system._doors.luggageDoor.push_back(
        Hang(plan, chassis, lid, hinge, {0.04f, 0, 0}, {0, 0, 140}));
  }
}

MeshPtr ShadowShape(const BusPlan& plan) {
  MeshBuilder b;
  for (const Shell* shell : {&plan.body, &plan.Face()}) {
    // Drawn in a little, or it would shade the very panels that it stands for.
    const ShellShape& s = shell->shape;
    std::vector<std::vector<Vec3>> rings;
    for (float y : {s.skirt + 0.1f, s.waist - s.cowlRise, s.waist, shell->Eaves(), s.height}) {
      auto& ring = rings.emplace_back();
      for (float u : {shell->Tail(s.width / 2 - s.tailCorner), shell->SideBack(),
                      shell->SideFront(), shell->Nose(s.width / 2 - s.corner)}) {
        ring.push_back(shell->At(u, y, -0.05f).position);
      }
      // The mirrored half is added backwards, from 3 to 0, so that the eight points run once round
      // the outline instead of crossing the bus.
      for (int i = 3; i >= 0; --i) ring.push_back(ring[i] * Vec3(-1, 1, 1));
    }
    b.Loft(rings);
    // The loft needs rings that run the same way, so the top one is reversed after it. The two
    // caps then face opposite ways, up and down.
    std::ranges::reverse(rings.back());
    b.Polygon(rings.back()).Polygon(rings.front());
    if (!plan.bonnet) break;
  }
  return b.Build();
}

}  // namespace coachline

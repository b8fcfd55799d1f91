/*
 * Adds the parts mounted on the outside of a bus: bumpers, grille, lamps, bonnet, mirrors, roof
 * gear and number plates. DrawFittings is the way in. Parts that come in pairs, or as two halves,
 * are written for the right side and drawn inside BothSides; roof gear and plates sit across the
 * middle and are drawn once, outside it. Places on a shell are given as u, which runs along its
 * outline from the middle of the tail to the middle of the nose, and a height y.
 */
#include "content/models/bus/bus_body.h"

namespace coachline {
namespace {

constexpr Color kOffWhite = Rgb(0xeef1f4);

/// A rail that wraps round the shell from `from` to `to`.
void Rail(MeshBuilder& b, const Shell& shell, Area area, float depth) {
  // The rail needs a ring wherever the shell bends, so each rounded corner adds five stops spread
  // evenly over its quarter circle. With a radius of 0.4 they lie 0.157 apart.
  std::vector<float> stops{area.u0, area.u1};
  for (int i = 0; i <= 4; ++i) {
    const float angle = kPi / 2 * static_cast<float>(i) / 4;
    stops.push_back(shell.SideFront() + shell.shape.corner * angle);
    stops.push_back(shell.SideBack() - shell.shape.tailCorner * angle);
  }
  // Corners beyond the rail's run are dropped, while its two ends stay. Sorting is needed because
  // the rear stops are added from front to back, and the loft joins rings in order.
  std::erase_if(stops, [&](float u) { return u < area.u0 || u > area.u1; });
  std::ranges::sort(stops);
  // The outer face is half the rail's height, with a slope of a quarter above and below: a 0.24
  // rail slopes over 0.06 at each edge.
  const float bevel = 0.25f * (area.y1 - area.y0);
  std::vector<std::vector<Vec3>> rings;
  for (float u : stops) {
    // An end that stops partway along the body sinks to 0.01 and so tapers off. At the middle of
    // the tail or nose the rail keeps its full depth, because there it meets its mirrored half.
    const bool buried = (u == area.u0 && u > shell.Tail()) || (u == area.u1 && u < shell.Nose());
    const float out = buried ? 0.01f : depth;
    rings.push_back({shell.At(u, area.y1).position, shell.At(u, area.y1 - bevel, out).position,
                     shell.At(u, area.y0 + bevel, out).position, shell.At(u, area.y0).position});
  }
  b.Loft(rings, false);
}

void DrawPlate(BusPiece& piece, Vec3 at, Vec3 facing) {
  piece(Finish::Decal).Uv(DecalArea(Decal::Plate)).Panel(at, {0.52f, 0.13f}, facing);
}

void DrawGrille(const BusPlan& plan, BusPiece& piece) {
  const Shell& face = plan.Face();
  const ShellShape& s = face.shape;
  // None has no picture, so it must leave before its value is used as an index below.
  if (plan.bus.grille == BusDesign::Grille::None) return;
  // In the order of BusDesign::Grille.
  const Decal decals[] = {Decal::SmileGrille, Decal::BarGrille, Decal::UprightGrille};
  // Half a grille, ending at the middle of the nose. On a bonnet it fills the bonnet's own face;
  // otherwise it starts just beside the head lamp and follows the lamp's height.
  const Area area = plan.bonnet ? Area{face.Nose(s.width * 0.37f), face.Nose(), s.skirt + 0.16f,
                                       face.Eaves() + 0.05f}
                                : Area{plan.headLamp.u1 + 0.02f, face.Nose(),
                                       plan.headLamp.y0 - 0.06f, plan.headLamp.y1 + 0.03f};
  Stick(piece, face, decals[static_cast<int>(plan.bus.grille)], area);
}

// Lofts the mudguard over the front wheel, from behind the wheel to just above axle height ahead
// of it, then sets the head lamp on it. Call it only for a plan with a bonnet.
void DrawWing(const BusPlan& plan, BusPiece& piece) {
  const BusDesign& bus = plan.bus;
  const float inner = plan.bonnet->shape.width / 2 - 0.05f, outer = bus.shell.width / 2 + 0.01f;
  std::vector<std::vector<Vec3>> rings;
  for (int i = 0; i <= 8; ++i) {
    const float angle = Lerp(kPi, 0.04f * kPi, static_cast<float>(i) / 8);
    // The arch is stretched more behind the wheel than ahead of it. The factor changes at the very
    // top, where the cosine is 0, so it leaves no step.
    const Vec2 way(std::cos(angle) * (angle > kPi / 2 ? 1.25f : 1.08f), std::sin(angle));
    auto& ring = rings.emplace_back();
    // The cross-section, as x and height over the wheel arch. The inner edge lies 0.05 inside the
    // bonnet's side, which hides the joint.
    for (const Vec2& p : {Vec2(inner, 0.17f), Vec2(outer - 0.16f, 0.17f),
                          Vec2(outer - 0.03f, 0.11f), Vec2(outer, -0.02f), Vec2(inner, 0)}) {
      const float r = bus.ArchRadius() + p.y;
      ring.push_back({p.x, bus.wheelRadius + way.y * r, bus.axles.front() + way.x * r});
    }
  }
  MeshBuilder& wing = piece(Finish::Primary, bus.chrome ? Rgb(0x8c8c8c) : kWhite);
  wing.Uv({{0.9f, 0.7f}, {1, 0.8f}}).Loft(rings);

  // The housing stops 0.01 behind the lamp's picture, which keeps the two from flickering.
  const Vec3 lamp = HeadLampPosition(plan);
  (bus.chrome ? piece(Finish::Gloss, kChrome) : piece(Finish::Spoiler))
      .Cylinder(lamp - kForward * 0.42f, lamp - kForward * 0.01f, 0.07f, 0.155f, 10);
  piece(Finish::Decal).Uv(DecalArea(Decal::RoundLamp)).Panel(lamp, Vec2(0.3f), kForward);
}

void DrawBonnet(const BusPlan& plan, BusPiece& piece) {
  const Shell& bonnet = *plan.bonnet;
  const ShellShape& s = bonnet.shape;
  bonnet.Patch(piece(Finish::Hood), {bonnet.SideBack(), bonnet.Nose(), s.skirt, s.height});
  bonnet.Lid(piece(Finish::Hood), s.height, true);
  const float cab = plan.bus.shell.front;
  // Along the straight flank u equals z, so the louvres can be placed by their distance ahead of
  // the cab.
  Stick(piece, bonnet, Decal::Louvres,
        {cab + 0.12f, cab + 0.8f, bonnet.Eaves() - 0.18f, bonnet.Eaves()});
  DrawWing(plan, piece);
}

void DrawEnds(const BusPlan& plan, BusPiece& piece) {
  const BusDesign& bus = plan.bus;
  const Shell& body = plan.body;
  const float skirt = bus.shell.skirt;
  const auto bumper = [&]() -> MeshBuilder& {
    return bus.chrome ? piece(Finish::Gloss, kChrome) : piece(Finish::Matt, kPlastic);
  };
  // Runs from the middle of the tail round the corner and 0.3 along the side.
  Rail(bumper(), body, {body.Tail(), body.SideBack() + 0.3f, skirt, skirt + 0.24f}, 0.06f);
  DrawGrille(plan, piece);
  const bool round = bus.lamps == BusDesign::Lamps::Round;
  // With a bonnet the head lamps stand on the wings, and DrawFittings adds a straight bumper in
  // place of the rail below.
  if (plan.bonnet) {
    DrawBonnet(plan, piece);
  } else {
    // In the order of BusDesign::Lamps.
    const Decal lamps[] = {Decal::TwinLamp, Decal::SweptLamp, Decal::RoundLamp};
    Stick(piece, body, lamps[static_cast<int>(bus.lamps)], plan.headLamp);
  }
  if (!plan.bonnet && !bus.Has("boat")) {
    Rail(bumper(), body, {body.SideFront() - 0.15f, body.Nose(), skirt, skirt + 0.22f}, 0.05f);
  }

  Stick(piece, body, round ? Decal::RoundTailLamp : Decal::TailLamp, plan.tailLamp,
        Finish::TailLamp);
  const Area& tail = plan.tailLamp;
  // A round tail lamp gets a slightly smaller marker 0.27 above it. BuildLights also sets the
  // signal flare above a round lamp, so move the two together.
  if (round) {
    Stick(piece, body, Decal::Marker,
          Area{tail.u0, tail.u1, tail.y0 + 0.27f, tail.y1 + 0.27f}.Grown(-0.03f));
  } else {
    const float vents = plan.bus.shell.width * 0.27f;
    Stick(piece, body, Decal::Louvres,
          {body.Tail(), body.Tail(vents), tail.y0 + 0.06f, tail.y0 + 0.42f});
    const float y = plan.rearWindow.y1 + 0.1f;
    Stick(piece, body, Decal::RoundTailLamp, {tail.u0, tail.u0 + 0.16f, y, y + 0.07f},
          Finish::TailLamp);
  }
  for (float z : {bus.axles.back() - 0.95f, bus.axles.front() - 0.85f}) {
    // A side marker is 0.12 long and is left out near a door or the hold. The doors are checked
    // for side 1 on both passes, so a marker missing on one side is missing on the other.
    if (plan.InDoorway(1, z, 0.1f) || (z > bus.hold.x - 0.1f && z < bus.hold.y + 0.1f)) continue;
    Stick(piece, body, Decal::Marker, {z - 0.06f, z + 0.06f, skirt + 0.3f, skirt + 0.36f});
  }
}

void DrawMirror(const BusPlan& plan, BusPiece& piece) {
  const Vec3 glass = MirrorPosition(plan);
  const bool antenna = plan.bus.Has("antennaMirrors");
  MeshBuilder& b =
      antenna ? piece(Finish::Spoiler) : piece(Finish::Gloss, plan.bus.chrome ? kChrome : kRubber);
  // The casing is centred 0.055 ahead of the glass and is 0.1 deep, so its rear face ends 0.005
  // short of the glass drawn below. Both need the same turn to stay parallel.
  b.Push(glass, {0, kMirrorTurn, 0})
      .BevelBox({0, 0, 0.055f}, Vec3(kMirrorGlass + 0.06f, 0.1f), 0.03f)
      .Pop();
  const float rootY = antenna ? plan.bus.screenTop + 0.15f : glass.y + 0.36f;
  // The arm starts 0.02 inside the shell so that no gap shows at its foot.
  const Vec3 root = plan.body.At(plan.body.SideFront() + 0.05f, rootY, -0.02f).position;
  const Vec3 top = glass + Vec3(0, 0.18f, 0.06f);
  b.Tube({root, {top.x - 0.04f, rootY - 0.03f, top.z}, top}, antenna ? 0.04f : 0.02f, 4);
  piece(Finish::Gloss, Rgb(0x93aabb))
      .Push(glass, {0, kMirrorTurn, 0})
      .Panel(kZero, kMirrorGlass, -kForward)
      .Pop();
}

void DrawBoatGear(const BusPlan& plan, BusPiece& piece, int side) {
  const Shell& body = plan.body;
  const float gunwale = plan.bus.shell.waist - 0.3f;
  const auto& [front, middle] = plan.doorways;
  std::vector<Vec2> runs{{body.Tail(), body.Nose()}};
  // On the right side the rubbing strip breaks off at both doorways; the runs go from tail to
  // nose, so the middle door comes first.
  if (side > 0) runs = {{body.Tail(), middle.u0}, {middle.u1, front.u0}, {front.u1, body.Nose()}};
  for (const Vec2& run : runs) {
    Rail(piece(Finish::Matt, kRubber), body, {run.x, run.y, gunwale, gunwale + 0.11f}, 0.06f);
  }
  // A life ring on the stern, and a propeller below it.
  const Vec3 stern = body.At(body.Tail(0.45f), gunwale - 0.32f, 0.04f).position;
  // Eight short bars make the ring, in alternating colours. The last ends at step 8, a full turn,
  // and so closes it.
  for (int i = 0; i < 8; ++i) {
    const auto at = [&](int k) {
      return stern + 0.2f * Vec3(std::sin(k * kPi / 4), std::cos(k * kPi / 4), 0);
    };
    piece(Finish::Matt, i % 2 ? kOffWhite : Rgb(0xe0301e))
        .Cylinder(at(i), at(i + 1), 0.06f, 0.06f, 4, false);
  }
  const Vec3 hub(0.5f, 0.5f, plan.bus.shell.back + 0.12f);
  // Two crossed bars, at 20 and 110 degrees, give the propeller four blades.
  for (float turn : {0.f, 90.f}) {
    piece(Finish::Gloss, Rgb(0xd9a441))
        .Push(hub, {0, 0, turn + 20})
        .Box(kZero, {0.42f, 0.1f, 0.03f})
        .Pop();
  }
}

void DrawRack(const BusPlan& plan, BusPiece& piece) {
  const float y = plan.bus.shell.height, x = 0.62f, back = plan.bus.shell.back + 1.1f,
              front = back + 2.8f;
  MeshBuilder& b = piece(Finish::Gloss, kChrome);
  // The first point is repeated at the end to close the hoop.
  b.Tube({{-x, y + 0.2f, back},
          {x, y + 0.2f, back},
          {x, y + 0.2f, front},
          {-x, y + 0.2f, front},
          {-x, y + 0.2f, back}},
         0.02f, 4);
  for (float z : {back, (back + front) / 2, front}) {
    for (float side : {-x, x})
      b.Cylinder({side, y - 0.06f, z}, {side, y + 0.2f, z}, 0.018f, 0.018f, 4, false);
  }
  // Each piece of luggage is centred at half its own height, so it rests exactly at roof height:
  // 0.17 for 0.34.
  piece(Finish::Matt, Rgb(0x8a5a34)).Box({-0.15f, y + 0.17f, back + 0.6f}, {0.75f, 0.34f, 0.9f});
  piece(Finish::Matt, Rgb(0xa8392e)).Box({0.2f, y + 0.12f, back + 1.55f}, {0.6f, 0.24f, 0.75f});
  piece(Finish::Matt, Rgb(0x34527a)).Box({-0.1f, y + 0.14f, back + 2.3f}, {0.85f, 0.28f, 0.55f});
}

void DrawRoofGear(const BusPlan& plan, BusPiece& piece) {
  const BusDesign& bus = plan.bus;
  const ShellShape& s = bus.shell;
  if (bus.Has("aircon")) {
    const Vec3 size(s.width * 0.62f, 0.34f, bus.length * 0.24f),
        at(0, s.height + 0.04f, -0.02f * bus.length);
    piece(Finish::Gloss, kOffWhite).BevelBox(at, size, 0.13f);
    for (float z : {-0.25f, 0.25f}) {
      // The unit's top is 0.17 above its centre, and the fans lie 0.006 over that so they stay
      // visible.
      piece(Finish::Matt, kPlastic).Disc(at + Vec3(0, 0.176f, z * size.z), 0.27f, kUp, 10);
    }
  }
  if (bus.Has("hatches")) {
    for (float z : {s.back + 1.9f, s.front - 2.3f}) {
      piece(Finish::Gloss, kOffWhite).Box({0, s.height + 0.02f, z}, {0.7f, 0.08f, 0.8f});
    }
  }
  if (bus.Has("spoiler")) {
    const Vec3 at(0, s.height - 0.06f, s.back + s.tailRake + 0.25f);
    piece(Finish::Spoiler)
        .Push(at, {8, 0, 0})
        .BevelBox(kZero, {s.width - 0.5f, 0.12f, 0.75f}, 0.05f)
        .Pop();
  }
  if (bus.Has("rack")) DrawRack(plan, piece);
}

void DrawWarningLamps(const BusPlan& plan, BusPiece& piece) {
  const Shell& body = plan.body;
  const float y = plan.sign.y0 + 0.03f, out = plan.bus.shell.width / 2 - 0.24f;
  for (float u : {body.Nose(out), body.Tail(out)}) {
    Stick(piece, body, Decal::RoundTailLamp, {u - 0.1f, u + 0.1f, y, y + 0.19f}, Finish::TailLamp);
  }
  // Sits inward of the rear lamp with a gap of 0.04: the lamp reaches 0.1 from its centre and this
  // starts at 0.14.
  Stick(piece, body, Decal::Marker, {body.Tail(out - 0.34f), body.Tail(out - 0.14f), y, y + 0.19f});
}

}  // namespace

Vec3 MirrorPosition(const BusPlan& plan) {
  const Vec3 eye = plan.bus.Eye();
  // From the driver's seat it must show beside the windscreen's pillar, not behind it.
  const float ahead = plan.bus.Has("antennaMirrors") ? 2.1f
                      : plan.bus.shell.rake > 0.5f   ? 0.98f
                                                     : 1.15f;
  // The test on `ahead` stands for antenna mirrors, the only ones above 2, which hang higher.
  // Shortening their 2.1 to 2 or less would also lower them.
  return {plan.bus.shell.width / 2 + 0.2f, eye.y + (ahead > 2 ? 0.15f : 0.02f), eye.z + ahead};
}

Vec3 HeadLampPosition(const BusPlan& plan) {
  const BusDesign& bus = plan.bus;
  if (!plan.bonnet)
    return plan.body.At(plan.headLamp.Middle().x, plan.headLamp.Middle().y, 0.03f).position;
  // Midway between the bonnet's side and the body's, less 0.03: widths of 1.3 and 2.5 give 0.92.
  // BuildLights takes its beams and flares from here, so the light follows the drawn lamp.
  return {(plan.bonnet->shape.width + bus.shell.width) / 4 - 0.03f,
          bus.wheelRadius + bus.ArchRadius() + 0.1f, bus.axles.front() + bus.ArchRadius() + 0.15f};
}

void DrawFittings(const BusPlan& plan, BusPiece& piece) {
  const BusDesign& bus = plan.bus;
  piece.BothSides([&](int side) {
    DrawEnds(plan, piece);
    DrawMirror(plan, piece);
    if (bus.Has("warningLamps")) DrawWarningLamps(plan, piece);
    if (bus.Has("boat")) DrawBoatGear(plan, piece, side);
  });
  DrawRoofGear(plan, piece);

  // Half the full length reaches the tip of the bonnet, where shell.front would stop at the cab.
  const float plateY = bus.shell.skirt + 0.12f, nose = bus.length / 2;
  if (plan.bonnet) {
    piece(Finish::Gloss, bus.chrome ? kChrome : kRubber)
        .BevelBox({0, plateY, nose - 0.1f},
                  {bus.shell.width - 0.06f, bus.chrome ? 0.15f : 0.26f, 0.2f}, 0.06f);
    DrawPlate(piece, {0, plateY, nose + 0.01f}, kForward);
  } else if (!bus.Has("boat")) {
    // The front rail stands out by 0.05, so the plate goes 0.01 beyond it. A boat has no front
    // bumper and gets no front plate.
    DrawPlate(piece, {0, plateY, nose + 0.06f}, kForward);
  }
  // Raised by 0.26 to clear the rear bumper, whose top is 0.24 above the skirt.
  DrawPlate(piece, plan.body.At(plan.body.Tail(), plateY + 0.26f, 0.03f).position, -kForward);
}

}  // namespace coachline

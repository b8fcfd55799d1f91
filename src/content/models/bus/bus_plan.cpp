/*
 * Works out where a bus design is cut open and where its lamps and sign sit, before anything is
 * drawn. The constructor fills in every area once, and the drawing code then reads them, so that
 * panels, glass, lining and fittings agree on the same edges. An `Area` spans `u` along the
 * outline, from the middle of the tail to the middle of the nose, and `y` in height; along the
 * straight side `u` is simply z. Screens, sign and rear window are stored as halves that end at
 * the middle, and mirrored drawing completes them.
 */
#include "content/models/bus/bus_plan.h"

namespace coachline {
namespace {

constexpr float kPillar = 0.12f;      // m
constexpr float kTallestDoor = 2.5f;  // m
constexpr float kDecalLift = 0.02f;   // m

/// Shares a stretch of the side among equal openings of about `pitch`.
void Divide(std::vector<Area>& into, Area run, float pitch, float gap) {
  // The added `gap` makes the last opening end exactly at `run.u1`. A 5 m run with pitch 1.15 and
  // gap 0.04 gives 4 openings, a step of 5.04 / 4 = 1.26 and widths of 1.22; the last runs from
  // 3.78 to 5. Runs under 0.3 m, negative ones included, yield nothing.
  const float length = run.u1 - run.u0;
  if (length < 0.3f) return;
  const int count = std::max(1, RoundToInt(length / pitch));
  const float step = (length + gap) / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    const float from = run.u0 + step * static_cast<float>(i);
    into.push_back({from, from + step - gap, run.y0, run.y1});
  }
}

// The bonnet reaches 0.3 m back into the body so that no slit shows between the shells, and its
// top stays 0.07 m under the body's waist.
ShellShape BonnetShape(const BusDesign& bus) {
  const float top = bus.shell.waist - 0.07f;
  return {.front = bus.length / 2 - 0.1f,
          .back = bus.shell.front - 0.3f,
          .width = bus.shell.width * (bus.chrome ? 0.5f : 0.6f),
          .height = top,
          .skirt = bus.shell.skirt + 0.08f,
          .waist = top - 0.55f,
          .corner = 0.2f,
          .tailCorner = 0.05f,
          .roofRadius = bus.chrome ? 0.26f : 0.2f,
          .rake = 0.06f,
          .bow = 0.05f};
}

}  // namespace

// Keeps a reference to `design`, which must therefore outlive the plan.
BusPlan::BusPlan(const BusDesign& design) : bus(design), body(design.shell) {
  const ShellShape& s = bus.shell;
  if (bus.bonnet > 0) bonnet.emplace(BonnetShape(bus));
  for (float z : bus.axles) {
    // An axle ahead of the body's front sits under the bonnet, so the body gets no arch for it.
    if (z < s.front) body.CutArch(z, bus.wheelRadius, bus.ArchRadius());
  }

  const float doorTop = std::min(bus.windowTop, s.skirt + kTallestDoor + 0.3f);
  // The first doorway must be the one nearer the nose: the panes below are laid from the tail to
  // doorway 1, on to doorway 0, and then to the front.
  for (int i = 0; i < 2; ++i) {
    const float z = bus.doors[i];
    doorways[i] = {z - bus.doorWidth / 2, z + bus.doorWidth / 2, s.skirt + 0.03f, doorTop};
  }
  const float hatchTop = std::max(bus.Floor() - 0.04f, s.skirt + 0.66f);
  // `DrawFloor` and `AddPlates` read the top of the first hatch, so a hold has to be at least 0.3
  // m long for `Divide` to yield one.
  Divide(hatches, {bus.hold.x, bus.hold.y, s.skirt + 0.08f, hatchTop}, 1.15f, 0.04f);

  // The side glass ends in a quarter light that follows the slope of the nose.
  const float back = body.SideBack() - 0.05f + (bus.framed ? 0 : 0.25f);

  const auto glaze = [&](std::vector<Area>& panes, float from, float to) {
    Divide(panes, {from, to, bus.sill, bus.windowTop}, bus.pane, kPillar);
  };
  glaze(rightPanes, back, doorways[1].u0 - kPillar);
  glaze(rightPanes, doorways[1].u1 + kPillar, doorways[0].u0 - kPillar);
  const float cab = bus.Eye().z - 0.3f;
  glaze(leftPanes, back, cab - kPillar);
  // The driver's window, and the glass ahead of the front door, may reach 0.3 m lower than the
  // rest but not below the waist. With a waist of 1.1 and a sill of 1.3, it starts at 1.1.
  const float cabSill = bus.framed ? bus.sill : std::max(s.waist, bus.sill - 0.3f);
  leftPanes.push_back({cab, body.SideFront(), cabSill, bus.windowTop});
  Divide(rightPanes, {doorways[0].u1 + kPillar, body.SideFront(), cabSill, bus.windowTop}, bus.pane,
         kPillar);

  const float screenEdge = body.SideFront() + kPillar;
  screens.push_back({screenEdge, body.Nose(), s.waist + 0.03f, bus.screenTop});
  sign = {body.Nose(s.width * 0.33f), body.Nose(), bus.screenTop + 0.05f, bus.screenTop + 0.31f};
  const float rearSill = bus.framed ? bus.sill : bus.sill + 0.32f;
  rearWindow = {body.Tail(), body.Tail(s.width * 0.36f), rearSill, bus.windowTop};
  // The upper deck adds its own row of panes and a second screen, and the rear window moves up to
  // that deck instead of being doubled.
  if (const auto deck = bus.upperDeck) {
    for (auto* panes : {&rightPanes, &leftPanes}) {
      Divide(*panes, {back, body.SideFront(), deck->x, deck->y}, bus.pane, kPillar);
    }
    screens.push_back({screenEdge, body.Nose(), deck->x - 0.1f, deck->y});
    rearWindow.y0 = deck->x;
    rearWindow.y1 = deck->y;
  }

  const bool round = bus.lamps == BusDesign::Lamps::Round;
  const float half = s.width / 2, lampY = std::min(s.waist - s.cowlRise - 0.3f, round ? 9 : 0.92f);
  const Vec2 size = round                                 ? Vec2(0.3f)
                    : bus.lamps == BusDesign::Lamps::Twin ? Vec2(0.56f, 0.2f)
                                                          : Vec2(0.68f, 0.3f);
  // `u` grows towards the middle of the nose but away from the middle of the tail. So the head
  // lamp extends inwards from its outer edge, and the tail lamp outwards from a point 0.3 m in
  // from the side.
  const float outer = body.Nose(half - (round ? 0.3f : 0.02f));
  headLamp = {outer, outer + size.x, lampY - size.y / 2, lampY + size.y / 2};
  const float tail = body.Tail(half - 0.3f), tailY = s.skirt + 0.52f;
  tailLamp = {tail, tail + 0.24f, tailY, tailY + (round ? 0.24f : 0.72f)};
}

// Screens and rear window count for both sides, as each side holds one half of them. Doorways and
// hatches are cut on the right only.
std::vector<Area> BusPlan::Openings(int side) const {
  std::vector<Area> all = Panes(side);
  all.insert(all.end(), screens.begin(), screens.end());
  all.push_back(rearWindow);
  if (side > 0) {
    all.insert(all.end(), doorways.begin(), doorways.end());
    all.insert(all.end(), hatches.begin(), hatches.end());
  }
  return all;
}

// False for the whole left side. With a margin of 0.32, a door from 2.4 to 3.6 blocks z between
// 2.08 and 3.92.
bool BusPlan::InDoorway(int side, float z, float margin) const {
  return side > 0 && std::ranges::any_of(doorways, [&](const Area& door) {
           return z > door.u0 - margin && z < door.u1 + margin;
         });
}

// The area serves twice, as the patch to cover and as the frame the picture is stretched over, so
// the whole picture shows once whatever the area's size.
void Stick(BusPiece& piece, const Shell& shell, Decal decal, Area area, Finish finish, Color tint) {
  shell.Patch(piece(finish, tint).Uv(DecalArea(decal)), area,
              {.lift = kDecalLift, .picture = area});
}

}  // namespace coachline

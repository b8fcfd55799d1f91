/*
 * Holds the table of traffic vehicles and draws their meshes from it. BuildTrafficBody calls the
 * model's own draw function for the shell, then adds lamps, wheel wells and plates placed by the
 * model's measures, so size, lampHeight and shell have to agree. Shells are made of skins over
 * stacked decks, with boxes and panels added, and a tint holds until the next one. Wheels and glow
 * are separate meshes, so they can turn or be switched apart from the body.
 */
#include "content/traffic/traffic_models.h"

namespace coachline {
namespace {

constexpr Color kGlass = Rgb(0x27394a);
constexpr Color kTrim = Rgb(0x2a2d32);

/// A level rectangle of a body, centred in x.
struct Deck {
  float y, back, front, halfWidth;
};

// Gives eight corners in the same order for any deck, so that rings can be skinned corner to
// corner. With a half width of 0.9 the ends stop at 0.74; a deck must be wider and longer than
// 0.32 m, or the cuts would cross.
std::vector<Vec3> Ring(const Deck& d) {
  const float cut = 0.16f;
  return {{d.halfWidth - cut, d.y, d.back},  {d.halfWidth, d.y, d.back + cut},
          {d.halfWidth, d.y, d.front - cut}, {d.halfWidth - cut, d.y, d.front},
          {cut - d.halfWidth, d.y, d.front}, {-d.halfWidth, d.y, d.front - cut},
          {-d.halfWidth, d.y, d.back + cut}, {cut - d.halfWidth, d.y, d.back}};
}

/// Skins decks listed from the bottom up, and closes the top.
void Stack(MeshBuilder& b, std::initializer_list<Deck> decks, bool lid = true) {
  std::vector<std::vector<Vec3>> rings;
  for (const Deck& deck : decks) rings.push_back(Ring(deck));
  b.Loft(rings, true, Shading::Flat);
  // The ring is reversed so that the lid faces up and not into the body.
  if (lid) b.Polygon({rings.back().rbegin(), rings.back().rend()});
}

/// The body up to the waist, on dark sills and bumpers.
void DrawHull(MeshBuilder& b, Vec3 size, float waist, Color paint) {
  const float x = size.x / 2, z = size.z / 2;
  // Sills and paint share the deck at 0.42, so no gap shows between them and the sills need no
  // lid.
  Stack(b.Tint(kTrim), {{0.22f, 0.12f - z, z - 0.12f, x - 0.04f}, {0.42f, -z, z, x}}, false);
  // The top deck draws in over the last 0.16 m, and a cabin has to stand within it: the
  // hatchback's reaches 1.75 / 2 - 0.07 = 0.805 m to each side, and its cabin starts at 0.8.
  Stack(b.Tint(paint),
        {{0.42f, -z, z, x}, {waist - 0.16f, -z, z, x}, {waist, 0.12f - z, z - 0.4f, x - 0.07f}});
}

/// Glass from the waist up to a painted roof, with a pillar on each side.
void DrawCabin(MeshBuilder& b, const Deck& waist, const Deck& roof, Color paint) {
  Stack(b.Tint(kGlass), {waist, roof}, false);
  Stack(b.Tint(paint),
        {roof, {roof.y + 0.08f, roof.back + 0.14f, roof.front - 0.14f, roof.halfWidth - 0.1f}});
  const float z = (roof.back + roof.front) / 2;
  b.BothSides([&] {
    // The pillar lies 12 mm outside the glass, or the two would share a plane and flicker.
    const float low = waist.halfWidth + 0.012f, high = roof.halfWidth + 0.012f;
    b.Quad({low, waist.y, z - 0.07f}, {high, roof.y, z - 0.07f}, {high, roof.y, z + 0.07f},
           {low, waist.y, z + 0.07f});
  });
}

void DrawHatchback(MeshBuilder& b, Vec3 size, Color paint) {
  DrawHull(b, size, 0.95f, paint);
  DrawCabin(b, {0.95f, -1.78f, 1.05f, 0.8f}, {1.45f, -1.45f, 0.3f, 0.68f}, paint);
}

void DrawSaloon(MeshBuilder& b, Vec3 size, Color paint) {
  DrawHull(b, size, 0.93f, paint);
  DrawCabin(b, {0.93f, -1.55f, 1.15f, 0.83f}, {1.4f, -0.95f, 0.4f, 0.69f}, paint);
}

void DrawTaxi(MeshBuilder& b, Vec3 size, Color paint) {
  DrawSaloon(b, size, paint);
  b.Tint(kWhite).Box({0, 1.58f, -0.2f}, {0.7f, 0.2f, 0.25f});
  b.Tint(kTrim).Box({0, 0.68f, 0}, {size.x + 0.02f, 0.1f, 1.9f});
}

void DrawEstate(MeshBuilder& b, Vec3 size, Color paint) {
  DrawHull(b, size, 1.12f, paint);
  DrawCabin(b, {1.12f, -2.2f, 1.15f, 0.88f}, {1.68f, -2, 0.5f, 0.77f}, paint);
  b.Tint(kTrim).BothSides([&] { b.Box({0.6f, 1.8f, -0.8f}, {0.06f, 0.07f, 1.9f}); });
}

void DrawPickUp(MeshBuilder& b, Vec3 size, Color paint) {
  DrawHull(b, size, 1.15f, paint);
  DrawCabin(b, {1.15f, -0.55f, 1.45f, 0.9f}, {1.75f, -0.45f, 0.85f, 0.78f}, paint);
  b.Tint(kTrim).Panel({0, 1.165f, -1.55f}, {1.55f, 1.7f}, kUp);
  b.Tint(Rgb(0xc49a5c)).Box({0.2f, 1.35f, -1.4f}, {0.9f, 0.4f, 0.9f});
}

void DrawVan(MeshBuilder& b, Vec3 size, Color paint) {
  DrawHull(b, size, 1.25f, paint);
  DrawCabin(b, {1.25f, 0.3f, 2, 0.93f}, {2.05f, 0.3f, 1.3f, 0.86f}, paint);
  // The load space starts below the waist and reaches 0.3 m into the cabin, which hides the seams.
  Stack(b.Tint(paint),
        {{1.1f, -2.6f, 0.6f, 1}, {2.15f, -2.55f, 0.6f, 0.94f}, {2.3f, -2.4f, 0.5f, 0.8f}});
  b.Tint(Rgb(0x2f74b0)).Box({0, 1.6f, -1}, {1.97f, 0.35f, 2.5f});
}

void DrawLorry(MeshBuilder& b, Vec3 size, Color paint) {
  const float z = size.z / 2;
  b.Tint(kTrim).Box({0, 0.75f, 0}, {size.x - 0.15f, 0.6f, size.z});
  // The nose is 1 cm ahead of the chassis, whose front face would otherwise lie in the same plane.
  Stack(b.Tint(paint), {{0.6f, z - 2, z + 0.01f, 1.18f}, {1.8f, z - 2, z, 1.18f}}, false);
  DrawCabin(b, {1.8f, z - 2, z, 1.18f}, {2.6f, z - 2, z - 0.25f, 1.1f}, paint);
  // This centre and length put the tail at the model's end and the front 0.1 m behind the cab: on
  // the 7.2 m lorry the box runs from -3.6 to 1.5 and the cab starts at 1.6.
  b.Tint(Rgb(0xeeeae0)).Box({0, 2.2f, -1.05f}, {size.x, 2.3f, size.z - 2.1f});
  b.Tint(paint).Box({0, 2.1f, -1.05f}, {size.x + 0.03f, 0.7f, size.z - 3});
  b.Tint(Rgb(0x9aa0a6)).Panel({0, 2.2f, -z - 0.01f}, {0.06f, 2.2f}, -kForward);
}

void DrawBus(MeshBuilder& b, Vec3 size, Color paint) {
  const float x = size.x / 2, z = size.z / 2;
  Stack(b.Tint(paint), {{0.32f, -z, z, x}, {1.45f, -z, z, x}}, false);
  Stack(b.Tint(kGlass), {{1.45f, -z, z, x}, {2.55f, -z, z - 0.15f, x - 0.04f}}, false);
  Stack(b.Tint(kWhite), {{2.55f, -z, z - 0.15f, x - 0.04f},
                         {2.95f, -z, z - 0.2f, x - 0.06f},
                         {3.08f, 0.2f - z, z - 0.5f, x - 0.3f}});
  b.Box({0, 3.15f, -1}, {1.5f, 0.25f, 2.6f});
  // On the 9.6 m bus the pillars stand at -3.6, -2.1, -0.6, 0.9 and 2.4; the next, 3.9, is past
  // the limit of 3.8.
  for (float pillar = 1.2f - z; pillar < z - 1; pillar += 1.5f)
    b.Box({0, 2, pillar}, {size.x + 0.01f, 1.1f, 0.12f});
  b.Tint(Rgb(0xffb020)).Panel({0, 2.75f, z - 0.15f}, {1.5f, 0.24f}, kForward);
  b.Tint(kGlass).Panel({x + 0.012f, 1.4f, z - 0.9f}, {1.1f, 2}, kRight);
}

const std::vector<Color> kCarPaints{Rgb(0xd8483c), Rgb(0xf2f2ec), Rgb(0x2f6fc0),
                                    Rgb(0x3a4450), Rgb(0xb9c0c8), Rgb(0x3f9f78),
                                    Rgb(0xf08a2c), Rgb(0x6fc0dc), Rgb(0x8a3a5c)};
const std::vector<Color> kWorkPaints{Rgb(0xf2f2ec), Rgb(0xd8483c), Rgb(0x2f8f5b), Rgb(0xe8a82c)};

}  // namespace

// The table is built on the first call because it copies the paint lists above, which must exist
// by then. It lives until the program ends, and the car templates rely on that when they keep
// references to its models.
std::span<const TrafficModel> TrafficCarModels() {
  static const TrafficModel kModels[] = {
      {"Hatchback", {1.75f, 1.5f, 3.9f}, 0.32f, 2.45f, 0.68f, 1000, kCarPaints, DrawHatchback},
      {"Saloon", {1.82f, 1.5f, 4.6f}, 0.33f, 2.75f, 0.66f, 1200, kCarPaints, DrawSaloon},
      {"Taxi", {1.82f, 1.5f, 4.6f}, 0.33f, 2.75f, 0.66f, 1200, {Rgb(0xf7c325)}, DrawTaxi},
      {"Estate", {1.92f, 1.8f, 4.7f}, 0.38f, 2.8f, 0.82f, 1400, kCarPaints, DrawEstate},
      {"PickUp", {1.96f, 1.85f, 5.2f}, 0.4f, 3.1f, 0.85f, 1500, kCarPaints, DrawPickUp},
      {"Van", {2, 2.3f, 5.2f}, 0.36f, 3.2f, 0.9f, 1700, kWorkPaints, DrawVan},
      {"Lorry", {2.4f, 3.35f, 7.2f}, 0.5f, 4.4f, 0.85f, 3000, kWorkPaints, DrawLorry},
  };
  return kModels;
}

const TrafficModel& TrafficBusModel() {
  static const TrafficModel kModel{
      "Bus", {2.45f, 3.1f, 9.6f}, 0.5f, 5.4f, 0.85f, 3500, {Rgb(0x2aa090), Rgb(0xd8463a)}, DrawBus};
  return kModel;
}

MeshPtr BuildTrafficBody(const TrafficModel& model, Color paint) {
  MeshBuilder b;
  model.drawBody(b, model.size, paint);
  // Lamps stand 2 cm beyond the shell. Their outer edge is 0.18 m in from the side, just clear of
  // the 0.16 m that Ring cuts off the corners.
  const float x = model.size.x / 2, z = model.size.z / 2 + 0.02f, y = model.lampHeight;
  b.BothSides([&] {
    b.Tint(Rgb(0xfff6dc)).Panel({x - 0.38f, y, z}, {0.4f, 0.17f}, kForward);
    b.Tint(Rgb(0xd01818)).Panel({x - 0.38f, y, -z}, {0.4f, 0.17f}, -kForward);
    for (const float axle : {-model.wheelbase / 2, model.wheelbase / 2}) {
      // The dark well is 1 cm outside the body's side; the wheel from BuildTrafficAxle stands 4 cm
      // out and covers its middle.
      b.Tint(Rgb(0x16181b))
          .Disc({x + 0.01f, model.wheelRadius + 0.03f, axle}, model.wheelRadius + 0.05f, kRight, 8);
    }
  });
  b.Tint(kTrim).Panel({0, y - 0.03f, z}, {x * 0.7f, 0.2f}, kForward);
  b.Tint(kWhite).Panel({0, y - 0.12f, -z}, {0.5f, 0.13f}, -kForward);
  return b.Build();
}

MeshPtr BuildTrafficAxle(const TrafficModel& model) {
  MeshBuilder b;
  // The wheels are drawn about the axle's middle, so turning the object rolls them in place. The
  // five-sided hubs make the turning visible.
  const float x = model.size.x / 2 + 0.04f, radius = model.wheelRadius;
  b.BothSides([&] {
    b.Tint(Rgb(0x24262a))
        .Cylinder({x - 0.28f, 0, 0}, {x, 0, 0}, radius, radius, 10, false)
        .Disc({x, 0, 0}, radius, kRight, 10);
    b.Tint(Rgb(0xc9ced3)).Disc({x + 0.01f, 0, 0}, radius * 0.6f, kRight, 5);
  });
  return b.Build();
}

MeshPtr BuildTrafficGlow(const TrafficModel& model) {
  MeshBuilder b;
  const float x = model.size.x / 2 - 0.38f, z = model.size.z / 2 + 0.08f;
  b.BothSides([&] {
    b.Tint(Rgb(0xfff2cc)).Panel({x, model.lampHeight, z}, Vec2(1.3f), kForward);
    b.Tint(Rgb(0xff2a1a)).Panel({x, model.lampHeight, -z}, Vec2(1), -kForward);
  });
  // The pool reaches from 1 m behind the lamps' plane to 11 m ahead of it, 0.2 m above the road,
  // and its low alpha keeps it fainter than the lamps.
  return b.Tint(Rgb(0xfff2cc, 0.35f)).Panel({0, 0.2f, z + 5}, {5.5f, 12}, kUp).Build();
}

}  // namespace coachline

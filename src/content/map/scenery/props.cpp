/*
 * Models the plants, lamps, benches and parked cars that the other scenery builders place. A
 * plant's mesh is built once per kind and then placed many times with its own turn, size and tint,
 * while the other props are drawn afresh into the scenery's batches. Plants and cars draw from the
 * random source in `Scenery`, so an added call shifts what later calls get. Lamps are split
 * between two groups, which keeps their light apart from their posts.
 */
#include "content/map/scenery/props.h"

#include "content/map/scenery/surfaces.h"

namespace coachline {
namespace {

constexpr Color kBark = Rgb(0x7a5a3e);
constexpr Color kSteel = Rgb(0x59626c);
constexpr Color kLampLight = Rgb(0xffe2a8);

void DrawTrunk(MeshBuilder& b, float height, float radius) {
  // The trunk starts 0.6 m below the foot, so that no gap shows on sloping ground.
  b.Tint(kBark).Cylinder({0, -0.6f, 0}, {0, height, 0}, radius, radius * 0.6f, 4, false);
}

void DrawPalm(MeshBuilder& b) {
  const Vec3 top(0.7f, 8, 0);
  b.Tint(Rgb(0xa08560)).Tube({{0, -0.5f, 0}, {0.15f, 4, 0}, top}, 0.22f, 4);
  for (int frond = 0; frond < 7; ++frond) {
    b.Tint(Rgb(0x4f9a42).Shaded(frond % 2 ? 1.0f : 0.86f));
    // Moves the origin to the top of the trunk. The seven fronds are 360 / 7, about 51.4 degrees,
    // apart and alternate in tilt and shade.
    b.Push(top, {frond % 2 ? -8 : 10, static_cast<float>(frond) * 360 / 7, 0});
    const Vec3 left(-0.65f, 0.6f, 1.8f), right(0.65f, 0.6f, 1.8f), tip(0, -0.7f, 4);
    b.Triangle(kZero, left, right).Triangle(left, tip, right);
    // The same two triangles wound the other way, so that the frond also shows from its other
    // side.
    b.Triangle(kZero, right, left).Triangle(left, right, tip).Pop();
  }
}

MeshPtr BuildPlant(Plant plant) {
  MeshBuilder b;
  switch (plant) {
    case Plant::Oak:
      DrawTrunk(b, 3.6f, 0.38f);
      b.Tint(Rgb(0x69a844)).Ellipsoid({0, 5.6f, 0}, {3.3f, 2.9f, 3.1f}, 6, 4, Shading::Flat);
      break;
    case Plant::Poplar:
      DrawTrunk(b, 2.4f, 0.28f);
      b.Tint(Rgb(0x8ab545))
          .Lathe({{0, 1.6f}, {1.8f, 3.8f}, {1.4f, 7.6f}, {0, 10.5f}}, 5, Shading::Flat);
      break;
    case Plant::Pine:
      DrawTrunk(b, 2.4f, 0.32f);
      b.Tint(Rgb(0x3d8350))
          .Lathe({{0, 2.2f}, {3, 1.9f}, {1.1f, 5.6f}, {2.1f, 5.4f}, {0, 11}}, 5, Shading::Flat);
      break;
    case Plant::Palm:
      DrawPalm(b);
      break;
    case Plant::Bush:
      b.Tint(Rgb(0x5f9e46)).Lathe({{1, -0.3f}, {1.3f, 0.6f}, {0, 1.4f}}, 5, Shading::Flat);
      break;
    case Plant::Cactus:
      b.Tint(Rgb(0x6a9c55)).Lathe({{0.36f, -0.5f}, {0.4f, 3.8f}, {0, 4.2f}}, 5, Shading::Flat);
      b.Tube({{0, 1.5f, 0}, {1, 1.7f, 0}, {1.1f, 3.1f, 0}}, 0.24f, 4);
      b.Tube({{0, 2.1f, 0}, {-0.9f, 2.3f, 0}, {-1, 3.4f, 0}}, 0.22f, 4);
      break;
    case Plant::Rock:
      b.Tint(Rgb(0xb99a7c)).Push(kZero, {12, 0, 8}, {1.3f, 1, 0.9f});
      b.Lathe({{1.7f, -0.8f}, {1.9f, 0.6f}, {1, 1.8f}, {0, 2}}, 5, Shading::Flat).Pop();
      break;
  }
  // The bush and the rock are at most about 2 m high, so their shading is spread over 1.5 m
  // instead of 7 m.
  return b.ShadeByHeight(0, plant == Plant::Bush || plant == Plant::Rock ? 1.5f : 7, 0.3f).Build();
}

const MeshPtr& MeshOf(Plant plant) {
  // Sized by the last enumerator, so a new plant must go before `Rock` or this bound must change.
  // The meshes are static and outlast a single scenery.
  static std::array<MeshPtr, static_cast<size_t>(Plant::Rock) + 1> meshes;
  MeshPtr& mesh = meshes[static_cast<size_t>(plant)];
  if (!mesh) mesh = BuildPlant(plant);
  return mesh;
}

}  // namespace

void PlacePlant(Scenery& scenery, Group group, Plant plant, Vec3 foot, bool solid) {
  Rng& rng = scenery.rng;
  const MapPose pose{foot, rng.Range(0.0f, 360.0f)};
  const float scale = rng.Range(0.8f, 1.3f);
  // The shade is drawn for a rock too, though it stays white, so the kind of plant does not change
  // how many random numbers are used.
  const Color shade = Lerp(Rgb(0xc4e2d0), Rgb(0xfff6d8), rng.Value());
  scenery.Place(group, MeshOf(plant), pose,
                plant == Plant::Bush ? surfaces::Detail() : surfaces::Plain(), scale,
                plant == Plant::Rock ? kWhite : shade);
  if (!solid || plant == Plant::Bush) return;
  // The solid grows with the plant: at a scale of 1.3 a trunk of 0.5 by 4 m becomes 0.65 by 5.2 m.
  scenery.Solid(group, pose,
                (plant == Plant::Rock ? Vec3(3.2f, 1.8f, 2.4f) : Vec3(0.5f, 4, 0.5f)) * scale);
}

void PlaceLightPool(Scenery& scenery, const MapPose& middle, float metresAcross) {
  scenery.Draw(Group::Night, middle, surfaces::LightPool(), [&](MeshBuilder& b) {
    b.Tint(kLampLight.WithAlpha(0.6f)).Panel({0, 0.3f, 0}, Vec2(metresAcross), kUp);
  });
}

void PlaceLamp(Scenery& scenery, const MapPose& foot, float height) {
  const Vec3 head(0, height + 0.4f, 2.4f);
  scenery.Draw(Group::Permanent, foot, surfaces::Detail(), [&](MeshBuilder& b) {
    b.Tint(kSteel).Tube({{0, -0.4f, 0}, {0, height, 0}, head}, 0.1f, 4);
    b.Tint(Rgb(0xd8dce0)).Box(head, {0.42f, 0.16f, 1.1f});
  });
  // The glow goes under the night group's root, so it can be switched apart from the post, which
  // is permanent.
  scenery.Draw(Group::Night, foot, surfaces::Glow(), [&](MeshBuilder& b) {
    b.Tint(kLampLight).Ellipsoid(head - kUp * 0.1f, {0.36f, 0.24f, 0.6f}, 4, 2);
  });
  // The pool grows with the height of the lamp: 22.4 m across at 8 m, 28 m at 10 m.
  PlaceLightPool(scenery, foot.Moved(0, 3.5f), height * 2.8f);
}

void PlaceBench(Scenery& scenery, Group group, const MapPose& foot) {
  scenery.Draw(group, foot, surfaces::Detail(), [](MeshBuilder& b) {
    b.Tint(Rgb(0xb07a48))
        .Box({0, 0.46f, 0}, {2, 0.08f, 0.5f})
        .Box({0, 0.8f, -0.26f}, {2, 0.4f, 0.06f});
    b.Tint(kSteel).Box({0, 0.21f, -0.05f}, {1.5f, 0.42f, 0.2f});
  });
}

void PlaceParkedCar(Scenery& scenery, const MapPose& foot) {
  static constexpr Color kPaints[] = {Rgb(0xd8483c), Rgb(0xf0f0ea), Rgb(0x3c74b8), Rgb(0x39424c),
                                      Rgb(0xe8b43c), Rgb(0x58a07a), Rgb(0xb4bac2)};
  const Color paint = scenery.rng.Pick(kPaints);
  scenery.Draw(Group::ParkedCars, foot, surfaces::Detail(), [&](MeshBuilder& b) {
    b.Tint(paint)
        .Box({0, 0.62f, 0}, {1.8f, 0.62f, 4.2f})
        .Panel({0, 1.48f, -0.3f}, {1.45f, 1.6f}, kUp);
    // The inner push turns the four-sided lathe by 45 degrees so that its faces line up with the
    // body, and the outer one then stretches it lengthwise. In the other order the stretch would
    // skew it into a diamond. Its base comes out 1.73 m wide, just within the body's 1.8 m.
    b.Tint(Rgb(0x2c3a48)).Push({0, 0, -0.3f}, kZero, {1, 1, 1.35f}).Push(kZero, {0, 45, 0});
    b.Lathe({{1.22f, 0.93f}, {0.94f, 1.47f}}, 4, Shading::Flat).Pop().Pop();
    for (const float z : {-1.3f, 1.3f}) {
      b.Tint(Rgb(0x202226)).Cylinder({-0.93f, 0.33f, z}, {0.93f, 0.33f, z}, 0.34f, 0.34f, 6);
    }
  });
  scenery.Solid(Group::ParkedCars, foot, {1.8f, 1.45f, 4.2f});
}

}  // namespace coachline

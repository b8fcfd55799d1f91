/*
 * Builds the wheel holders, rims and tyres, and paints the rims' faces. The table of rim styles
 * drives it all: a style's place in `kRims` fixes its cell on the shared sheet, which RimSheet
 * paints and RimMesh's texture coordinates point into. RegisterWheels registers a template for
 * each rim and tyre size, with meshes shared by path. Sizes are in the holder's units, which
 * AddWheelHolder scales to the real wheel.
 */
#include "content/models/bus/wheel_models.h"

#include "content/models/bus/bus_materials.h"
#include "engine/render/canvas.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "vehicle/bus_look.h"
#include "vehicle/bus_wheels.h"
#include "vehicle/part_keeper_simple.h"

namespace coachline {
namespace {

// The holder is scaled by `kHolderScale * radius`, so a tyre at scale 1 in it comes out with
// exactly that radius.
constexpr float kTyreRadius = 1 / kHolderScale, kRimRadius = 0.24f, kHalfWidth = 0.115f;
constexpr int kSides = 18;
// The grid needs a cell for each rim in `kRims`: 4 by 2 holds the eight listed.
constexpr int kCellPixels = 256, kColumns = 4, kRows = 2;

/// A rim's face: a disc with holes, or spokes. Lengths are hundredths of its radius.
struct RimStyle {
  const char *id, *name;
  int price;
  // A style sets one of these and leaves the other at 0, which skips that part of the painting.
  int holes, spokes;
  // `fork` spreads the two halves of a spoke apart, and `twist` shifts the outer end of both to
  // one side.
  float spokeWidth, fork, twist;
  float cap;
};

constexpr RimStyle kRims[] = {
    {"010", "STEEL", 1500, 8, 0, 0, 0, 0, 22},      {"020", "HEAVY DUTY", 2000, 5, 0, 0, 0, 0, 26},
    {"030", "TOURING", 3500, 0, 10, 13, 0, 0, 24},  {"040", "POLISHED", 4500, 12, 0, 0, 0, 0, 30},
    {"050", "CLASSIC", 5500, 16, 0, 0, 0, 0, 52},   {"060", "TWIN SPOKE", 8000, 0, 6, 9, 15, 0, 20},
    {"070", "TURBINE", 10000, 0, 9, 15, 0, 34, 22}, {"080", "MESH", 14000, 0, 12, 5, 26, 0, 18}};

constexpr const char* kTyreSizes[] = {"010", "020", "030", "040", "050", "060", "070"};

// Draws round the origin, from the back layer to the front. A rim with spokes gets no disc, so the
// gaps between them stay unpainted.
void PaintRim(Canvas& c, const RimStyle& rim) {
  const Color shade = Rgb(0x8f9398), dark = Rgb(0x1c1d20);
  const auto around = [&](int count, const std::function<void()>& draw) {
    for (int i = 0; i < count; ++i) {
      c.Push({0, 0}, 360.f * static_cast<float>(i) / static_cast<float>(count));
      draw();
      c.Pop();
    }
  };
  if (rim.holes > 0) c.Circle({0, 0}, 90, Brush::Radial({0, 0}, 150, kWhite, shade));
  around(rim.holes, [&] {
    // The radius shrinks as holes get more numerous, to keep them apart: 5 holes are held at 14, 8
    // get 11.25 and 16 get about 5.6.
    c.Circle({0, 68}, std::min(14.f, 90.f / static_cast<float>(rim.holes)), dark);
  });
  around(rim.spokes, [&] {
    for (float way : {-1.f, 1.f}) {
      // With `fork` 0 the two lines coincide and make one spoke. A fork of 15 puts them 6 to
      // either side at 55 and 15 at 86.
      c.Line({{0, 20}, {way * rim.fork * 0.4f, 55}, {way * rim.fork + rim.twist, 86}},
             rim.spokeWidth, kWhite);
    }
  });
  c.Ring({0, 0}, 85, 5, shade);
  c.Ring({0, 0}, 95, 16, kWhite);
  c.Circle({0, 0}, rim.holes > 0 ? 48 : 38, kWhite);
  around(10, [&] { c.Circle({0, rim.cap + (rim.cap < 40 ? 12 : -12)}, 3.6f, dark); });
  c.Circle({0, 0}, rim.cap + 2, shade.Shaded(0.7f));
  c.Circle({0, 0}, rim.cap, Brush::Radial({0, 0}, rim.cap * 1.8f, kWhite, shade));
}

void PaintRimInCell(Canvas& c, const RimStyle& rim, Vec2 cell) {
  // A cell is 210 units wide, a little more than the rim's 200, which leaves a margin between
  // neighbours. Cell (1, 0) has its centre at pixel (384, 128).
  c.Push((cell + 0.5f) * static_cast<float>(kCellPixels), 0, Vec2(kCellPixels / 210.f));
  PaintRim(c, rim);
  c.Pop();
}

// Works out the index from the address, so `rim` must be an element of `kRims` and not a copy.
// Index 5 gives column 1, row 1.
Vec2 CellOf(const RimStyle& rim) { return {(&rim - kRims) % kColumns, (&rim - kRims) / kColumns}; }

/// Turns a profile of (radius, x) about the axle, on both sides of the wheel.
void TurnBothSides(MeshBuilder& b, const std::vector<Vec2>& profile) {
  // The quarter turn lays the lathe's upright axis along x, the axle.
  b.BothSides([&] { b.Push(kZero, {0, 0, -90}).Lathe(profile, kSides).Pop(); });
}

MeshPtr RimMesh(const RimStyle& rim) {
  MeshBuilder b;
  // The face is dished: it sinks from 0.108 at the edge to 0.066, then rises to 0.118 at the hub.
  TurnBothSides(b, {{kRimRadius, 0.108f}, {0.8f * kRimRadius, 0.066f}, {0, 0.118f}});
  for (Vertex& v : b.vertices) {
    // Projects the face flat along the axle. The factor 2.1 matches the 210 units of a painted
    // cell, so picture and mesh line up.
    const Vec2 onFace = Vec2(v.position.z, v.position.y) / (2.1f * kRimRadius) + 0.5f;
    v.uv = (CellOf(rim) + onFace) / Vec2(kColumns, kRows);
  }
  return b.Build();
}

MeshPtr TyreMesh(const std::string& size) {
  // The tyre starts slightly inside the rim's edge, which avoids a gap between them. The outer
  // radius stays fixed, so a larger rim leaves a lower sidewall: a factor of 1.1 puts the bead at
  // 0.26.
  const float bead = kRimRadius * TheManager::CurrentRimSize(size) - 0.004f;
  MeshBuilder b;
  b.Tint(Rgb(0x2b2c2f)).Push(kZero, {0, 0, -90});
  b.Lathe({{bead, -0.106f},
           {kTyreRadius - 0.035f, -kHalfWidth - 0.006f},
           {kTyreRadius, -0.08f},
           {kTyreRadius, 0.08f},
           {kTyreRadius - 0.035f, kHalfWidth + 0.006f},
           {bead, 0.106f}},
          kSides);
  return b.Build();
}

void RegisterPart(const std::string& path, const PartProperties& part, const char* material,
                  const std::function<MeshPtr()>& mesh) {
  // Copies what it captures, as `part` is reused by the caller. Of `material` just the pointer is
  // copied, so pass a string literal. The path is also the mesh's key and must be unique.
  Resources::RegisterTemplate(path, [=](GameObject& root) {
    root.Add<PartProperties>(part);
    MeshRenderer& renderer =
        AddMesh(root, Resources::Shared<Mesh>(path, mesh), CarMaterial(material));
    renderer.castShadows = renderer.receiveShadows = false;
  });
}

}  // namespace

GameObject& AddWheelHolder(GameObject& parent, float radius) {
  GameObject& holder = parent.AddChild("Wheel");
  holder.SetLocalScale(Vec3(kHolderScale * radius));
  const MeshPtr disc = Resources::Shared<Mesh>("Wheels/Disc", [] {
    MeshBuilder b;
    return b.Tint(Rgb(0x1f2023))
        .BothSides([&] {
          b.Disc({0.02f, 0, 0}, 0.33f, kRight, 8);
        })
        .Build();
  });
  // Made for a left wheel: the piston housing on the outer face of the disc (-x), a thin bridge
  // over its edge and the mount behind it. A right wheel's is this one mirrored.
  const MeshPtr clamp = Resources::Shared<Mesh>("Wheels/Caliper", [] {
    return MeshBuilder()
        .Push({0, 0.06f, -0.13f}, {25, 0, 0})
        .Box({-0.025f, 0, 0}, {0.05f, 0.17f, 0.07f})
        .Box({0.015f, 0, -0.025f}, {0.03f, 0.13f, 0.02f})
        .Box({0.04f, -0.03f, 0}, {0.02f, 0.08f, 0.05f})
        .Build();
  });
  AddMeshChild(holder, "Disc", disc, CarMaterial("disk")).castShadows = false;
  MeshRenderer& caliper = AddMeshChild(holder, "Caliper", clamp, CarMaterial("caliper"));
  caliper.castShadows = false;
  // Set on the object that carries the renderer, not on the holder.
  caliper.Owner().tag = "caliper";
  return holder;
}

TexturePtr RimSheet() {
  return Resources::Shared<Texture>("CarTextures/Rims", [] {
    return Texture::Painted(kColumns * kCellPixels, kRows * kCellPixels, [](Canvas& c) {
      for (const RimStyle& rim : kRims) PaintRimInCell(c, rim, CellOf(rim));
    });
  });
}

void RegisterWheels() {
  PartProperties part;
  for (const RimStyle& rim : kRims) {
    part.partNo = rim.id;
    part.name = rim.name;
    part.price = rim.price;
    // Holding `rim` by reference is sound because `kRims` has static storage, and RimMesh needs
    // the element itself to find its cell.
    RegisterPart(RimPath(rim.id), part, "rim", [&rim] { return RimMesh(rim); });
    // A single rim filling its own texture, painted as cell (0, 0) whatever its place on the
    // sheet.
    Resources::Register<Texture>("Wheels/RimsTextureLod/" + part.partNo, [&rim] {
      return Texture::Painted(kCellPixels, kCellPixels, [&rim](Canvas& c) {
        PaintRimInCell(c, rim, {0, 0});
      });
    });
  }
  for (const char* size : kTyreSizes) {
    part.partNo = part.name = size;
    // `part` still holds the last rim's price at this point, so it has to be reset.
    part.price = 0;
    RegisterPart(TirePath("Standard", size), part, "tire_side", [size] { return TyreMesh(size); });
  }
  // It is fitted with a quarter turn about z, so it is drawn lying flat.
  RegisterPart("Wheels/RimLodPlane", {}, "WheelsLOD", [] {
    // The same 2.1 as in RimMesh, so a single-rim texture shows at the rim's true size: about
    // 0.504 across.
    const Vec2 size(2.1f * kRimRadius);
    return MeshBuilder().Panel(kUp * 0.035f, size, kUp).Build();
  });
}

}  // namespace coachline

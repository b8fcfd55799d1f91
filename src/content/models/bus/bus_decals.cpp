/*
 * Paints the lamps, grilles, dials and other small pictures of a bus into one square sheet, and
 * tells where in it a picture lies. A decal's enumerator value picks its cell, and both the
 * painting and DecalArea go through CellCorner, so the two agree. PaintSheet maps 100 units to the
 * inner part of a cell and calls PaintDecal once for each of the 16 cells. The sheet of four by
 * four is full, so another decal needs a larger grid.
 */
#include "content/models/bus/bus_decals.h"

#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"

namespace coachline {
namespace {

// Each picture is drawn in a square of 100 units, and stretched to its place on the bus.
constexpr int kColumns = 4;
// The margin keeps neighbouring pictures from bleeding into each other when the sheet is filtered.
// It leaves 256 - 16 = 240 pixels for the 100 units, or 2.4 pixels to a unit.
constexpr float kCellPixels = 256, kMarginPixels = 8;

constexpr Color kHousing = Rgb(0x14161a), kSteel = Rgb(0xd5dbe2), kAmber = Rgb(0xffa21c);
constexpr Color kRed = Rgb(0xc4120f);

void Lens(Canvas& c, Vec2 at, Vec2 radii, Color inner, Color outer) {
  c.Push(at, 0, radii / 10.f);
  c.Circle({0, 0}, 10, kSteel);
  c.Circle({0, 0}, 8.6f, kHousing);
  c.Circle({0, 0}, 8, Brush::Radial({-1, -2}, 9, inner, outer));
  c.Pop();
}

void HeadLens(Canvas& c, Vec2 at, Vec2 radii) { Lens(c, at, radii, kWhite, Rgb(0xa9c3d8)); }

void TwinLamp(Canvas& c) {
  c.Rect(0, 0, 100, 100, kHousing, 16);
  c.Rect(5, 18, 15, 64, kAmber, 6);
  HeadLens(c, {41, 50}, {17, 38});
  HeadLens(c, {78, 50}, {17, 38});
}

void SweptLamp(Canvas& c) {
  c.Polygon({{0, 0}, {55, 14}, {92, 44}, {100, 100}, {30, 92}, {6, 62}}, kHousing);
  c.Line({{7, 12}, {13, 56}, {33, 82}, {93, 90}}, 7, kWhite);
  c.Line({{16, 13}, {52, 22}}, 7, kAmber);
  HeadLens(c, {40, 52}, {12, 22});
  HeadLens(c, {68, 59}, {11, 20});
}

void TailLamp(Canvas& c) {
  c.Rect(0, 0, 100, 100, kHousing, 14);
  c.Rect(10, 4, 80, 50, Brush::Linear({0, 0}, kRed, {0, 54}, Rgb(0x980c0c)), 10);
  for (float y : {12, 25, 38}) c.Rect(20, y, 60, 6, Rgb(0xff4030), 3);
  c.Rect(10, 58, 80, 17, Rgb(0x9a5c0c), 5);
  c.Rect(10, 79, 80, 16, Rgb(0x82868c), 6);
}

void SmileGrille(Canvas& c) {
  c.Polygon({{0, 4}, {104, 4}, {104, 96}, {38, 96}, {20, 70}}, kHousing);
  c.Line({{3, 8}, {104, 8}}, 7, kSteel);
  for (float y : {38, 58, 78}) c.Line({{12 + y * 0.33f, y}, {104, y}}, 4, Rgb(0x555b64));
}

void BarGrille(Canvas& c) {
  // A width of 130 runs past the clip of the cell, so the frame is rounded at the left and stays
  // open at the right.
  c.Rect(0, 0, 130, 100, kSteel, 14);
  c.Rect(5, 5, 130, 90, kHousing, 11);
  for (int bar = 0; bar < 5; ++bar) c.Rect(10, 15 + bar * 16, 100, 5, Rgb(0x9aa1aa), 2);
}

void UprightGrille(Canvas& c) {
  c.Rect(0, 0, 200, 100, kSteel, 30);
  c.Rect(9, 6, 200, 89, kHousing, 25);
  for (int bar = 1; bar < 8; ++bar) c.Rect(7 + bar * 13, 6, 5, 89, kSteel);
}

void Dial(Canvas& c, float sweepDegrees, int marks, int perMark, const char* unit) {
  c.Circle({50, 50}, 50, kSteel);
  c.Circle({50, 50}, 47, Rgb(0x0c1018));
  // There are two steps to a mark, and the even ones get the longer tick and the number. The speed
  // dial spreads 7 marks of 20 over 263.2 degrees: 60 is step 6 of 14, at -120 + 112.8 = -7.2,
  // just left of the top.
  for (int i = 0; i <= marks * 2; ++i) {
    const float degrees = -120 + sweepDegrees * i / (marks * 2);
    const Vec2 way(std::sin(degrees * kDegToRad), -std::cos(degrees * kDegToRad));
    c.Line({50.f + way * (i % 2 ? 41.f : 38.f), 50.f + way * 45.f}, 2, Rgb(0x7fd8ff));
    if (i % 2 == 0) c.Text(std::to_string(i / 2 * perMark), 50.f + way * 28.f, {.size = 11});
  }
  c.Text(unit, {50, 80}, {.size = 9, .color = kAmber});
}

void Switches(Canvas& c) {
  c.Rect(0, 0, 100, 100, kHousing, 8);
  const Color lamps[] = {Rgb(0x4be07a), kAmber, Rgb(0x7fd8ff), Rgb(0xff5545), Rgb(0x8a929c)};
  for (int i = 0; i < 12; ++i) {
    const Vec2 at(7 + i % 4 * 23, 8 + i / 4 * 30);
    c.Rect(at.x, at.y, 17, 24, Rgb(0x3a3f48), 3);
    // Going through the five colours in steps of 3 gives 0, 3, 1, 4, 2 and then starts again, so
    // neighbouring switches differ.
    c.Rect(at.x + 4, at.y + 4, 9, 5, lamps[i * 3 % 5], 2);
  }
}

void Screen(Canvas& c) {
  c.Rect(0, 0, 100, 100, kHousing, 8);
  c.Rect(6, 8, 88, 84, Rgb(0x14335a), 4);
  c.Line({{8, 66}, {92, 58}}, 4, Rgb(0x3c5f8c));
  c.Line({{30, 10}, {24, 90}}, 4, Rgb(0x3c5f8c));
  c.Line({{54, 88}, {54, 44}, {80, 34}, {80, 14}}, 6, Rgb(0x5fd0ff));
  c.Polygon({{54, 62}, {63, 84}, {45, 84}}, kAmber);
}

void PaintDecal(Canvas& c, Decal decal) {
  switch (decal) {
    case Decal::TwinLamp:
      return TwinLamp(c);
    case Decal::SweptLamp:
      return SweptLamp(c);
    case Decal::RoundLamp:
      return HeadLens(c, {50, 50}, {50, 50});
    case Decal::TailLamp:
      return TailLamp(c);
    case Decal::RoundTailLamp:
      return Lens(c, {50, 50}, {50, 50}, Rgb(0xff4030), Rgb(0x980c0c));
    case Decal::Marker:
      return Lens(c, {50, 50}, {50, 50}, Rgb(0xffd070), Rgb(0xf08400));
    case Decal::SmileGrille:
      return SmileGrille(c);
    case Decal::BarGrille:
      return BarGrille(c);
    case Decal::UprightGrille:
      return UprightGrille(c);
    case Decal::Louvres:
      for (int i = 0; i < 6; ++i) c.Rect(0, 2 + i * 17, 102, 9, kHousing.WithAlpha(0.85f), 3);
      return;
    case Decal::Plate:
      c.Rect(0, 0, 100, 100, kHousing, 5);
      c.Rect(2, 8, 96, 84, Rgb(0xf4f4ee), 4);
      // The letters are drawn 3.6 times too tall, which evens out when the square picture is
      // stretched over a wide, low plate.
      c.Push({50, 50}, 0, {1, 3.6f});
      c.Text("CL 2048", {0, 0}, {.size = 20, .color = kHousing});
      return c.Pop();
    case Decal::Halo:
      return c.Circle({50, 50}, 50, Brush::Radial({50, 50}, 50, kWhite, kWhite.WithAlpha(0)));
    case Decal::SpeedDial:
      return Dial(c, 140 * 235 / 125.f, 7, 20, "SPEED");
    case Decal::RevDial:
      return Dial(c, 240, 6, 5, "RPM");
    case Decal::Switches:
      return Switches(c);
    case Decal::Screen:
      return Screen(c);
  }
}

Vec2 CellCorner(Decal decal) {
  const int index = static_cast<int>(decal);
  // Both divisions are of whole numbers: index 6 is column 2 of row 1, so its corner is at (520,
  // 264), the margin included.
  return Vec2(index % kColumns, index / kColumns) * kCellPixels + kMarginPixels;
}

constexpr float kInnerPixels = kCellPixels - 2 * kMarginPixels;
constexpr float kSheetPixels = kColumns * kCellPixels;

void PaintSheet(Canvas& c) {
  for (int i = 0; i < kColumns * kColumns; ++i) {
    const auto decal = static_cast<Decal>(i);
    c.Push(CellCorner(decal), 0, Vec2(kInnerPixels / 100));
    // The clip lets a picture run 2 units, or 4.8 pixels, over its edge. That fills part of the 8
    // pixel margin with its own colour, yet stops the oversized shapes before the next cell.
    c.Clip(-2, -2, 104, 104);
    PaintDecal(c, decal);
    c.Pop();
  }
}

}  // namespace

TexturePtr DecalSheet() {
  return Resources::Shared<Texture>("CarTextures/Decals", [] {
    return Texture::Painted(kSheetPixels, kSheetPixels, PaintSheet);
  });
}

UvRect DecalArea(Decal decal) {
  return {CellCorner(decal) / kSheetPixels, (CellCorner(decal) + kInnerPixels) / kSheetPixels};
}

}  // namespace coachline

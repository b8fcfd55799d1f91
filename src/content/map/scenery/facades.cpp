/*
 * Paints the texture atlas that buildings share and lays its cells onto their walls. PaintAtlas
 * fills it with bays and shop fronts, and DrawWalls later picks cells from it; both find their
 * rows through BandOf, so the two always agree. The day and night pictures have the same layout,
 * which lets one replace the other without touching a mesh. Shapes without a pattern use a bare
 * cell, set by Blank.
 */
#include "content/map/scenery/facades.h"

#include "engine/base/random.h"
#include "engine/render/canvas.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"

namespace coachline {
namespace {

// At 64 pixels a cell the atlas is 1024 by 2048 pixels.
constexpr int kBays = 16;
constexpr int kRows = 32;
constexpr float kCell = 64;  // pixels for one bay of one storey
constexpr int kBaysPerShop = 4;

/// Where a facade lies in the atlas, in storeys from the top.
struct Band {
  int row;
  int storeys;
};

// Relies on the order of the enum. The seven facades before Shops take four rows each, from 0 to
// 27; Shops is number 7 and gets row 28, and MoreShops row 29.
Band BandOf(Facade facade) {
  const int number = static_cast<int>(facade);
  return facade < Facade::Shops ? Band{number * 4, 4} : Band{21 + number, 1};
}

/// Paints the atlas one bay at a time, in each bay's own pixels.
class FacadePainter {
 public:
  FacadePainter(Canvas& canvas, bool night) : canvas(canvas), night(night) {}

  void PaintBay(Facade facade) {
    // Both random values are drawn for every bay, by day and by night, from the same seed. That
    // keeps the windows of the two atlases in step; a draw made only at night would shift all
    // later bays.
    const bool lit = rng.Chance(0.45f);
    const float gleam = rng.Value();
    const auto glass = [&](float x, float y, float w, float h, Color tone = Rgb(0x4f7896)) {
      const Color top =
          lit && night ? Rgb(0xdcc592) : Matt(Lerp(tone, Rgb(0xbfe0f0), 0.2f + gleam * 0.3f));
      const Color bottom = lit && night ? Rgb(0xc4a068) : Matt(tone.Shaded(0.75f));
      canvas.Rect(x, y, w, h, Brush::Linear({x, y}, top, {x, y + h}, bottom));
    };
    switch (facade) {
      case Facade::Flats:
        Wall(0, 61, 64, 3, 0xd2d2d2), Wall(14, 12, 36, 38, 0xffffff), Wall(12, 49, 40, 4, 0xb4b4b4);
        glass(17, 15, 14, 32), glass(33, 15, 14, 32);
        break;
      case Facade::Balconies:
        Wall(6, 8, 52, 52, 0xa8a8a8), glass(10, 12, 21, 44), glass(33, 12, 21, 44);
        Wall(3, 40, 58, 20, 0xffffff), Wall(3, 60, 58, 3, 0x9c9c9c);
        break;
      case Facade::Offices:
        Wall(0, 14, 64, 36, 0x70767c), glass(1, 16, 30, 32), glass(33, 16, 30, 32);
        break;
      case Facade::Shutters:
        Wall(10, 16, 44, 32, 0x5c8a84), Wall(20, 14, 24, 36, 0xffffff),
            Wall(17, 49, 30, 4, 0xb4b4b4);
        glass(23, 17, 18, 14), glass(23, 33, 18, 14);
        break;
      case Facade::Shed:
        for (float x = 0; x < kCell; x += 8) Wall(x, 0, 2, 64, 0xc4c4c4);
        if (gleam < 0.3f) glass(8, 14, 48, 14);
        break;
      default: {
        const Color tone = Rgb(facade == Facade::BlueGlass ? 0x3f7fb8 : 0x3f9296);
        Wall(0, 0, 64, 64, 0x93a8b6), Wall(0, 52, 64, 10, 0x3c5a72);
        glass(1, 2, 30, 48, tone), glass(33, 2, 30, 48, tone);
      }
    }
  }

  void PaintShop(const char* name, uint32_t color) {
    const float width = kCell * kBaysPerShop;
    Wall(0, 0, width, 64, 0xd9d2c4), Wall(6, 2, width - 12, 62, color);
    for (float x = 12; x < width - 20; x += 39) {
      // The openings start at 12 and step by 39, so the fourth lands on 129 exactly and becomes
      // the door. Changing either number loses the door.
      const bool door = x == 129;
      canvas.Rect(x, 24, 36, door ? 40 : 33,
                  night ? Brush::Linear({0, 24}, Rgb(0xcfa56a), {0, 60}, Rgb(0xa87c4a))
                        : Brush::Linear({0, 24}, Rgb(0x2c4254), {0, 60}, Rgb(0x7ba3b8)));
      if (!door) Wall(x + 6, 46, 9, 11, 0xe8a04c), Wall(x + 19, 42, 10, 15, color);
    }
    canvas.Text(name, {width / 2, 13}, {.size = 17, .maxWidth = width - 30});
  }

  void Wall(float x, float y, float w, float h, uint32_t color) {
    canvas.Rect(x, y, w, h, Matt(Rgb(color)));
  }

 private:
  /// At night only what is bright glows, so everything else is painted darker.
  Color Matt(Color color) const { return night ? color.Shaded(0.62f) : color; }

  Canvas& canvas;
  bool night;
  Rng rng{7};
};

void PaintAtlas(Canvas& canvas, bool night) {
  FacadePainter painter(canvas, night);
  // This pale coat also stays visible in the rows below the shops, where Blank takes its colour
  // from.
  painter.Wall(0, 0, canvas.Width(), canvas.Height(), 0xf0f0f0);
  const int shopRow = BandOf(Facade::Shops).row;
  for (int cell = 0; cell < shopRow * kBays; ++cell) {
    canvas.Push(Vec2(cell % kBays, cell / kBays) * kCell);
    painter.PaintBay(static_cast<Facade>(cell / kBays / 4));
    canvas.Pop();
  }
  static constexpr std::pair<const char*, uint32_t> kShops[] = {
      {"CAFE MARINA", 0xb8433a}, {"BOOKS", 0x2f6a58},    {"FRESH MARKET", 0x4c8f36},
      {"BAKERY", 0xc7862f},      {"FLOWERS", 0xb8507f},  {"PIZZERIA", 0x8f2f2f},
      {"SURF & SAIL", 0x2c78b0}, {"ICE CREAM", 0x3aa0a0}};
  // Four shops of four bays fill a row, so these eight take exactly the two rows that BandOf gives
  // to Shops and MoreShops.
  for (int shop = 0; shop < std::ssize(kShops); ++shop) {
    canvas.Push(Vec2(shop % 4 * kBaysPerShop, shopRow + shop / 4) * kCell);
    painter.PaintShop(kShops[shop].first, kShops[shop].second);
    canvas.Pop();
  }
}

}  // namespace

TexturePtr PaintFacades(bool night) {
  TexturePtr atlas =
      Texture::Painted(static_cast<int>(kBays * kCell), static_cast<int>(kRows * kCell),
                       [night](Canvas& canvas) { PaintAtlas(canvas, night); });
  atlas->opaque = true;
  return atlas;
}

MaterialPtr BuildingMaterial() {
  return Resources::Shared<Material>("Map/Buildings", [] {
    MaterialPtr material = Material::Make(Shader::Lit, kWhite,
                                          Resources::Require<Texture>("Misc/MainBuildingAtlasDay"));
    material->glowThreshold = 0.45f;
    return material;
  });
}

// Lays the facade on each side in whole units, stretching them to fit. A 13 m wall is 4.06 bays
// wide and gets 4; a shop front there gets one shop of four bays. A wall narrower than one unit
// still gets one.
void DrawWalls(MeshBuilder& b, Vec3 base, Vec2 size, int storeys, Facade facade, int firstBay) {
  const Band band = BandOf(facade);
  const int unit = facade >= Facade::Shops ? kBaysPerShop : 1;
  for (int side = 0; side < 4; ++side) {
    const Vec2 half = (side % 2 ? Vec2(size.y, size.x) : size) / 2.0f;
    const int bays =
        std::max(1, RoundToInt(half.x * 2 / kBayWidth / static_cast<float>(unit))) * unit;
    b.Push(base, {0, static_cast<float>(side) * 90, 0});
    // A block taller than its band repeats it: six storeys are drawn as four and then two.
    for (int storey = 0; storey < storeys; storey += band.storeys) {
      const int count = std::min(band.storeys, storeys - storey);
      // Sides and bands start at different bays so that they don't look alike. Multiplying by the
      // unit keeps a shop front from starting halfway through a shop's name. The result can run
      // past the last bay, so the texture has to repeat sideways.
      const Vec2 first((firstBay + side * 3 + storey) * unit, band.row);
      b.Uv({first / Vec2(kBays, kRows), (first + Vec2(bays, count)) / Vec2(kBays, kRows)});
      const float low = static_cast<float>(storey) * kStoreyHeight;
      const float high = low + static_cast<float>(count) * kStoreyHeight;
      b.Quad({-half.x, low, -half.y}, {-half.x, high, -half.y}, {half.x, high, -half.y},
             {half.x, low, -half.y});
    }
    b.Pop();
  }
  // Leaves the builder ready for the doors and roofs that follow, which would otherwise show
  // windows.
  Blank(b);
}

MeshBuilder& Blank(MeshBuilder& b) {
  // Both corners are the same point, so a whole shape samples one spot of the atlas and its vertex
  // colour decides the look.
  const Vec2 bare(0.5f, (kRows - 1.0f) / kRows);
  return b.Uv({bare, bare});
}

}  // namespace coachline

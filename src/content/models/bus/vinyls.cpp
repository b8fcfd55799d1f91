/*
 * Paints the bus vinyls with a handful of pattern functions and registers them as numbered
 * textures. RegisterVinyls pairs patterns with palettes, and RegisterFolder turns each pair into a
 * texture recipe whose number is its place in the list. The patterns share one canvas size and
 * take their colours through Ink, so a palette of any length above zero works with them. Those
 * with random shapes use a fixed seed and come out the same each time.
 */
#include "content/models/bus/vinyls.h"

#include <fmt/core.h>

#include "engine/base/random.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"

namespace coachline {
namespace {

constexpr int kWidth = 1024, kHeight = 256;
// The panels below the windows lie between these rows.
constexpr float kTop = 128, kBottom = 232;

using Palette = std::vector<Color>;
using Pattern = void (*)(Canvas&, const Palette&);

// Wraps round the palette: index 5 of four inks gives ink 1. The palette must not be empty and the
// index must not be negative.
Color Ink(const Palette& palette, int index) { return palette[index % palette.size()]; }

void Stripes(Canvas& c, const Palette& inks) {
  for (int i = 0; i < 4; ++i) {
    const float step = static_cast<float>(i) * 17, y = kTop + 22 + step;
    // Starts above the canvas, so the line's end is hidden, then slants down and runs level to the
    // nose. The levels are 150, 167, 184 and 201, with widths falling from 13 to about 6.6.
    c.Line({{130 + step * 1.8f, -10}, {230 + step, y}, {kWidth, y}}, 13 - step / 8, Ink(inks, i));
  }
}

void Chevrons(Canvas& c, const Palette& inks) {
  for (int i = 0; i < 16; ++i) {
    // The pitch stays at 50 while the girth falls from 36 to 6, so the gaps widen from 14 to 44
    // towards the nose.
    const float x = 90 + static_cast<float>(i) * 50, girth = 36 - static_cast<float>(i) * 2,
                y = (kTop + kBottom) / 2;
    c.Polygon({{x, kTop},
               {x + girth, kTop},
               {x + girth + 40, y},
               {x + girth, kBottom},
               {x, kBottom},
               {x + 40, y}},
              Ink(inks, i));
  }
}

void Flames(Canvas& c, const Palette& inks) {
  // No more layers than inks, as a further one would repeat a colour. Later layers are shorter and
  // thinner and lie on top of the earlier ones.
  for (int layer = 0; layer < std::min<int>(3, inks.size()); ++layer) {
    for (int tongue = 0; tongue < 5; ++tongue) {
      // The middle tongue is the longest: in the first layer it reaches 700 pixels back from the
      // nose and the outer two 462.
      const float reach = (700 - static_cast<float>(layer) * 170) *
                          (1 - 0.17f * static_cast<float>(std::abs(tongue - 2)));
      // One closed outline: points 0 to 20 run along the upper edge to the tip, and 21 to 41
      // return along the lower one. Points 20 and 21 meet, since the thickness is 0 at the tip.
      std::vector<Vec2> edge(42);
      for (int i = 0; i <= 20; ++i) {
        const float t = static_cast<float>(i) / 20;
        const Vec2 spine(kWidth - t * reach,
                         kTop + 16 + static_cast<float>(tongue) * 19 +
                             9 * t * std::sin(t * 13 + static_cast<float>(tongue)));
        // Thickness depends on the layer but the spine does not, so inner flames follow the same
        // wave as the outer ones.
        const Vec2 half(0, (17 - static_cast<float>(layer) * 4) * (1 - t));
        edge[i] = spine - half;
        edge[41 - i] = spine + half;
      }
      c.Polygon(edge, Ink(inks, layer));
    }
  }
}

void Waves(Canvas& c, const Palette& inks) {
  for (int i = 0; i < 4; ++i) {
    std::vector<Vec2> line;
    const auto row = static_cast<float>(i);
    // 1024 is a multiple of 8, so the last point falls exactly on the right edge.
    for (float x = 0; x <= kWidth; x += 8)
      line.push_back({x, kTop + 26 + row * 19 + 15 * std::sin(x / 55 + row * 0.5f)});
    c.Line(line, 6 + row * 2.5f, Ink(inks, i));
  }
}

void Chequers(Canvas& c, const Palette& inks) {
  for (int column = 0; column < 56; ++column) {
    for (int row = column % 2; row < 6; row += 2) {
      // Squares are full size up to column 23 and then shrink, to about 1.4 pixels in column 55.
      // They stay centred in their row.
      const float size = 17 * Clamp01(1.7f - static_cast<float>(column) / 34);
      c.Rect(static_cast<float>(column) * 17, kTop + static_cast<float>(row) * 17 + (17 - size) / 2,
             size, size, Ink(inks, column / 4));
    }
  }
}

void Bubbles(Canvas& c, const Palette& inks) {
  Rng rng(5);
  for (int i = 0; i < 150; ++i) {
    // The product of two random values leans towards 0, which crowds the bubbles at the tail.
    // Those nearer the nose are smaller and kept lower.
    const float share = rng.Value() * rng.Value();
    const Vec2 at(share * kWidth, rng.Range(share * kTop * 1.5f, kBottom));
    c.Circle(at, rng.Range(3.f, 20.f) * (1.1f - share), Ink(inks, i));
  }
}

void Blotches(Canvas& c, const Palette& inks) {
  // The first ink is the ground. It also returns as every fourth blotch in a palette of four,
  // cutting into the others.
  c.Fill(inks.front());
  Rng rng(11);
  for (int i = 0; i < 170; ++i) {
    std::vector<Vec2> path{{rng.Value() * kWidth, rng.Value() * kHeight}};
    for (int k = 0; k < 4; ++k) path.push_back(path.back() + rng.InsideUnitCircle() * Vec2(38, 16));
    c.Line(path, rng.Range(9.f, 22.f), Ink(inks, i));
  }
}

void Pixels(Canvas& c, const Palette& inks) {
  for (float y = 0; y < kHeight; y += 8) {
    for (float x = 0; x < kWidth; x += 8) {
      // Noise varies slowly, so neighbouring cells often share an ink and form patches. A value of
      // 0.5 gives ink 3, and 0.65 gives index 4, which wraps to ink 0 in a palette of four.
      c.Rect(x, y, 8, 8, Ink(inks, static_cast<int>(PerlinNoise(x / 52, y / 30) * 7)));
    }
  }
}

void Shards(Canvas& c, const Palette& inks) {
  c.Fill(inks.front());
  Rng rng(3);
  for (int i = 0; i < 260; ++i) {
    const Vec2 at(rng.Value() * kWidth, rng.Value() * kHeight);
    c.Polygon({at, at + rng.InsideUnitCircle() * 90.f, at + rng.InsideUnitCircle() * 70.f},
              Ink(inks, i));
  }
}

Palette Inks(std::initializer_list<uint32_t> colors) {
  Palette palette;
  for (uint32_t hex : colors) palette.push_back(Rgb(hex));
  return palette;
}

// Numbers follow the order of the list, starting from 001 because 000 is the blank. Inserting a
// vinyl anywhere but at the end renumbers those after it.
void RegisterFolder(const char* folder, const std::vector<std::pair<Pattern, Palette>>& vinyls) {
  const auto path = [folder](int number) { return fmt::format("Vinyls/{}/{:03}", folder, number); };
  Resources::Register<Texture>(path(0), [] { return Texture::FromImage(Image(4, 4)); });
  int number = 0;
  for (const auto& vinyl : vinyls) {
    // The pair is captured by value, because the list it comes from is a temporary of the caller.
    Resources::Register<Texture>(path(++number), [vinyl] {
      const TexturePtr texture =
          Texture::Painted(kWidth, kHeight, [vinyl](Canvas& c) { vinyl.first(c, vinyl.second); });
      // Without this, filtering at the nose's edge would mix in colour from the tail's edge.
      texture->repeat = false;
      return texture;
    });
  }
}

}  // namespace

void RegisterVinyls() {
  // With a single ink every index gives white, and Flames paints just one layer.
  const Palette white{kWhite};
  RegisterFolder("Plain", {{Stripes, white},
                           {Chevrons, white},
                           {Flames, white},
                           {Waves, white},
                           {Chequers, white},
                           {Bubbles, white}});
  const Palette rainbow = Inks({0xef3e36, 0xff9f1c, 0xffe14a, 0x3ecf6e, 0x2fa8f0, 0x8a5cf0});
  RegisterFolder("Colorful", {{Stripes, Inks({0xffd23f, 0xff8c2b, 0xe8432e, 0x7a2048})},
                              {Chevrons, rainbow},
                              {Flames, Inks({0xd92b1c, 0xff8a1c, 0xffe14a})},
                              {Waves, Inks({0xffffff, 0x8fe6f2, 0x2fa8f0, 0x1453a8})},
                              {Shards, Inks({0x25124d, 0xff3d9a, 0x22d8e8, 0x7a3df0})},
                              {Bubbles, rainbow}});
  RegisterFolder("Camouflage", {{Blotches, Inks({0x56643a, 0x2e3a24, 0x7d6b45, 0x1d1f1a})},
                                {Blotches, Inks({0xd8c093, 0xb08f5e, 0x86653e, 0xead9b5})},
                                {Pixels, Inks({0x9aa0a6, 0x5a6068, 0xd5d8dc, 0x2d3136})},
                                {Shards, Inks({0xf1f4f7, 0xb4c0cc, 0x6f7d8c, 0xd7dfe6})},
                                {Pixels, Inks({0x1d3b66, 0x3e6fa8, 0x0f1f3a, 0x86a9d0})},
                                {Blotches, Inks({0xf08a2c, 0x26221f, 0xb5541a, 0xf7c88a})}});
}

}  // namespace coachline

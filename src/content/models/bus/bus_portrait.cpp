/*
 * Paints a still picture of a bus on the processor, from the same templates that the game spawns.
 * `PaintPortrait` sends the body and then the wheels through `Easel::Draw`, which walks the
 * objects and hands each triangle to `Fill`. Opaque parts go first and alpha-blended ones last,
 * since glass has to mix with what is already behind it. `Finish` then averages the enlarged
 * buffer down to the picture. `BusPortrait` wraps this in a shared texture whose painting is put
 * off until its pixels are needed.
 */
#include "content/models/bus/bus_portrait.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "vehicle/bus_look.h"
#include "vehicle/bus_wheels.h"
#include "vehicle/part_keeper_simple.h"
#include "vehicle/stock_car_properties.h"

namespace coachline {
namespace {

constexpr int kWidth = 360, kHeight = 208;
// The buffers measure 720 by 416, and each pixel of the picture averages 4 samples.
constexpr int kSamples = 2;  // along each side of a pixel

/// Fills triangles into a depth-tested picture, lit from the front and above.
class Easel {
 public:
  // The eye's distance grows with the bus, so every model fills about the same part of the card. A
  // bus 12 m long and 3.2 m high has a span of max(9.84, 7.04) = 9.84 m, seen from 21.6 m away.
  // The design is kept by reference.
  explicit Easel(const BusDesign& design) : bus(design) {
    const float span = std::max(0.62f * bus.length + 2.4f, 2.2f * bus.shell.height);
    const Vec3 middle(0, 0.46f * bus.shell.height, 0.055f * bus.length);
    eye = middle + Normalized(Vec3(0.66f, 0.09f, 0.75f)) * (2.2f * span);
    toView = Inverse(LookRotation(middle - eye));
  }

  // One pass draws either the alpha-blended materials or all others, cutout and additive ones
  // included. `place` is applied on top of the object's own matrix, which lets a wheel template be
  // drawn at a holder on the bus.
  void Draw(const GameObject& object, const Mat4& place, bool blended) {
    for (const auto& renderer : object.GetAll<MeshRenderer>()) {
      if ((renderer->material->blend == Blend::Alpha) != blended) continue;
      const Mesh& mesh = *renderer->mesh;
      for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
        Fill(mesh, &mesh.Indices()[i], place * object.WorldMatrix(), *renderer->material);
      }
    }
    for (const GameObject* child : object.ChildrenView()) {
      if (child->ActiveSelf()) Draw(*child, place, blended);
    }
  }

  Image Finish() const {
    Image image(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        Vec4 sum(0);
        for (int k = 0; k < kSamples * kSamples; ++k) {
          // Samples hold colour already multiplied by coverage, so the sum is divided by its alpha
          // to get the plain colour back. Two full samples out of four give that colour at alpha
          // 0.5. Pixels with no coverage are skipped, which also avoids dividing by zero.
          sum += pixels[(y * kSamples + k / kSamples) * kColumns + x * kSamples + k % kSamples];
        }
        if (sum.a <= 0) continue;
        image.SetPixel(
            x, y, {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / (kSamples * kSamples)});
      }
    }
    return image;
  }

 private:
  static constexpr int kColumns = kWidth * kSamples, kRows = kHeight * kSamples;

  Color StockColor(const Material& material) const {
    // Glass has to be tested first: the window materials' names start with "carpaint" too and
    // would otherwise come out in body paint.
    if (material.shader == Shader::Glass) return bus.windows.WithAlpha(0.72f);
    if (material.name.starts_with("carpaint")) return bus.paint;
    return material.name == "rim" ? bus.rimColor : kWhite;
  }

  void Fill(const Mesh& mesh, const uint32_t* corners, const Mat4& matrix,
            const Material& material) {
    Vec3 at[3];  // pixels, and 1 over the depth
    Vec2 uv[3];
    float light[3];
    for (int k = 0; k < 3; ++k) {
      const Vertex& v = mesh.Vertices()[corners[k]];
      const Vec3 seen = toView * (Vec3(matrix * Vec4(v.position, 1)) - eye);
      // Scales by 2.02 * 720 / depth. As the eye stands 2.2 spans away, one span covers 2.02 /
      // 2.2, or about 92%, of the width. `y` is negated because rows count downwards.
      const Vec2 flat = Vec2(seen.x, -seen.y) * (2.02f * kColumns / seen.z);
      // Unlike depth itself, 1 over the depth varies linearly across the screen, so the corner
      // weights can interpolate it directly.
      at[k] = Vec3(flat + Vec2(kColumns, kRows) / 2.f, 1 / seen.z);
      uv[k] = v.uv;
      light[k] = 0.68f + 0.42f * Dot(Normalized(Mat3(matrix) * v.normal), {0.66f, 0.62f, 0.42f});
    }
    const auto twiceArea = [](Vec2 a, Vec2 b, Vec2 c) {
      return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    const float area = twiceArea(at[0], at[1], at[2]);
    // Drops triangles that face away, and those seen edge-on, whose area of zero would be a
    // divisor below.
    if (area <= 0) return;
    // The first corner's colour tints the whole triangle; colours are not blended between corners.
    const Color tint = StockColor(material) * UnpackColor(mesh.Vertices()[corners[0]].color);
    const Image* picture = material.texture ? &material.texture->Pixels() : nullptr;
    // Clamping to the buffer leaves an empty loop for triangles wholly outside the picture.
    const glm::ivec2 low = glm::max(Vec2(glm::min(at[0], glm::min(at[1], at[2]))), Vec2(0));
    const glm::ivec2 high =
        glm::min(Vec2(glm::max(at[0], glm::max(at[1], at[2]))), Vec2(kColumns - 1, kRows - 1));
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const Vec2 p = Vec2(x, y) + 0.5f;
        const float a = twiceArea(p, at[1], at[2]) / area, b = twiceArea(at[0], p, at[2]) / area,
                    c = 1 - a - b;
        const float nearness = a * at[0].z + b * at[1].z + c * at[2].z;
        // The buffer starts at 0, meaning infinitely far, and larger is nearer. Equal values pass,
        // so of two surfaces at the same depth the later one wins.
        if (a < 0 || b < 0 || c < 0 || nearness < depths[y * kColumns + x]) continue;
        Color color = tint;
        if (picture) {
          const glm::ivec2 texel =
              (a * uv[0] + b * uv[1] + c * uv[2]) * Vec2(picture->width - 1, picture->height - 1);
          color = color * picture->Pixel(texel.x, texel.y);
        }
        // A streak of sky in the glass, and paint that pales towards the roof.
        const float height = 1 - p.y / kRows;
        const float sheen = material.shader == Shader::Glass
                                ? 0.1f + 0.14f * std::sin(p.x / 60 - height * 7)
                                : 0.06f * height;
        color = Lerp(color.Shaded(a * light[0] + b * light[1] + c * light[2]),
                     Rgb(0xcfe6ff, color.a), sheen);
        Vec4& pixel = pixels[y * kColumns + x];
        pixel = glm::mix(pixel, glm::min(Vec4(color.r, color.g, color.b, 1), 1.f), color.a);
        // Glass, at alpha 0.72, leaves no depth, so what is drawn after it can still show through.
        if (color.a > 0.9f) depths[y * kColumns + x] = nearness;
      }
    }
  }

  const BusDesign& bus;
  Vec3 eye;
  Quat toView;
  std::vector<Vec4> pixels = std::vector<Vec4>(kColumns * kRows, Vec4(0));
  std::vector<float> depths = std::vector<float>(kColumns * kRows, 0);
};

Image PaintPortrait(const BusDesign& bus) {
  const auto model = [](const std::string& path) -> const GameObject& {
    return Resources::RequireTemplate(path).Prototype();
  };
  const GameObject& body = model(BusTemplatePath(bus.figures.carID));
  const float rimSize = TheManager::CurrentRimSize(bus.tire);
  Easel easel(bus);
  easel.Draw(body, Mat4(1), false);
  for (const auto& wheel : body.Get<PartKeeperSimple>()->wheelPositions) {
    easel.Draw(model(TirePath("Standard", bus.tire)), wheel->WorldMatrix(), false);
    // The rim is scaled in y and z alone: x is the axle, so its width stays the same for every rim
    // size.
    easel.Draw(model(RimPath(bus.rim)),
               wheel->WorldMatrix() * Compose(kZero, kNoRotation, {1, rimSize, rimSize}), false);
  }
  easel.Draw(body, Mat4(1), true);
  return easel.Finish();
}

}  // namespace

TexturePtr BusPortrait(const BusDesign& bus) {
  return Resources::Shared<Texture>("CarPictures/" + bus.figures.carID, [&bus] {
    // Painting has to wait, because `FillRecord` asks for this texture while the bus's template is
    // being built, and the painter itself requires that template. `bus` is held by reference until
    // then, so the design must live as long as the texture.
    TexturePtr picture = Texture::Lazy(kWidth, kHeight, [&bus] { return PaintPortrait(bus); });
    picture->repeat = false;
    return picture;
  });
}

}  // namespace coachline

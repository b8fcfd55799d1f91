#include "engine/render/gl/scene_pass.h"

#include <fmt/core.h>

#include <bit>
#include <limits>
#include <map>
#include <tuple>

#include "engine/render/atmosphere.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace coachline {
namespace {

// The #defines of surface.vert and surface.frag, in the order of their bits.
enum Feature : uint32_t {
  kLit = 1 << 0,
  kGlow = 1 << 1,
  kShiny = 1 << 2,
  kOverlay = 1 << 3,
  kGlass = 1 << 4,
  kTextured = 1 << 5,
  kCutout = 1 << 6,
  kBlended = 1 << 7,
  kShadowed = 1 << 8,
  kDepthOnly = 1 << 9,
  kOneLamp = 1 << 10,
  kManyLamps = 1 << 11,
};
constexpr const char* kFeatureNames[] = {"LIT",      "GLOW",       "SHINY",    "OVERLAY",
                                         "GLASS",    "TEXTURED",   "CUTOUT",   "BLENDED",
                                         "SHADOWED", "DEPTH_ONLY", "ONE_LAMP", "MANY_LAMPS"};
constexpr int kMaxLamps = 4;
constexpr GLuint kFirstInstanceAttribute = 4;
constexpr float kWetDarkening = 0.38f;
/// A software rasteriser starts on what it has been handed only when told to. Handing it the
/// nearest third of a picture's triangles, which cover most of its pixels, lets it draw those
/// while the rest is prepared. Each part costs its threads a meeting, which a busy machine makes
/// slow, so a picture is handed over in two parts at most, and a small one whole.
constexpr double kShareHandedOverFirst = 1.0 / 3;
constexpr long kFewestTrianglesToSplit = 3000;
// Beyond this distance, in metres, things cover so few pixels that shading some hidden ones costs
// the rasteriser's threads less than changing program between them costs the main thread.
constexpr float kByProgramFrom = 100;

using Instance = glm::mat3x4;  // The top three rows of a matrix.

uint32_t FeaturesOf(const Material& material) {
  uint32_t features = material.texture ? +kTextured : 0;
  switch (material.shader) {
    case Shader::Unlit:
      break;
    case Shader::Lit:
      features |= kLit;
      break;
    case Shader::SelfLit:
      // Glowing things are few and small: one without a texture reads a white one rather than
      // having a program of its own.
      features |= kLit | kGlow | kTextured;
      break;
    case Shader::Paint:
      features |= kLit | kShiny;
      break;
    case Shader::PaintOverlay:
      features |= kLit | kShiny | (material.overlay ? +kOverlay : 0);
      break;
    case Shader::Glass:
      features |= kLit | kShiny | kGlass | kBlended;
      break;
  }
  if (material.blend == Blend::Cutout && material.texture) features |= kCutout;
  if (material.blend == Blend::Alpha || material.blend == Blend::Additive) features |= kBlended;
  return features;
}

template <class T>
void Stream(GLuint buffer, const std::vector<T>& data) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(data) * sizeof(T), data.data(), GL_STREAM_DRAW);
}

}  // namespace

struct ScenePass::Variant {
  explicit Variant(const std::string& defines) : program("surface.vert", "surface.frag", defines) {}

  Program program;
  GLint material = program.Uniform("material");
  GLint lamps = program.Uniform("lamps");
};

ScenePass::ScenePass(GpuResources& gpu) : gpu(gpu) {
  gpu.UsePlacements(instanceBuffer);
  glBindVertexArray(looseArray);
  glBindBuffer(GL_ARRAY_BUFFER, looseBuffer);
  GpuResources::DescribeVertex();
  if (gpu.PlacesFromCopy()) gpu.PointPlacements();
}

ScenePass::~ScenePass() = default;

const ScenePass::Variant& ScenePass::VariantFor(uint32_t features) {
  std::unique_ptr<Variant>& variant = variants[features];
  if (!variant) {
    std::string defines = gpu.Software() ? "#define SOFTWARE\n" : "";
    for (size_t bit = 0; bit < std::size(kFeatureNames); ++bit) {
      if (features >> bit & 1) defines += fmt::format("#define {}\n", kFeatureNames[bit]);
    }
    variant = std::make_unique<Variant>(defines);
  }
  return *variant;
}

void ScenePass::Add(Call call, const Bounds& bounds, bool receiveShadows) {
  call.features = FeaturesOf(*call.material);
  if (shadowPass) {
    if (call.features & kBlended) return;
    call.features = kDepthOnly | (call.features & kCutout ? kCutout | kTextured : 0);
  } else if (call.features & kLit && !(call.features & kGlass)) {
    // Vehicles and blended things cover few pixels beyond the shadow map, which tells them they
    // are in full sun: reading it costs them less than programs of their own would hold.
    const bool few = call.features & (kShiny | kBlended);
    if (receiveShadows && lighting.shadowed && (few || lighting.shadowed->Touches(bounds))) {
      call.features |= kShadowed;
    }
    for (size_t i = 0; i < lighting.lamps.size() && std::popcount(call.lampMask) < kMaxLamps; ++i) {
      if (lighting.lamps[i].reach.Overlaps(bounds)) call.lampMask |= 1u << i;
    }
    if (call.lampMask) call.features |= std::has_single_bit(call.lampMask) ? kOneLamp : kManyLamps;
  }
  calls.push_back(call);
}

void ScenePass::Prepare(const DrawList& list, const PassLighting& newLighting) {
  static const Mat4 identity(1);
  lighting = newLighting;
  shadowPass = list.view.shadowPass;
  calls.clear();

  // Copies of a mesh all take the distance of the nearest, which sorts them into one call, and the
  // parts of a whole model that of its nearest part, which sorts them by program among themselves.
  std::unordered_map<const void*, float> nearest;
  const auto nearer = [&](const void* key, float distance) {
    float& least = nearest.try_emplace(key, distance).first->second;
    least = std::min(least, distance);
  };
  for (const DrawList::Item& item : list.items) {
    nearer(item.mesh, item.distance);
    if (item.whole) nearer(item.whole, item.distance);
  }
  for (const DrawList::Item& item : list.items) {
    const bool blended = FeaturesOf(*item.material) & kBlended;
    const bool whole = item.whole && !blended;
    const float distance = whole ? nearest[item.whole] : nearest[item.mesh];
    Add({.material = item.material,
         .mesh = item.mesh,
         .matrix = &item.matrix,
         .firstCorner = 3 * static_cast<size_t>(item.firstTriangle),
         .cornerCount = 3 * static_cast<size_t>(item.triangleCount),
         .distance = blended ? -item.distance : distance,
         .lead = whole ? item.distance : distance,
         .whole = whole ? item.whole : nullptr,
         .mirrored = glm::determinant(Mat3(item.matrix)) < 0},
        item.bounds, item.receiveShadows);
  }
  // Within a whole model, the programs go in the order of their nearest parts.
  std::map<std::pair<const WholeModel*, uint32_t>, float> leads;
  for (const Call& call : calls) {
    if (!call.whole) continue;
    const auto [at, made] = leads.try_emplace({call.whole, call.features}, call.lead);
    if (!made) at->second = std::min(at->second, call.lead);
  }
  for (Call& call : calls) {
    if (call.whole) call.lead = leads[{call.whole, call.features}];
  }
  std::vector<Vertex> loose;
  for (const DrawList::Loose& batch : list.loose) {
    Bounds bounds;
    for (const Vertex& vertex : batch.vertices) bounds.Add(vertex.position);
    Add({.material = batch.material,
         .matrix = &identity,
         .firstCorner = loose.size(),
         .cornerCount = batch.vertices.size(),
         .distance = -bounds.DistanceTo(list.view.position),
         .whole = nullptr},
        bounds, false);
    loose.insert(loose.end(), batch.vertices.begin(), batch.vertices.end());
  }

  // Opaque things go front to back, so that hidden pixels are never shaded; blended ones the
  // other way, which their negated distances see to. Far opaque things go one program after
  // another, each program's front to back, after the near ones.
  std::ranges::stable_sort(calls, {}, [](const Call& c) {
    const bool blended = c.features & kBlended;
    const bool far = !blended && c.distance >= kByProgramFrom;
    return std::tuple(blended, c.material->order, far, far ? c.features : 0, c.distance,
                      blended ? 0 : c.lead, blended ? 0 : c.features, !blended && c.mirrored,
                      blended ? nullptr : c.material, blended ? nullptr : c.mesh);
  });
  firstBlended =
      std::ranges::count_if(calls, [](const Call& c) { return !(c.features & kBlended); });

  std::vector<Instance> instances;
  instances.reserve(calls.size());
  for (const Call& call : calls) instances.emplace_back(glm::transpose(*call.matrix));
  Stream(instanceBuffer, instances);
  if (!loose.empty()) Stream(looseBuffer, loose);
}

void ScenePass::Apply(const Call& call) {
  const Material& m = *call.material;
  const Variant& variant = VariantFor(call.features);
  variant.program.Use();
  if (call.features & kTextured) {
    gpu.Bind(kMainUnit, m.texture ? *m.texture : *Texture::White(), GpuResources::Reading::World);
  }
  if (call.features & kOverlay) gpu.Bind(kSecondUnit, *m.overlay, GpuResources::Reading::World);

  const float shade = m.wettable ? 1 - kWetDarkening * lighting.wetness : 1;
  const Vec4 values[] = {
      {ToVec3(m.color) * shade, m.color.a * m.alpha},
      {m.tiling, m.offset},
      {m.depthBias, m.fog && lighting.fog, m.blend != Blend::Additive, 0},
      {m.intensity, m.glowThreshold, 0, 0},
      {m.glossiness, m.reflectionGlossiness, m.metallic, 0},
      ToVec4(m.overlayColor),
  };
  glUniform4fv(variant.material, std::size(values), &values[0].x);

  if (!call.lampMask) return;
  Vec4 lamps[kMaxLamps][3] = {};
  int count = 0;
  for (uint32_t mask = call.lampMask; mask; mask &= mask - 1, ++count) {
    const Lamp& lamp = lighting.lamps[std::countr_zero(mask)];
    lamps[count][0] = lamp.position;
    lamps[count][1] = lamp.direction;
    lamps[count][2] = lamp.color;
  }
  glUniform4fv(variant.lamps, count == 1 ? 3 : 3 * kMaxLamps, &lamps[0][0].x);
}

void ScenePass::Draw(size_t from, size_t to) {
  // Only the opaque things are split: the blended ones are few and drawn last.
  long triangles = 0;
  for (size_t i = from; i < to; ++i) triangles += static_cast<long>(calls[i].cornerCount / 3);
  const bool split =
      gpu.Software() && !shadowPass && to <= firstBlended && triangles >= kFewestTrianglesToSplit;
  const auto share = static_cast<long>(static_cast<double>(triangles) * kShareHandedOverFirst);
  long handOverAt = split ? gpu.stats.triangles + share : std::numeric_limits<long>::max();
  // Depth alone reads nothing of a material but a cut-out's texture, so the shadow map's casters
  // share one look whatever they are made of.
  const auto sameLook = [](const Call& a, const Call& b) {
    if (a.features != b.features || a.lampMask != b.lampMask) return false;
    return a.material == b.material || a.features == kDepthOnly;
  };
  for (size_t i = from, end = from; i < to; i = end) {
    const Call& call = calls[i];
    for (++end; end < to && call.mesh && calls[end].mesh == call.mesh &&
                calls[end].firstCorner == call.firstCorner &&
                calls[end].cornerCount == call.cornerCount &&
                calls[end].mirrored == call.mirrored && sameLook(calls[end], call) &&
                calls[end].material->doubleSided == call.material->doubleSided;) {
      ++end;
    }
    if (i == from || !sameLook(calls[i - 1], call)) Apply(call);
    SetEnabled(GL_CULL_FACE, call.mesh && !call.material->doubleSided);
    glFrontFace(call.mirrored == lighting.flipped ? GL_CW : GL_CCW);

    call.mesh ? gpu.Bind(*call.mesh) : glBindVertexArray(looseArray);
    const bool fromCopy = gpu.PlacesFromCopy();
    if (!fromCopy) {
      glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
      for (GLuint row = 0; row < 3; ++row) {
        const GLuint attribute = kFirstInstanceAttribute + row;
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, 1);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the library takes an offset as a pointer
        const auto* at = reinterpret_cast<void*>(i * sizeof(Instance) + row * sizeof(Vec4));
        glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), at);
      }
    }
    const auto copies = static_cast<GLsizei>(end - i);
    const auto first = static_cast<GLuint>(i);
    if (call.mesh) {
      const auto count = static_cast<GLsizei>(call.cornerCount);
      // NOLINTNEXTLINE(performance-no-int-to-ptr): the library takes an offset as a pointer
      const auto* offset = reinterpret_cast<void*>(call.firstCorner * sizeof(uint32_t));
      fromCopy ? glDrawElementsInstancedBaseInstanceEXT(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                                                        offset, copies, first)
               : glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset, copies);
    } else {
      const auto at = static_cast<GLint>(call.firstCorner);
      const auto count = static_cast<GLsizei>(call.cornerCount);
      fromCopy ? glDrawArraysInstancedBaseInstanceEXT(GL_TRIANGLES, at, count, 1, first)
               : glDrawArraysInstanced(GL_TRIANGLES, at, count, 1);
    }
    gpu.Count(call.cornerCount / 3 * (end - i));
    if (gpu.stats.triangles >= handOverAt) {
      glFlush();
      handOverAt = std::numeric_limits<long>::max();
    }
  }
}

}  // namespace coachline

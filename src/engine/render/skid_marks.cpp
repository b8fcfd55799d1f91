/*
 * Keeps tyre marks in a ring and draws them as strips of quads. AddMark gives out rising ids and
 * stores in each mark the id it continues from, Find turns an id back into a mark, and Collect
 * joins a mark to its predecessor. Nothing is removed when a mark fades: Fade works from the game
 * clock at every draw.
 */
#include "engine/render/skid_marks.h"

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/scene/time.h"

namespace coachline {
namespace {

const Material& Rubber() {
  static const MaterialPtr rubber = [] {
    MaterialPtr material = Material::Make(Shader::Unlit, Rgb(0x0c0c0e, 0.6f), {}, Blend::Alpha);
    material->depthBias = 0.12f;
    material->order = -2;
    return material;
  }();
  return *rubber;
}

}  // namespace

// A mark lives in slot id % capacity until a newer one takes it. With a capacity of 768, laying id
// 800 overwrites slot 32, so ids 33 to 800 can still be found and 32 gives null.
const SkidMarks::Mark* SkidMarks::Find(int id) const {
  return id >= 0 && id < next && id >= next - capacity ? &marks[id % capacity] : nullptr;
}

int SkidMarks::AddMark(Vec3 position, Vec3 normal, float opacity, float width, int previous) {
  Mark mark{position + normal * 0.02f, kZero, Clamp01(opacity), previous, Time::Now()};
  if (const Mark* before = Find(previous)) {
    // A mark without a living predecessor keeps a zero half width, so its track starts from a
    // point.
    mark.halfWidth = Normalized(Cross(normal, mark.position - before->position)) * (width / 2);
  }
  if (next < capacity) marks.emplace_back();
  marks[next % capacity] = mark;
  return next++;
}

float SkidMarks::Fade(const Mark& mark) const {
  if (persistSeconds <= 0) return 1;
  const auto age = static_cast<float>(Time::Now() - mark.laid);
  // With persistSeconds 10 and fadeSeconds 2, a mark aged 11 gives 0.5.
  return Clamp01(1 - (age - persistSeconds) / std::max(fadeSeconds, 1e-3f));
}

float SkidMarks::OpacityOf(int id) const {
  const Mark* mark = Find(id);
  return mark ? mark->opacity * Fade(*mark) : 0;
}

void SkidMarks::Collect(DrawList& list) {
  for (const Mark& to : marks) {
    const Mark* from = Find(to.previous);
    if (!from || Fade(to) <= 0 || !list.view.frustum.Touches(Bounds::Around(to.position, Vec3(3))))
      continue;
    const auto corner = [this](const Mark& mark, float side, float v) {
      return Vertex{mark.position + mark.halfWidth * side,
                    kUp,
                    {0.5f + side / 2, v},
                    PackColor(kWhite.WithAlpha(mark.opacity * Fade(mark)))};
    };
    list.AddQuad(material ? *material : Rubber(),
                 {corner(*from, -1, 1), corner(to, -1, 0), corner(to, 1, 0), corner(*from, 1, 1)});
  }
}

}  // namespace coachline

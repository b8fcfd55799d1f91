#include "engine/render/skid_marks.h"

#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace coachline {
namespace {

constexpr int kMaxMarks = 768;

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

const SkidMarks::Mark* SkidMarks::Find(int id) const {
  return id >= 0 && id < next && id >= next - kMaxMarks ? &marks[id % kMaxMarks] : nullptr;
}

int SkidMarks::AddMark(Vec3 position, Vec3 normal, float opacity, float width, int previous) {
  Mark mark{position + normal * 0.02f, kZero, Clamp01(opacity), previous};
  if (const Mark* before = Find(previous)) {
    mark.halfWidth = Normalized(Cross(normal, mark.position - before->position)) * (width / 2);
  }
  if (next < kMaxMarks) marks.emplace_back();
  marks[next % kMaxMarks] = mark;
  return next++;
}

void SkidMarks::Collect(DrawList& list) {
  for (const Mark& to : marks) {
    const Mark* from = Find(to.previous);
    if (!from || !list.view.frustum.Touches(Bounds::Around(to.position, Vec3(3)))) continue;
    const auto corner = [](const Mark& mark, float side, float v) {
      return Vertex{mark.position + mark.halfWidth * side,
                    kUp,
                    {0.5f + side / 2, v},
                    PackColor(kWhite.WithAlpha(mark.opacity))};
    };
    list.AddQuad(material ? *material : Rubber(),
                 {corner(*from, -1, 1), corner(to, -1, 0), corner(to, 1, 0), corner(*from, 1, 1)});
  }
}

}  // namespace coachline

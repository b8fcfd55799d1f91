#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/render/renderer.h"

namespace coachline {

/// Tyre tracks on the ground, in world space. The oldest give way to new ones.
class SkidMarks : public Renderer {
 public:
  static constexpr int kNewTrack = -1;

  /// Extends the track that ended at mark `previous`, and returns the mark to continue from.
  int AddMark(Vec3 position, Vec3 normal, float opacity, float width, int previous);
  void Clear() { marks.clear(), next = 0; }

  void Collect(DrawList& list) override;

 private:
  struct Mark {
    Vec3 position, halfWidth;
    float opacity;
    int previous;
  };

  const Mark* Find(int id) const;

  std::vector<Mark> marks;
  int next = 0;
};

}  // namespace coachline

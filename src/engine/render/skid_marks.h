#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/render/renderer.h"

namespace coachline {

/// Tyre tracks on the ground, in world space. The oldest give way to new ones; with a
/// `persistSeconds`, each mark also fades away over `fadeSeconds` once it is that old.
class SkidMarks : public Renderer {
 public:
  static constexpr int kNewTrack = -1;

  int capacity = 768;        // marks; set before the first is laid
  float persistSeconds = 0;  // 0 keeps them until newer ones need their room
  float fadeSeconds = 2;

  /// Extends the track that ended at mark `previous`, and returns the mark to continue from.
  int AddMark(Vec3 position, Vec3 normal, float opacity, float width, int previous);
  void Clear() { marks.clear(), next = 0; }
  /// How dark mark `id` is drawn now; 0 once it has faded or given way.
  float OpacityOf(int id) const;

  void Collect(DrawList& list) override;

 private:
  struct Mark {
    Vec3 position, halfWidth;
    float opacity;
    int previous;
    double laid;  // game seconds
  };

  const Mark* Find(int id) const;
  float Fade(const Mark& mark) const;

  std::vector<Mark> marks;
  int next = 0;
};

}  // namespace coachline

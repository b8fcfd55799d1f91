#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/template.h"

namespace coachline {

/// Lays a trail: its navigation agent heads for `target`, and every 10 m on the way it leaves a
/// copy of `ttt` under `parent`.
class diamond : public Component {
 public:
  Template ttt;
  Ref<GameObject> parent, target;

  void Start() override;
  void Update() override;

 private:
  Vec3 startPos = kZero;  // where the last copy was left
  std::optional<Vec3> headingFor;
};

}  // namespace coachline

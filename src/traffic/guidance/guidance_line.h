#pragma once

#include <vector>

#include "engine/navigation/polyline.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"

namespace coachline {

/// A guidance line as the player sees it, on the road and on the map. It is enabled while there is
/// one.
class GuidanceLine : public Component {
 public:
  RefList<LineRenderer> ribbons;

  /// Shows a line through road points, curving where they lie far apart, as across a junction.
  void ShowRoadPoints(const RefList<GameObject>& points);
  void Show(Polyline shape);
  void Clear() { Show({}); }
  const Polyline& Line() const { return line; }

 private:
  Polyline line;
};

}  // namespace coachline

#pragma once

#include <string>

#include "engine/base/curve.h"
#include "engine/scene/component.h"

namespace coachline {

/// The destination sign of a bus: it scrolls the `Text3D` on its object.
class BusTextAnim : public Component {
 public:
  /// The sign that woke last.
  static inline Ref<BusTextAnim> _instance;
  /// Writes on the sign of the player's bus, if there is one.
  static void Show(const std::string& a, const std::string& b);
  /// Puts back on that sign what it reads before a route is chosen.
  static void ShowIdle();

  void Awake() override;
  void Start() override { setText(targetA, targetB); }
  void Update() override;
  void setText(const std::string& a, const std::string& b);

  /// From -1 to 1 and back, resting at each end.
  Curve animCurve{{0, -1}, {0.3f, -1}, {1.3f, 1}, {1.6f, 1}, {2.6f, -1}};
  /// Shown until a route is chosen.
  std::string targetA = "COACHLINE", targetB = "WELCOME";

 private:
  static Ref<BusTextAnim> Sign();

  float time = 0;
};

}  // namespace coachline

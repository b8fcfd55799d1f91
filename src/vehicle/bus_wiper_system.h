#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace coachline {

/// One wiper, and a marker beside it in the tree that shows its swept pose.
struct Wiper {
  Ref<GameObject> arm, sweptPoint;
  Ref<GameObject> water;  ///< Optional spray, shown while it rains.
  Vec3 restAngles{0};     ///< Noted when the bus wakes.
};

/// Sweeps a bus's wipers to and fro, and shows the rain on its windscreen.
class BusWiperSystem : public Component {
 public:
  static inline Ref<BusWiperSystem> Instance;

  std::vector<Wiper> wipers;
  Ref<GameObject> rainPlane;
  /// The wipers finish their sweep and then rest.
  bool stopped = false;

  void StartWiper();
  /// Sends them back to rest, from where they start again unless `stopped` is set.
  void StopWiper();
  void RainStarted() const { ShowRain(true); }
  void RainStopped() const { ShowRain(false); }

  void Awake() override;

 private:
  void StartedWiper(const GameObject& arm);
  void StoppedWiper(const GameObject& arm);
  void ShowRain(bool raining) const;
};

}  // namespace coachline

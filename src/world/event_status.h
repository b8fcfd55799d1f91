#pragma once

#include <array>

#include "engine/scene/component.h"

namespace coachline {

/// Counts the challenges that exist and those that the player has completed.
class EventStatus : public Component {
 public:
  struct Tally {
    /// In 0..1; 0 where there is nothing to complete.
    float Fraction() const;
    int count = 0, completed = 0;
  };
  static constexpr std::array kKinds = {"DriftExtreme", "Parkour", "SpeedCamera",
                                        "TimeTrial",    "JumpX",   "StreetShow"};
  static inline Ref<EventStatus> Instance;

  void Awake() override;
  void Start() override { GetEventsStatus(); }
  void GetEventsStatus();

  /// In the order of `kKinds`.
  std::array<Tally, kKinds.size()> kinds;
  Tally total;
  float totalEventCompletedPercentage = 0;  // a fraction, despite its name
};

}  // namespace coachline

#pragma once

#include <string>

#include "drive/menu_controller.h"

namespace coachline {

/// Measures jumps and drifts frame by frame and warns of driving the wrong way. What they are
/// worth is `FreeRoamScore`'s business.
class StuntMeter : public DriveTopic {
 public:
  static constexpr float kFarAway = 1000000;

  float scoreToShow = 0;  // the running jump's length or drift's score
  std::string scoreType;  // "jump" or "drift"
  Vec3 jumpedPoint{0};
  bool jumpActivated = false;
  bool driftActivated = false;
  float driftMultiplier = 1;
  bool driftEventMode = false;

  Ref<GameObject> wrongWayParent;
  bool activateWrongWay = false;
  bool wrongWay = false;
  bool wrongWayStarted = false;
  float closestDistance = kFarAway;

  void Update() override;
  /// The bus was put down at `at`: the move is neither part of a jump nor of a drift.
  void BusPlaced(Vec3 at);

 private:
  void WarnOnline() const;
  void MeasureJump();
  void MeasureDrift();
  void WarnInDriftEvent();

  Vec3 prevDriftPoint{0};
  Vec3 wrongWayStartedPosition{0};
};

}  // namespace coachline

#pragma once

#include <array>

#include "drive/menu_controller.h"
#include "engine/scene/template.h"

namespace coachline {

/// What is docked from a fare: up to a fifth, in whole hundreds, and nothing from comfort 100 up.
int FarePenalty(int price, float comfort);

/// How the passengers feel, its bar on the HUD, and what it does to the fare.
class PassengerComfort : public DriveTopic {
 public:
  static constexpr float kFull = 125;
  /// Where the bar rests out of sight, in interface units from its place.
  static constexpr float kHiddenOffset = -218;

  void UpdatePassengerStatus(float value, bool isPositive);
  /// Shows one burst, unless one is alive.
  void SpawnPassengerParticle(int materialID);
  /// Slides the bar in or out, during a route.
  void PassengerButton();
  void HideBar();
  void Reset();
  /// Pays the fare of the selected route, less the penalty, and prepares the result panel.
  void SettleFare();

  float passengerStatusValue = kFull;
  int price = 0;
  int penaltyPrice = 0;

  /// Slides inside a clipping panel.
  Ref<GameObject> passengerBarPanel;
  Ref<Sprite> passengerBar;
  /// Unhappy, neutral, happy.
  std::array<Ref<GameObject>, 3> passengerSprite;
  /// The bursts: 0 and 1 for a rise, 3 and up for a drop.
  std::vector<Template> passengerParticles;
  Ref<GameObject> uiRootObj;

  Ref<Widget> customerHappenessTxt, happenessBG;
  Ref<GameObject> happenessSmile, happenessAngry;
  Ref<Label> _fromTxt, _targetTxt;

 private:
  void Show() const;
  void SlideBar(bool shown);

  Ref<GameObject> spawnedPassengerParticle;
  bool passengerBarActive = false;
};

}  // namespace coachline

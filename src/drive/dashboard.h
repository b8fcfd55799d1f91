#pragma once

#include "drive/menu_controller.h"

namespace coachline {

/// The HUD's gauges: speed, gear, revolutions, fuel and nitro.
class Dashboard : public DriveTopic {
 public:
  /// The speed label flatters the true speed by this factor.
  static constexpr double kShownSpeedFactor = 1.3;

  Ref<Label> speedLabel, gearLabel;
  Ref<Sprite> speedSlider;  // engine speed, despite its name
  Ref<Sprite> gasolineBar;
  Ref<GameObject> rpmArrowGui;
  Ref<Sprite> nosTankRate, nosTankRateTwo, nosTankRateThree;
  Ref<Widget> gearTriangle;
  Color gearTriangleColor, gearTriangleShiftingColor;

  /// Shows as many nitro bars as the tank needs; each sits in a track of its own.
  void ShowNitroTanks();

  void OnStartCall() override;
  void Update() override;
};

}  // namespace coachline

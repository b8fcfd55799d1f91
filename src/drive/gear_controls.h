/*
 * Declares one class that serves both gearboxes: public calls change gear or gearbox, and the
 * private helpers keep what is shown in line with that choice.
 */
#pragma once

#include "drive/menu_controller.h"

namespace coachline {

/// The automatic gearbox's lever, the manual one's buttons, and the drag race's shift bar.
class GearControls : public DriveTopic {
 public:
  // The values are the gear numbers that GearButton hands to ChangingGear, so they must not be
  // renumbered.
  enum class GearDir { D = 0, R = -1 };
  GearDir _gearType = GearDir::D;

  Ref<GameObject> changeGearPanel, gearDbutton, gearRbutton;
  Ref<GameObject> manualGearShiftingParent, gearUpButton;

  // The drag race
  Ref<GameObject> DragNosParent, ShiftingParent;
  Ref<Sprite> ShiftingBar, ShiftingBarOverlay, ShiftingSprite;
  Ref<Label> GearLabelForDrag, ShiftingText;
  Color _ColorEarly, _ColorGood, _ColorPerfect, _ColorLate;

  void GearButton();
  void setGearToD();
  void GearUp();
  void GearDown();
  void EnableManualShifting() { UseGearbox(false); }
  void EnableAutomaticShifting() { UseGearbox(true); }
  void ShiftingTextHide();

  void OnAwakeCall() override;
  void OnStartCall() override;
  void Update() override;

 private:
  struct Rating {
    const char* text;
    Color color;
  };
  // Judges the shift by the bar's current fill, not by the engine.
  Rating RateShift() const;
  void UseGearbox(bool automatic);
  void ShowDirection(GearDir direction);
  void GearUpInherit();
};

}  // namespace coachline

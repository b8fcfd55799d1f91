#pragma once

#include "garage/main_garage_manager.h"
#include "garage/picture_list.h"

namespace coachline {

/// Rims, tire size and stance.
class WheelShop : public GarageTopic {
 public:
  static constexpr int kSizeLevels = 7;

  PictureList rimsScrollView;
  Ref<GameObject> rimSizeSetterParent, tuningStanceParent;
  Ref<Slider> rimSizeBar, camberSlider, heightSlider;
  Ref<Label> camberPercent, heightPercent;

  /// Level 0 is the smallest rim, "070". Anything unknown is the middle size.
  static std::string getTireSizeID(int rimSizeLevel);
  static int getRimSizeLevel(const std::string& tireSizeID);

  void OpenRims();
  void RimSelectButton(int index);
  void RimUpButton() { RimSelectButton(currentArrayNumber - 1); }
  void RimDownButton() { RimSelectButton(currentArrayNumber + 1); }
  void LargerRimButton() { SetSizeLevel(currentRimSizeLevel + 1); }
  void SmallerRimButton() { SetSizeLevel(currentRimSizeLevel - 1); }
  /// Returns to the stock size.
  void UpdateTireSizeButton();
  void RimBarOnChange();

  void OpenTuningStance();
  /// The two sliders' handler.
  void ApplyStance();
  /// Puts the saved wheels and stance back on the bus.
  void RestoreSaved();

 private:
  void SetSizeLevel(int level);
  void UpdateShowingRim();
  float Camber() const;
  float Height() const;

  std::string selectedRimID;
  int currentArrayNumber = 0;
  int currentRimSizeLevel = 0;
};

}  // namespace coachline

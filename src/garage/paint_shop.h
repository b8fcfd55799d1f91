#pragma once

#include "engine/base/color.h"
#include "garage/main_garage_manager.h"

namespace coachline {

class TuningColorSetter;

/// Paint, metal plate, window tint and LEDs.
class PaintShop : public GarageTopic {
 public:
  enum Part { kFullBody, kPrimary, kHood, kRoof, kSpoiler, kRims, kCalipers };

  /// A metal plate on sale.
  struct Plate {
    Color metallicColor;
    float metallic = 1;
    int priceMultiplier = 1;
  };

  Ref<TuningColorSetter> tcs;
  Ref<GameObject> colorPanel, softnessParent, tintParent;
  /// Says that the finish on show is the one that the bus wears, until another is tried.
  Ref<GameObject> paintedSprite;
  Ref<Slider> softnessSlider, tintSlider;
  Ref<Label> softnessPercent, tintPercent;

  void OpenPaint();
  void OpenMetal();
  void OpenPartPaint(Part part);
  void OpenPartMetal(Part part);
  void OpenWindowTint();
  void OpenLeds();

  void PaintSelectColorButton(Color swatch);
  void SelectPlate(const Plate& plate);
  /// The two sliders' handlers.
  void UpdateSoftness();
  void UpdateTransparencyValue();

 private:
  void ShowPicker(Color start);
  void LoadSoftness(Part part);
  void SaveFinish(Part part);

  int currentMetalPrice = 0;
};

/// What a slider's label reads: "% 40".
std::string PercentText(const Slider& slider);

}  // namespace coachline

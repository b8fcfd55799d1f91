/*
 * Turns the picked or plain colour into the look of the shared materials and keeps the picker's
 * thumbs in step with it. A drag becomes a share of the widget's size, changes the hue or the
 * saturation and brightness, and goes on to ApplyColor, where the painting type decides which
 * materials change. Nothing is stored here; callers save what Finish returns.
 */
#include "garage/paint_applier.h"

#include "core/the_manager.h"
#include "engine/render/material.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"

namespace coachline {
namespace {

/// Where the finger is on a widget: 0..1 from its bottom left corner.
Vec2 ShareUnderFinger(const Touchable& area) {
  // ToLocal measures from the widget's centre, hence the added half: on a strip 200 wide, x = -50
  // gives 0.25. The clamp holds a finger that slides off the edge at 0 or 1.
  return glm::clamp(area.ToLocal(area.touchPoint) / area.size + 0.5f, 0.0f, 1.0f);
}

void TintOverlay(Color color) {
  using namespace TheManager;
  for (const MaterialPtr& paint : {carMainMaterial, primaryMat, hoodMat, roofMat})
    paint->overlayColor = color;
}

}  // namespace

HSBColor HSBColor::From(Color color) {
  const Hsv hsv = ToHsv(color);
  return {hsv.h, hsv.s, hsv.v, color.a};
}

Color TuningColorSetter::Finish() const {
  const bool plate =
      paintingType == PaintingType::metallicFull || paintingType == PaintingType::metallicSingle;
  return plate ? colorToSet : color.ToColor();
}

void TuningColorSetter::ApplyColor() {
  using namespace TheManager;
  using enum PaintingType;
  const auto coat = [this](const MaterialPtr& paint) {
    paint->color = Finish();
    paint->glossiness = softnessMultiplier * softness;
    paint->reflectionGlossiness = softness;
    paint->metallic = metallic;
  };
  // Finish takes its alpha from the picked colour, so this must run before the vinyl and window
  // branches below.
  if (paintingType == windows || paintingType == vinyl) color.a = transparency;
  if (paintingType == fullBody || paintingType == metallicFull) {
    for (const MaterialPtr& paint : {carMainMaterial, primaryMat, hoodMat, roofMat, spoilerMat})
      coat(paint);
  }
  if (paintingType == singlePart || paintingType == metallicSingle) coat(materialToSet);
  // Plain paint clears the tint on all four overlay materials, even when a single part is painted;
  // metal plates leave it as it is.
  if (paintingType == fullBody || paintingType == singlePart) TintOverlay(kClear);
  if (paintingType == vinyl) TintOverlay(Finish());
  if (paintingType == windows) windowMat->color = sideBackWindowMat->color = Finish();
  if (paintingType == carLed) materialToSet->color = Finish();
  ShowInPicker();
}

void TuningColorSetter::SetThumpPositions() {
  color = HSBColor::From(colorToSet);
  ShowInPicker();
}

void TuningColorSetter::SetHue(float hue) {
  color.h = hue;
  ApplyColor();
}

void TuningColorSetter::SetSaturationBrightness(Vec2 sb) {
  color.s = sb.x;
  color.b = sb.y;
  ApplyColor();
}

void TuningColorSetter::DragHue() { SetHue(ShareUnderFinger(*hueStrip).x); }

void TuningColorSetter::DragSquare() { SetSaturationBrightness(ShareUnderFinger(*square)); }

void TuningColorSetter::ShowInPicker() const {
  // The inverse of ShareUnderFinger: hue 0.25 on a strip 200 wide puts the thumb at x = -50.
  hueThumb->SetLocalPosition({(color.h - 0.5f) * hueStrip->size.x, 0, 0});
  squareThumb->SetLocalPosition(Vec3((Vec2(color.s, color.b) - 0.5f) * square->size, 0));
  squareBackground->color = FromHsv({color.h, 1, 1});
  indicator->color = color.ToColor().WithAlpha(1);
}

}  // namespace coachline

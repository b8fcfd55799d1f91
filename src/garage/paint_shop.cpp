/*
 * Runs the paint, metal, window tint and LED pages over one shared TuningColorSetter. Opening a
 * page sets the setter's painting type and starting values, then hands the workshop an offer with
 * a price and a callback. Swatches, plates and sliders change the setter and call ApplyColor,
 * which alters the materials only as a preview. The callback is what writes the finish to the save
 * keys of the current bus. The painting type has to be right before ApplyColor runs, since it
 * picks the materials.
 */
#include "garage/paint_shop.h"

#include "core/progression.h"
#include "core/save_keys.h"
#include "core/the_manager.h"
#include "engine/render/material.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "garage/bus_stand.h"
#include "garage/garage_view.h"
#include "garage/paint_applier.h"
#include "garage/workshop.h"

namespace coachline {
namespace {

using enum CustomizationMenu;

// The softness slider covers 0.75 to 1 only: a slider at 0.4 means a softness of 0.85.
constexpr float kLeastSoftness = 0.75f;
// The tint slider runs ahead of the alpha: a saved alpha of 0.5 shows as 0.55, and a slider at 1
// gives an alpha of about 0.91, so the slider cannot make the glass fully opaque.
constexpr float kTintSliderPerAlpha = 1.1f;
constexpr int kTintPrice = 2000;
constexpr int kLedPrice = 2000;
constexpr float kInstallVolume = 0.7f;
constexpr float kRowDropSeconds = 0.5f;

/// By `PaintShop::Part`.
const struct {
  // Rows are indexed by Part and must keep its order. SaveFinish also relies on the first five,
  // body to spoiler, being next to each other.
  const char* name;
  // A reference to the manager's own pointer, so the row follows along if another material is
  // assigned there.
  MaterialPtr& material;
  keys::KeyFamily<ColorKey> color;
  keys::KeyFamily<FloatKey> softness, metallic;
  int paintPrice, metalPrice;
  float viewYaw;  ///< From which the camera shows its metal.
} kParts[] = {
    {"FULL BODY", TheManager::carMainMaterial, keys::BodyColor, keys::BodySoftness,
     keys::BodyMetallic, 4000, 100, -140},
    {"PRIMARY", TheManager::primaryMat, keys::PrimaryColor, keys::PrimarySoftness,
     keys::PrimaryMetallic, 3000, 0, 0},
    {"HOOD", TheManager::hoodMat, keys::HoodColor, keys::HoodSoftness, keys::HoodMetallic, 2000, 20,
     -155},
    {"ROOF", TheManager::roofMat, keys::RoofColor, keys::RoofSoftness, keys::RoofMetallic, 2000, 70,
     -140},
    {"SPOILER", TheManager::spoilerMat, keys::SpoilerColor, keys::SpoilerSoftness,
     keys::SpoilerMetallic, 100, 7, -20},
    {"RIMS", TheManager::rimMat, keys::RimColor, keys::RimSoftness, keys::RimMetallic, 1000, 40,
     -120},
    {"CALIPER", TheManager::caliperMat, keys::CaliperColor, keys::CaliperSoftness,
     keys::CaliperMetallic, 50, 5, -100},
};

}  // namespace

std::string PercentText(const Slider& slider) {
  return "% " + std::to_string(RoundToInt(slider.Value() * 100));
}

void PaintShop::OpenPaint() { Topic<Workshop>().OpenSubmenu(Main, PaintMain); }

void PaintShop::OpenMetal() { Topic<Workshop>().OpenSubmenu(Main, MetalMain); }

void PaintShop::OpenPartPaint(Part part) {
  if (!Topic<Workshop>().OpenSubmenu(PaintMain, Paint)) return;
  // The spoiler is painted from behind, with the list of parts lowered below it.
  if (part == kSpoiler) Topic<Workshop>().LowerRow(PaintMain, kRowDropSeconds);
  tcs->paintingType = part == kFullBody ? PaintingType::fullBody : PaintingType::singlePart;
  // SaveFinish stores this too, so buying paint replaces a part's metal finish with a plain one.
  tcs->metallic = 0;
  // Besides the slider, this sets materialToSet, which a single-part coat writes to; it has to
  // happen before anything is applied.
  LoadSoftness(part);
  ShowPicker(kParts[part].material->color);
  Show(softnessParent);
  if (part == kSpoiler) Topic<GarageView>().TweenCamera(kParts[part].viewYaw);
  if (part == kRims) Topic<GarageView>().RimPaintCamera();
  Topic<Workshop>().Offer(kParts[part].name + std::string(" PAINT"), "PAINT",
                          TheManager::paintPrice(kParts[part].paintPrice),
                          [this, part] { SaveFinish(part); });
}

void PaintShop::OpenPartMetal(Part part) {
  if (!Topic<Workshop>().OpenSubmenu(MetalMain, Metal)) return;
  // The list of parts drops as it makes way for the plates, but for the whole body.
  if (part != kFullBody) Topic<Workshop>().LowerRow(MetalMain, kRowDropSeconds);
  Topic<GarageView>().TweenCamera(kParts[part].viewYaw);
  tcs->paintingType = part == kFullBody ? PaintingType::metallicFull : PaintingType::metallicSingle;
  tcs->metallic = kParts[part].metallic(Manager().currentCarID).Get();
  LoadSoftness(part);
  // Kept for SelectPlate, which learns the plate but not the part.
  currentMetalPrice = kParts[part].metalPrice;
  Topic<Workshop>().Offer(kParts[part].name + std::string(" METAL"), "PLATE", 0,
                          [this, part] { SaveFinish(part); });
  // There is nothing to buy, and no price, until a plate is chosen.
  Topic<Workshop>().ShowInstall(false);
  Show(paintedSprite);
}

void PaintShop::SelectPlate(const Plate& plate) {
  tcs->colorToSet = plate.metallicColor;
  tcs->metallic = plate.metallic;
  tcs->ApplyColor();
  Show(softnessParent);
  Hide(paintedSprite);
  // Part and plate both count: a hood (20) with a plate multiplier of 3 passes 60 to paintPrice.
  Topic<Workshop>().SetPrice(TheManager::paintPrice(currentMetalPrice * plate.priceMultiplier));
  Topic<Workshop>().ShowInstall(true);
}

void PaintShop::OpenWindowTint() {
  if (!Topic<Workshop>().OpenSubmenu(Main, WindowTint)) return;
  const ColorKey key = keys::WindowColor(Manager().currentCarID);
  tcs->paintingType = PaintingType::windows;
  // ApplyColor overwrites the picked alpha with this value, so without the saved one the first
  // drag would bring in an alpha left from earlier use.
  tcs->transparency = key.Get().a;
  tintSlider->ShowValue(tcs->transparency * kTintSliderPerAlpha);
  tintPercent->text = PercentText(*tintSlider);
  ShowPicker(key.Get());
  Show(tintParent);
  // The key is captured by value, so the tint goes to the bus that was current when the page
  // opened.
  Topic<Workshop>().Offer("WINDOW TINT", "APPLY", TheManager::paintPrice(kTintPrice), [this, key] {
    key.Set(tcs->Finish());
    Topic<Workshop>().PlayPaintSound();
  });
}

void PaintShop::OpenLeds() {
  if (!Topic<Workshop>().OpenSubmenu(Main, Leds)) return;
  tcs->paintingType = PaintingType::carLed;
  // The LED branch of ApplyColor writes through materialToSet, so it must point at the LED
  // material before a colour is picked.
  tcs->materialToSet = TheManager::carLedMat;
  ShowPicker(TheManager::carLedMat->color);
  Topic<BusStand>().ShowLeds(true);
  Topic<Workshop>().Offer("LEDS", "INSTALL", TheManager::paintPrice(kLedPrice), [this] {
    keys::CarLedColor(Manager().currentCarID).Set(tcs->Finish());
    keys::CarLedEnabled(Manager().currentCarID).Set(1);
    Topic<Workshop>().PlayInstallSound(kInstallVolume);
  });
}

// Moves the picker without touching the materials, so opening a page leaves the bus looking as it
// did.
void PaintShop::ShowPicker(Color start) {
  tcs->colorToSet = start;
  tcs->SetThumpPositions();
  Show(colorPanel);
}

void PaintShop::LoadSoftness(Part part) {
  tcs->materialToSet = kParts[part].material;
  tcs->softness = kParts[part].softness(Manager().currentCarID).Get();
  // Undoes the mapping in UpdateSoftness: 0.85 puts the slider at 0.4, and the label reads "% 40".
  softnessSlider->ShowValue(InverseLerp(kLeastSoftness, 1, tcs->softness));
  softnessPercent->text = PercentText(*softnessSlider);
}

void PaintShop::SaveFinish(Part part) {
  const std::string& id = Manager().currentCarID;
  // The full body writes rows 0 to 4, the same five materials that ApplyColor coats for it; rims
  // and calipers keep their own finish. For another part the loop runs once.
  for (int each = part; each <= (part == kFullBody ? kSpoiler : part); ++each) {
    kParts[each].color(id).Set(tcs->Finish());
    kParts[each].softness(id).Set(tcs->softness);
    kParts[each].metallic(id).Set(tcs->metallic);
  }
  Topic<Workshop>().PlayPaintSound();
}

void PaintShop::PaintSelectColorButton(Color swatch) {
  // Must come before ApplyColor, which paints with the picked colour and not with the swatch
  // itself.
  ShowPicker(swatch);
  tcs->ApplyColor();
  Hide(paintedSprite);
}

void PaintShop::UpdateSoftness() {
  Hide(paintedSprite);
  tcs->softness = Lerp(kLeastSoftness, 1.0f, softnessSlider->Value());
  softnessPercent->text = PercentText(*softnessSlider);
  tcs->ApplyColor();
}

void PaintShop::UpdateTransparencyValue() {
  tcs->transparency = tintSlider->Value() / kTintSliderPerAlpha;
  tintPercent->text = PercentText(*tintSlider);
  tcs->ApplyColor();
}

}  // namespace coachline

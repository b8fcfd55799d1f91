/*
 * Turns a bus's saved look into part ids and painted materials. `GetMaterials` fills the hub's
 * material pointers, `GetCurrentCarValues` settles the ids, and `SetPartColors` then writes
 * colour, finish and vinyl into the materials, so the first two must have run before it. The
 * materials are shared, so painting one changes whatever is drawn with it, and the bus needn't
 * exist yet.
 */
#include "vehicle/bus_look.h"

#include <fmt/core.h>

#include "core/save_keys.h"
#include "core/the_manager.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "vehicle/stock_car_properties.h"

namespace coachline {

std::string RimPath(const std::string& rimID) { return "Wheels/Rims/" + rimID; }

// Type and size name one template between them, so a size can't be checked without a type.
std::string TirePath(const std::string& tireType, const std::string& tireSizeID) {
  return "Wheels/Tires/" + tireType + "/" + tireSizeID + "_Tire";
}

namespace TheManager {
namespace {

constexpr char kStockBus[] = "010";
constexpr char kStockTireType[] = "Standard";

/// A painted part of the bus, and the keys of its finish.
struct PaintedPart {
  // A reference to the hub's pointer and not a copy, so that `GetMaterials` can fill it through
  // this table and painting reaches the material loaded last.
  MaterialPtr& material;
  const char* resource;
  keys::KeyFamily<ColorKey> color;
  keys::KeyFamily<FloatKey> softness, metallic;
};

const PaintedPart kPaintedParts[] = {
    {carMainMaterial, "carpaint_main", keys::BodyColor, keys::BodySoftness, keys::BodyMetallic},
    {primaryMat, "carpaint_primary", keys::PrimaryColor, keys::PrimarySoftness,
     keys::PrimaryMetallic},
    {hoodMat, "carpaint_secondary", keys::HoodColor, keys::HoodSoftness, keys::HoodMetallic},
    {roofMat, "carpaint_roof", keys::RoofColor, keys::RoofSoftness, keys::RoofMetallic},
    {spoilerMat, "carpaint_spoiler", keys::SpoilerColor, keys::SpoilerSoftness,
     keys::SpoilerMetallic},
    {caliperMat, "caliper", keys::CaliperColor, keys::CaliperSoftness, keys::CaliperMetallic}};

MaterialPtr CarMaterial(const std::string& name) {
  return Resources::Require<Material>("CarMaterials/" + name);
}

// `softnessMultiplier` scales the glossiness but not the reflection's glossiness, which the
// caliper material isn't given at all.
void Paint(const MaterialPtr& material, Color color, float softness, float metallic) {
  material->color = color;
  material->glossiness = softness * softnessMultiplier;
  if (material != caliperMat) material->reflectionGlossiness = softness;
  material->metallic = metallic;
}

void PaintVinyl(const std::string& type, const std::string& id, Color color) {
  const TexturePtr vinyl = Resources::Load<Texture>(fmt::format("Vinyls/{}/{}", type, id));
  // The vinyl lies over these four only; the spoiler and the calipers keep their plain paint.
  for (const auto& material : {carMainMaterial, primaryMat, hoodMat, roofMat}) {
    material->overlay = vinyl;
    material->overlayColor = color;
  }
}

void PaintRims(Color color, float softness, float metallic) {
  rimMat->color = color;
  rimMat->glossiness = softness;
  rimMat->metallic = metallic;
}

/// Nothing saved is no fault: the bus has simply never been changed.
void FallBack(const char* what, std::string& id, const std::string& stock) {
  if (!id.empty()) LogWarning("The saved {} \"{}\" does not exist; using \"{}\"", what, id, stock);
  id = stock;
}

// Reads the key itself, so it works before `currentCarID` is set. An id without a template gives
// way to the stock bus, and the key is rewritten only if it held something; a player who has saved
// no bus still has none saved afterwards.
std::string SavedBus() {
  std::string id = keys::CurrentCarID.Get();
  if (Resources::LoadTemplate(BusTemplatePath(id))) return id;
  const bool saved = !id.empty();
  FallBack("bus", id, kStockBus);
  if (saved) keys::CurrentCarID.Set(id);  // The garage reads the key for itself.
  return id;
}

}  // namespace

void GetMaterials() {
  for (const PaintedPart& part : kPaintedParts) part.material = CarMaterial(part.resource);
  windowMat = CarMaterial("carpaint_windows");
  sideBackWindowMat = CarMaterial("carpaint_windows_sideback");
  rimMat = CarMaterial("rim");
  carLedMat = CarMaterial("carled");
  // This material differs by model. The saved bus is asked for because `currentCarID` may still
  // name an earlier one at this point.
  brakeLightMat = Resources::Require<Material>("BrakeLightMaterials/" + SavedBus());
}

void GetCurrentCarValues(bool getRealCarValues) {
  // With false, `currentCarID` stays as the caller left it, and the parts are read for that bus.
  if (getRealCarValues) currentCarID = SavedBus();
  const StockCarProperties& stock = StockCarProperties::Of(currentCarID);
  currentCarLevel = 1;
  currentRimID = keys::RimID(currentCarID).Get();
  currentTireSizeID = keys::TireSizeID(currentCarID).Get();
  currentTireType = keys::TireType(currentCarID).Get(kStockTireType);
  currentVinylID = keys::VinylName(currentCarID).Get();
  currentVinylType = keys::VinylType(currentCarID).Get();

  if (!Resources::LoadTemplate(RimPath(currentRimID))) {
    FallBack("rim", currentRimID, stock.stockRimID);
  }
  // The type is tried with the stock size, so that a bad saved size isn't taken for a bad type;
  // the size is then tried with the type just settled. Given a good type and an unknown size, the
  // first test passes and only the size falls back.
  if (!Resources::LoadTemplate(TirePath(currentTireType, stock.stockTireSizeID))) {
    FallBack("tyre type", currentTireType, kStockTireType);
  }
  if (!Resources::LoadTemplate(TirePath(currentTireType, currentTireSizeID))) {
    FallBack("tyre size", currentTireSizeID, stock.stockTireSizeID);
  }
  // Type and id are checked as a pair, so they are replaced as a pair. As with the rim and tyres,
  // the change is made in the hub alone and the saved keys stay as they are.
  if (!Resources::Load<Texture>("Vinyls/" + currentVinylType + "/" + currentVinylID)) {
    FallBack("vinyl", currentVinylID, "000");
    currentVinylType = "Plain";
  }
}

void SetPartColors() {
  const std::string& bus = currentCarID;
  // The body colour stands for the whole look: without it, none of the other saved colours is
  // read.
  if (!keys::BodyColor(bus).Exists()) return SetStockColors(StockCarProperties::Of(bus));
  for (const PaintedPart& part : kPaintedParts) {
    Paint(part.material, part.color(bus).Get(), part.softness(bus).Get(), part.metallic(bus).Get());
  }
  PaintVinyl(currentVinylType, currentVinylID, keys::VinylColor(bus).Get());
  windowMat->color = sideBackWindowMat->color = keys::WindowColor(bus).Get();
  PaintRims(keys::RimColor(bus).Get(), keys::RimSoftness(bus).Get(), keys::RimMetallic(bus).Get());
  if (keys::CarLedEnabled(bus).Get() == 1) carLedMat->color = keys::CarLedColor(bus).Get();
}

// The painted parts share one softness and have no metallic finish; the calipers differ in colour
// only. The LED material isn't touched.
void SetStockColors(const StockCarProperties& bus) {
  for (const PaintedPart& part : kPaintedParts) {
    const Color color = part.material == caliperMat ? bus.stockCaliperColor : bus.stockColor;
    Paint(part.material, color, bus.stockBodySoftness, 0);
  }
  PaintVinyl("Plain", "000", kWhite);
  windowMat->color = sideBackWindowMat->color = bus.stockWindowColor;
  PaintRims(bus.stockRimColor, bus.stockRimSoftness, bus.stockRimMetallic);
}

void SetBrakeMaterial(float emmissive) {
  // Does nothing while no brake material is loaded. The value is doubled, so 0.5 gives an
  // intensity of 1.
  if (brakeLightMat) brakeLightMat->intensity = 2 * emmissive;
}

}  // namespace TheManager
}  // namespace coachline

/*
 * Opens a separate showroom with one bus dressed from a JSON record, and brings the garage back
 * when it closes. ShowOffer finds the record, hides the garage and creates the room and the bus;
 * LoadCarCustomization then fits wheels, stance, paint and LEDs to that bus. Paint goes on each
 * renderer's own material and not on the shared ones that the garage uses. The LED colour is
 * written to the shared material, so it is kept on opening and put back by CloseOffer.
 */
#include "garage/car_offer.h"

#include "core/the_manager.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "garage/bus_stand.h"
#include "vehicle/bus_flares.h"
#include "vehicle/bus_variants.h"
#include "vehicle/bus_wheels.h"
#include "vehicle/car_keeper.h"
#include "vehicle/part_keeper_simple.h"
#include "vehicle/stock_car_properties.h"
#include "vehicle/vehicle_controller.h"

namespace coachline {
namespace {

// A record lacking one of these is refused as a whole. Keys for the hood, roof, spoiler and
// windows, and the LED colour, may be missing, and then the bus keeps what it has.
constexpr const char* kNeededKeys[] = {"rimID",           "tireID",
                                       "camberValue",     "suspensionValue",
                                       "vinylType",       "ledEnabled",
                                       "bodyColor",       "bodyOverlayColor",
                                       "bodyGlossiness",  "bodyReflectionGlossiness",
                                       "bodyMetallic",    "bodyOverlayMainTex",
                                       "caliperColor",    "caliperGlossiness",
                                       "caliperMetallic", "rimColor",
                                       "rimGlossiness",   "rimMetallic"};

/// Reads three, four, six or eight hexadecimal digits. A missing or bad colour changes nothing.
void ReadColor(const JsonNode& offer, const std::string& key, Color& color) {
  std::string digits = offer.Text(key, "");
  // The short forms are widened by doubling each digit: "f80" becomes "ff8800" and "f80c" becomes
  // "ff8800cc".
  if (digits.size() <= 4) {
    std::string doubled;
    for (char digit : digits) doubled.append(2, digit);
    digits = doubled;
  }
  color = ParseColor(digits).value_or(color);
}

// The part's name is the prefix of its keys, so "rim" reads rimColor, rimGlossiness and so on. A
// missing number leaves the material's own value.
void Paint(Material& material, const JsonNode& offer, const std::string& part) {
  ReadColor(offer, part + "Color", material.color);
  ReadColor(offer, part + "OverlayColor", material.overlayColor);
  material.glossiness = offer.Float(part + "Glossiness", material.glossiness);
  material.reflectionGlossiness =
      offer.Float(part + "ReflectionGlossiness", material.reflectionGlossiness);
  material.metallic = offer.Float(part + "Metallic", material.metallic);
  // The overlay shader is set only together with a texture. A vinylType of "stripes" and a texture
  // named "3" load "Vinyls/stripes/3".
  if (!offer.Has(part + "OverlayMainTex")) return;
  material.overlay = Resources::Load<Texture>("Vinyls/" + offer["vinylType"].Text() + "/" +
                                              offer[part + "OverlayMainTex"].Text());
  material.shader = Shader::PaintOverlay;
}

void Dress(MeshRenderer& renderer, const JsonNode& offer) {
  using namespace TheManager;
  // A record has no keys of its own for the primary paint, which goes with the body.
  const std::pair<MaterialPtr, const char*> parts[] = {
      {carMainMaterial, "body"}, {primaryMat, "body"},    {hoodMat, "hood"}, {roofMat, "roof"},
      {spoilerMat, "spoiler"},   {caliperMat, "caliper"}, {rimMat, "rim"}};
  for (const auto& [shared, part] : parts) {
    // A renderer is recognised by the shared material it uses, so the comparison comes before it
    // is given its own. Renderers that match no part and no window keep the template's look.
    if (renderer.material == shared) return Paint(*renderer.OwnMaterial(), offer, part);
  }
  const bool front = renderer.material == windowMat;
  if (!front && renderer.material != sideBackWindowMat) return;
  // Each kind of window prefers its own colour and falls back on the other's. If only
  // windowsSidebackColor is given, the front window takes it too; if only windowsColor is given,
  // the side and back windows take that.
  const bool useFront = front ? offer.Has("windowsColor") : !offer.Has("windowsSidebackColor");
  ReadColor(offer, useFront ? "windowsColor" : "windowsSidebackColor",
            renderer.OwnMaterial()->color);
}

}  // namespace

std::optional<JsonNode> CarOffer::myCarInList(const std::string& carID) const {
  if (modifiedCars.empty()) return std::nullopt;
  for (const JsonNode& offer : JsonNode::Parse(modifiedCars, "offers.json").Items()) {
    // The first record with this name decides. If it is incomplete the search ends, and a later
    // record of the same name is not tried.
    if (offer["name"].Text() != carID) continue;
    if (std::ranges::all_of(kNeededKeys, [&](const char* key) { return offer.Has(key); }))
      return offer;
    LogWarning("the offer for bus {} is incomplete", carID);
    break;
  }
  return std::nullopt;
}

void CarOffer::ShowOffer(const std::string& carID) {
  const std::optional<JsonNode> offer = myCarInList(carID);
  // Checked before anything is hidden, so a model without an offer, or a second press while the
  // showroom is open, leaves the scene as it is.
  if (showroom || !offer) return;
  ShowGarage(false);
  showroom = Instantiate(showroomPrefab);
  const OfferShowroom& room = *showroom->Get<OfferShowroom>();
  room.backButton->onClick = [this] { CloseOffer(); };
  // Has to be read before the bus is dressed, which may overwrite the shared LED colour.
  carLedTempColor = TheManager::carLedMat->color;

  GameObject& bus = Instantiate(Resources::RequireTemplate(BusTemplatePath(carID)), *room.busPoint);
  BusStand::ParkForDisplay(bus);
  LoadCarCustomization(bus, *offer);
  // The flares are given the room's camera, since this bus is seen through that one and not the
  // garage's.
  for (const auto& flare : bus.GetAllInChildren<FadingFlare>())
    flare->SetOfferCameraForLens(*room.camera);
}

void CarOffer::LoadCarCustomization(GameObject& bus, const JsonNode& offer) const {
  const VehicleController& controller = *bus.Get<VehicleController>();
  // The stock wheel positions are set up for this controller before the offer's camber and height
  // are applied, the same order as on the stand.
  TheManager::SetStockPositionsOffer(controller);
  TheManager::SpawnRimsAndTires(*bus.Get<PartKeeperSimple>(), offer["rimID"].Text(),
                                offer["tireID"].Text());
  TheManager::SetSuspensionOffer(controller, offer["camberValue"].Float(),
                                 offer["suspensionValue"].Float());
  for (const auto& renderer : bus.GetAllInChildren<MeshRenderer>()) Dress(*renderer, offer);
  const auto led = static_cast<int>(offer["ledEnabled"].Float());
  if (led == 1) ReadColor(offer, "ledColor", TheManager::carLedMat->color);
  TheManager::ShowLedForCustomization(led, *bus.Get<CarKeeper>());
}

void CarOffer::CloseOffer() {
  // The reference is not cleared by hand. This test and the one in ShowOffer rely on it counting
  // as empty once its object is destroyed.
  if (!showroom) return;
  TheManager::carLedMat->color = carLedTempColor;
  DestroyImmediate(showroom);
  ShowGarage(true);
}

void CarOffer::ShowGarage(bool shown) const {
  for (const auto& object : garageObjects) object->SetActive(shown);
}

}  // namespace coachline

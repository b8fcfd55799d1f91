#pragma once

#include <optional>

#include "engine/base/color.h"
#include "engine/base/json.h"
#include "engine/scene/template.h"
#include "garage/main_garage_manager.h"

namespace coachline {

/// On the showroom's template: where its bus stands, its camera and its Back button.
class OfferShowroom : public Component {
 public:
  Ref<GameObject> busPoint, camera;
  Ref<Button> backButton;
};

/// Shows a bus model in a pre-tuned look, in a room of its own. Nothing is sold or stored.
class CarOffer : public GarageTopic {
 public:
  Template showroomPrefab;
  /// What is hidden while the showroom is open.
  RefList<GameObject> garageObjects;
  std::string modifiedCars;  ///< The offers: a JSON array of records.

  /// Does nothing for a model without a complete record.
  void ShowOffer(const std::string& carID);
  void CloseOffer();
  std::optional<JsonNode> myCarInList(const std::string& carID) const;

 private:
  void LoadCarCustomization(GameObject& bus, const JsonNode& offer) const;
  void ShowGarage(bool shown) const;

  Ref<GameObject> showroom;
  Color carLedTempColor;
};

}  // namespace coachline

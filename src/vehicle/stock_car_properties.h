#pragma once

#include <array>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/base/color.h"
#include "engine/render/fwd.h"
#include "vehicle/bus_figures.h"

namespace coachline {

/// A bus model's record: what the shop, the garage, the assembly and the physics know of it.
class StockCarProperties : public Component, public BusFigures {
 public:
  /// The record on a model's template. Throws for an unknown id.
  static const StockCarProperties& Of(const std::string& carID);

  // The shop
  /// Its fleet unit id, while it stands for one in the garage's lists.
  std::string tempCarID;
  TexturePtr logo;  ///< The picture on its card.

  // The factory look
  Color stockColor, stockRimColor, stockWindowColor, stockCaliperColor;
  float stockBodySoftness = 0.97f, stockRimMetallic = 0.6f, stockRimSoftness = 0.8f;
  std::string stockTireSizeID, stockRimID;
  float stockCamber = 0, stockSuspensionHeight = 0.16f;

  // Kept here by the garage and the online rebuild
  float stockFrontPositionX = 0, stockRearPositionX = 0;
  RefList<GameObject> tiresFirst, rimsFirst;
  std::array<Ref<GameObject>, 4> LodRims;

  // Pieces that the camera views show and hide
  Ref<GameObject> driverObj, handObj, steeringWheelObj, steeringWheelObjLowInterior;
  Ref<GameObject> speedometerObj, speedArrow, rpmArrow;
  Ref<GameObject> lowInterior, highInterior, leftCamera, rightCamera;

  // Cameras and lights
  float stockCarViewDistance = 0, stockCarViewHeight = 3, camPositionY = 3;
  float zoomMultipyGarage = 1;
  Ref<GameObject> offerPoint;  ///< The showroom's camera point; a bus without one has no offer.
  float headLensStrenght = 1;
  bool adjustFrontLens = false;

  // Sound
  float SusSoundLimit = 0.005f;
  Ref<AudioSource> HornSrc;
  AudioClipPtr HornClip;

  /// Where the conductor stands while passengers board.
  Ref<GameObject> asPoint;
};

/// The resource path of a model's template.
inline std::string BusTemplatePath(const std::string& carID) {
  return "CarPrefabs/" + carID + "_Car";
}

}  // namespace coachline

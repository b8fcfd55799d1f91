#pragma once

#include <string_view>

#include "drive/menu_controller.h"

namespace coachline {

inline constexpr int kAreaDetectLayer = 28;

/// Shows and hides the map's four areas and the links between them.
class MapAreas : public DriveTopic {
 public:
  /// The colliders under the map that are named after the area above them.
  LayerMask _layerForAreaDetect = MaskOf(kAreaDetectLayer);

  void EnableCity();
  void EnablePort();
  void EnableAirport();
  void EnableOffroad();
  void DisableCity();
  void DisablePort();
  void DisableAirport();
  void DisableOffroad();
  void EnableAllAreas();
  /// Keeps only the named area on; any other name changes nothing.
  void CheckCurrentArea(std::string_view areaName);
  /// The name of the area under a point; empty off the map.
  std::string AreaUnder(Vec3 point) const;

  void OnAwakeCall() override;

 private:
  void SetView(float farFactor, float headLightRange) const;
};

}  // namespace coachline

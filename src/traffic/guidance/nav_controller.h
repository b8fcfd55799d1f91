#pragma once

#include "engine/scene/game_object.h"

namespace coachline {

class GuidanceLine;

/// Within this many metres of an event's target, guidance in a city leads straight to it.
inline constexpr float CityOilStationNearLimit = 800;

/// The second guidance line, laid over the navigation mesh: to a fuel station, to the event's
/// target once it is near, or else to the city's exit.
class NavController : public Component {
 public:
  static inline Ref<NavController> Instance;

  Ref<GuidanceLine> LR;
  RefList<GameObject> eventPoints;
  RefList<GameObject> OilStations;
  RefList<GameObject> OilStationsCityEnterPoints;
  struct {
    RefList<GameObject> lvl2, lvl3, lvl4;
  } setPoints;

  Ref<GameObject> target;
  bool ActiveNav = false;
  bool NavForOilStation = false;
  Ref<GameObject> targetOilStation;
  Ref<GameObject> targetCityEnterPoint;

  /// Switches the line on or off.
  void setNav(bool stage, Ref<GameObject> t = {});
  void setTargetToOilStation();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void NavSet();

  Ref<GameObject> player;
  bool laid = false;
  Vec3 laidFrom = kZero;  // the ends of the path that the line shows
  Vec3 laidTo = kZero;
};

/// The shown object nearest to a point, the earlier of equals; the first if none is shown.
Ref<GameObject> NearestOf(const RefList<GameObject>& objects, Vec3 point);

}  // namespace coachline

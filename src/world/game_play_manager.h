#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/fwd.h"
#include "engine/scene/template.h"
#include "engine/ui/fwd.h"

namespace coachline {

class DayAndNight;
class EventProperties;
class MenuController;
class Rain;
class VehicleCamera;
class VehicleController;

/// Sets up the driving scene when it wakes: the bus at its start, the pickups, the graphics level
/// and the scene's controller. `DayAndNight` and `Rain`, on the same object, run the sky.
class GamePlayManager : public Component {
 public:
  /// One slot of the online lobby.
  struct OnlineCars {
    Ref<GameObject> carIMG, freeOnlineAccepted, freeOnlineNotAccepted;
  };

  static inline Ref<GamePlayManager> Instance;

  Ref<VehicleCamera> vehicle_Camera;
  Ref<MenuController> menuController;
  Ref<DayAndNight> dayAndNight;
  Ref<Rain> rain;
  Ref<GameObject> trafficManager;

  Ref<GameObject> carStartPositionMain;        // children by "startPoint"
  Ref<GameObject> carGarageStartPositionMain;  // children by station number
  /// The drive began on the route chosen in the garage, which has not ended yet.
  bool startedMissions = false;

  Ref<GameObject> cityParent, offroadParent, airportParent, portParent;
  Ref<GameObject> cityAirportConnection, cityOffroadConnection, airportOffroadConnection,
      portCityConnection;
  Ref<GameObject> cityDetailsParent, detailAreasParent, allGatesLockedParent;
  Ref<GameObject> gridDetailsParent;  // cells with a box collider, and their details as child 0
  Ref<GameObject> gridObjects;
  RefList<GameObject> _GarageCars;  // parked for show

  Ref<GameObject> eventsParent;
  RefList<GameObject> eventPlayerCanPlayObjects;
  Ref<GameObject> freeMoneySpawnpositions;  // four groups of points
  Ref<GameObject> cashParent, diamondParent;

  Ref<GameObject> carStartPositionOnline;
  RefList<GameObject> freeOnlinePosList;
  Ref<EventProperties> _TimeTrial, _Drag, _Drift;
  RefList<VehicleController> VehicleList;
  std::vector<std::string> CompleteList;
  Template namePrefab;
  std::vector<Color> colorsName;
  Ref<Label> OnlineWaitValue;
  std::vector<OnlineCars> onlineCarsImg;

  void Awake() override;
  void Start() override;
  void Update() override;

  void ChangeRainView(int cameraMode);
  /// Shows the details of the grid cells that hold `t`, and hides the others'.
  void CheckGridDetail(const GameObject& t) const;
  void EventStarter() const;
  void DeleteGarageCars() const;

  void OnlineEventSelect();
  void AddCarForUIOnline(int TotalPlayerCount);
  void WaitCounterForOnline(int Time);

 private:
  GameObject& ChooseStartPoint();
  void PlaceAdOffers() const;
  void ApplyGraphicsLevel(Camera& camera) const;

  int routeStation = 0;
};

}  // namespace coachline

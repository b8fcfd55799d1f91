#pragma once

#include <unordered_map>

#include "engine/base/date_time.h"
#include "engine/scene/template.h"

namespace coachline {

class GuidanceLine;
class IntersectionPoint;
class PathPointContainer;
class SnapClosestPoint;

/// Route guidance over the road points. It lays a route a few greedy steps a frame, draws it, trims
/// it behind the bus, and lays it anew when the bus has gone the wrong way.
class PathFinder : public Component {
 public:
  static inline Ref<PathFinder> Instance;

  Ref<GameObject> targetObj;  // these three carry snappers
  Ref<GameObject> firstTarget;
  Ref<GameObject> playerSnapObj;
  Ref<GuidanceLine> _lr;
  Ref<PathPointContainer> container;
  Ref<GameObject> TechValleyAlternaviveRoad;
  Template PlayerFollower;
  float radius = 7;                // m that one step reaches
  float maxWrongWayTime = 5;       // s
  int wrongWayMaxCounter = 10;     // off-route reports in a row
  int WrongWayPanelDelayTime = 8;  // s
  int CloseRecalculatingPanelTime = 3;

  /// The road point at which guidance inside a city hands over to the route.
  Ref<GameObject> startToNavCityPoint;
  bool ForceToTarget = false;
  bool IsInEventTriggerArea = true;

  /// `targetFirst`, a place to pass on the way, and `current`, a point to start from, are optional.
  void StartNavigate(const GameObject& target, Ref<GameObject> targetFirst = {});
  void RestartNavigation(const GameObject& target, Ref<GameObject> targetFirst,
                         Ref<GameObject> current);
  void RestartNavigation(Ref<GameObject> current = {});
  void StopNavigate();
  /// The player's snapper reports each road point as it leaves it.
  void UpdateTraveledPoints(const GameObject& point, Ref<GameObject> current, bool fromCity);
  /// Whether a point lies on the route, driven yet or not.
  bool IsPointTraveled(const GameObject& point) const { return traveledPoints.contains(&point); }

  bool IsPlayerOnWrongWay() const { return _isPlayerOnWrongWay; }
  bool IsNavigationCalculating() const { return _isNavigationCalculating; }
  bool IsNavigationRendered() const { return _isNavigationRendered; }
  bool IsNavigationStarted() const { return _isNavigationStarted; }
  bool IsFirstTargetExist() const { return _isFirstTargetExist; }
  bool IsDeadEnd() const { return toTarget.deadEnd; }
  SnapClosestPoint& PlayerSnapper() const;
  GameObject& Target() const { return *targetObj; }

  void Awake() override { Instance = this; }
  void Start() override;
  void Update() override;

 private:
  /// How the search for one target stands.
  struct Progress {
    bool found = false;
    bool deadEnd = false;
  };

  void Ray(const GameObject& currentTarget, Progress& progress);
  bool TakeBestExit(const IntersectionPoint& intersection, Vec3 currentTarget);
  bool TakeNextPoint();
  void AddTraveledPoints(const RefList<GameObject>& points);
  void DrawLine() const;
  void ClearRoute();
  void BeginSearch(Ref<GameObject> current);
  void Search();
  void CheckPlayerWay();
  void EndWrongWay();
  void OpenUINavigationCalculating();

  std::unordered_map<const GameObject*, int> traveledPoints;  // each point's place on the route
  RefList<GameObject> _traveledTransforms;
  RefList<GameObject> _lrTransforms;  // the same, empty where the bus has passed
  Ref<GameObject> _currentPoint;
  Progress toFirstTarget;
  Progress toTarget;
  bool _isFirstTargetExist = false;
  bool _isNavigationStarted = false;
  bool _isNavigationCalculating = false;
  bool _isNavigationRendered = false;
  bool _isPlayerOnWrongWay = false;
  int _lastUpdatedIndex = 0;
  int _wrongWayCounter = 0;
  float _wrongWayTime = 0;
  float _noTargetFoundTimer = 0;
  int ReCalculatinPanelCounter = 0;
  DateTime WrongwayPanelOpenTime{};
};

}  // namespace coachline

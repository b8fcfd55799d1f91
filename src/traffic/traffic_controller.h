#pragma once

#include <functional>
#include <vector>

#include "engine/scene/template.h"

namespace coachline {

class PathCart;
class PathDirection;
class SplinePath;

/// Keeps a fixed number of vehicles on the lanes around the player's bus. A vehicle that falls far
/// behind is not destroyed but placed anew. Distances are metres.
class TrafficController : public Component {
 public:
  static inline Ref<TrafficController> Instance;
  /// Along every highway lane: where a drive from start pin 3 puts the lanes' followers. The map
  /// begins its highway lanes so that this lies beside that pin.
  static constexpr float kPin3HighwayPosition = 4537;

  RefList<SplinePath> Paths;             // by lane number
  RefList<PathCart> pathinsedeFollower;  // likewise
  RefList<GameObject> highWayFollower;
  RefList<GameObject> BusStationCarPoints;  // nothing is placed near these
  Template PathFollower;                    // a vehicle's cart
  std::vector<Template> TrafficCars;
  Ref<GameObject> TraffiCarsPoolContainer;  // hiding it hides all traffic
  /// Whether a place lies on a highway, for the pace of a vehicle that is put there.
  std::function<bool(Vec3)> isHighway;

  int MaxTraficCarCount = 40;
  int DistanceToPoint = 380;   // vehicles are placed within this of the bus, and recycled beyond
  int MinDistanceToInit = 45;  // a new vehicle is placed beyond this
  int PoolAreaSize = 190;      // and a recycled one beyond this
  int minDistanceBetweenInitPoints = 16;
  int sppedLimitMultiply = 70;        // km/h above which vehicles are recycled
  int afterSpeedLimitPoolArea = 460;  // out to this distance
  int changeAreaAfterInit = 10;       // s
  int minBusAiCount = -1;
  int maxBusAiCount = 0;

  Ref<GameObject> PlayerCar;
  RefList<GameObject> TrafficCarsPool;  // destroyed vehicles stay as empty entries
  RefList<PathCart> checkPoints;        // their carts
  int BusAiCount = 0;
  bool inCity = false;
  bool trafficStarted = false;

  /// Places one new vehicle; `trigger` marks an extra one, outside the first fill.
  void StartController2(bool trigger);
  /// Hides a vehicle and places it anew on the cart `followTarget`.
  void getPoolPos2(GameObject& followTarget, GameObject& Car);
  /// Places anew, away from the bus, every vehicle within `radius` metres of `place`.
  void MakeRoom(Vec3 place, float radius) const;
  /// Brings the widened distances back after `time` real seconds.
  Sequence changeDistanceForiNIT(int time);
  /// Undoes a city area's distances.
  void RestoreDistances();
  void openLights(bool b) const;
  bool IsOnHighway(const PathCart& cart) const;

  void Awake() override;
  void Start() override;

 private:
  // The two halves of placement, in traffic_placement.cpp.
  Sequence PlaceNewVehicle(Ref<PathCart> cart, int lane, bool trigger);
  Sequence PlaceAgain(Ref<PathCart> cart, Ref<GameObject> car);
  Sequence ChooseBusLane(int* lane);
  void TrySpot(PathCart& cart, int lane, int window) const;
  bool IsAcceptable(const PathCart& cart, int beyond, Ref<GameObject> car) const;
  bool checkPointsIsNear(const PathCart& pos, Ref<GameObject> car) const;
  bool MoveVehicle(PathCart& cart, GameObject& car);
  void CreateVehicle(PathCart& cart, bool trigger);
  int DrawTemplate() const;
  void startTrafficCars();

  int ChooseLane(bool trigger);
  int getSelectedArea(int selectedPath) const;
  std::vector<int> getClosestPoints() const;
  /// Draws lanes until one is of the wanted kind, and gives up with the last after many draws.
  int DrawLane(const std::function<int()>& draw, bool busLane) const;
  int AnyLane() const;
  /// A lane for cars whose follower is near the bus, or `otherwise`.
  int NearCarLane(int otherwise) const;
  PathDirection& LaneAt(int lane) const;
  Sequence startDiffererntArea();

  int selectedArea = 0;
  std::vector<int> carIDs;
  int _BufferDistanceToPoint = 0;
  int _BufferMinDistanceToInit = 0;
  int _bufferPollAreaSize = 0;
  int _bufferDistanceHighWayFollower = 0;
};

}  // namespace coachline

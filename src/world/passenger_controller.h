#pragma once

#include <optional>
#include <string>

#include "engine/scene/template.h"

namespace coachline {

/// Places and owns the scene's people: a route's passengers and conductor, and the pedestrians.
/// Distances are metres.
class passengerController : public Component {
 public:
  static inline Ref<passengerController> Instance;
  /// Holds the player's bus still, with people walking round it; or lets it go.
  static void HoldBus(bool held);

  void Awake() override { Instance = this; }
  void Start() override;
  void Update() override;

  /// Takes the points of the scene's first bus.
  void setPoints(const RefList<GameObject>& positions, const RefList<GameObject>& sitPositions,
                 const RefList<GameObject>& exitPoints);

  void spawnPassengers(Vec3 area, int spawnCount, Vec3 lookTarget, int luggageAreas);
  void spawnAsistant();
  void startAsistant() const;
  Sequence startPassengers() const;
  GameObject& getSitPosition(const GameObject& passenger) const;
  void passengerHasSit();
  /// Empty once the conductor is back on board.
  Ref<GameObject> GetAssistant() const { return assistant; }
  void passengersLeaveCarFunc();
  void DestroyPassengers();
  void EventLeaveOrCancel() const;
  void setTimeScale(float timeScale) const;

  void spawnPedestrians(int count, bool afterDie);
  void spawnPedestrianAfterDie();
  /// A walkable point within `radius` of the bus, not too near it or another pedestrian.
  std::optional<Vec3> FreePlaceNearBus(float radius) const;
  bool checkDistanceForOtherPedestrians(Vec3 position) const;

  /// Each is a `Figure` with no role yet.
  std::vector<Template> passengerPrefabs, asistantrPrefabs;
  std::vector<std::string> idleTriggerAnimNames;
  float spawnOffset = 2.6f;
  float rotateOffset = 50;             // degrees
  float callPassengrDelayTime = 1.5f;  // s
  float passengersAnimSpeed = 1.5f;

  Ref<GameObject> PedestrianParent;
  int sawpnPedestrianCount = 12;
  float pedestrianSpawnRadius = 70;
  float PoolPedestrianArea = 90;
  float MinPoolPedestrianArea = 30;
  float PollDistanceToPlayer = 130;
  float DistanceForOtherPedestrian = 6;
  /// What a pedestrian looks out for.
  LayerMask pedestrianRayLayers = 0;

  /// The route's passengers in the order they were placed.
  RefList<GameObject> passengers;
  /// By `Stage`.
  RefList<GameObject> carPoints;

 private:
  Vec3 randomPosForSpawn(float radius, Vec3 origin) const;
  Sequence passengersLeaveCar() const;

  RefList<GameObject> sitPoints, pedestrians;
  Ref<GameObject> assistant;
  int passengerHasEnterBus = 0;
  bool PedestriansSpawned = false;
  SequenceHandle _passengersLeaveCar;
};

}  // namespace coachline

#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace coachline {

/// On a bus: meets stations, their stop zones and event markers, and begins the boarding. The bus
/// also carries `BusInsidePoints` and a switched-off `NavMeshObstacle`.
class BusStationSystem : public Component, public ContactListener {
 public:
  /// A bus stands in a stop zone when it touches this many of the zone's boxes.
  static constexpr int kStopBoxes = 4;

  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  /// Lines the bus up at the stop and holds it there.
  void SnapTo(const GameObject& stop) const;
  /// The same, then sends the conductor out.
  void PassengerEnter(const GameObject& stop) const;
  void LeaveOrCancelEvent() { stoppedCount = 0; }
  /// A route left at this station is not offered again, nor are new people sent to its stop,
  /// until the bus has driven out of the station's lane.
  void HoldOffer(Ref<GameObject> station) { heldStation = station; }

  /// Moves the entries of `list` into a new one, in random order.
  static RefList<GameObject> Randomize(RefList<GameObject>& list);

  int stoppedCount = 0;
  int passengerSpawnCount = 11;
  /// The station at which the bus stopped.
  Ref<GameObject> tempOther;
  bool rndSeats = true;

 private:
  Ref<GameObject> heldStation;
  bool IsPlayers() const;
  void TouchStopBox(const GameObject& box);
  void LeaveStopBox(const GameObject& box);
};

}  // namespace coachline

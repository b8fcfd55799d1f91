#pragma once

#include <functional>

#include "engine/net/room_client.h"
#include "engine/scene/component.h"
#include "engine/scene/system.h"

namespace coachline {

/// Makes its object one that every client of the room has a copy of.
class NetworkView : public Component {
 public:
  /// This client drives it; the others replay it.
  bool IsMine() const;

  int id = 0;
  std::string ownerId;
};

/// The game's side of the room connection: it keeps the networked buses and streams their states.
class Network : public System {
 public:
  /// To the server of the settings.
  void Connect();
  /// Also destroys every networked object.
  void Disconnect();
  /// Builds a bus here at once, and on the other clients soon.
  GameObject& Spawn(const std::string& templatePath, const Pose& pose);
  /// Gives an existing bus a number of this client's.
  void Adopt(GameObject& bus, const std::string& templatePath);

  void BeginTick() override;
  void EndTick() override;

  RoomClient client;
  /// Hears everything that is not about a bus.
  std::function<void(const RoomMessage&)> listener;
  /// Until this is set, spawns and calls wait: they need the driving scene.
  bool sceneReady = false;
  /// On a virtual clock each tick waits for its replies, unless the run keeps to real time.
  bool lockStep = true;

 private:
  void Handle(const RoomMessage& message);
  void SpawnCopy(const RoomMessage& message);
  void Forget(int memberNumber);
  void Enrol(GameObject& bus, int id, const std::string& ownerId);
  Ref<NetworkView> Find(int id) const;

  std::map<int, Ref<NetworkView>> views;
  std::deque<RoomMessage> held;
};

inline Network& TheNetwork() { return GetSystem<Network>(); }

}  // namespace coachline

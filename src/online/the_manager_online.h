#pragma once

#include "engine/net/wire.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"

namespace coachline {

struct BusDescription;

/// On a networked bus: describes the player's own to the room, and dresses every other one from
/// its owner's description, in materials of its own.
class TheManagerOnline : public Component {
 public:
  void Start() override;

  void SendProperties(const WireTable& table) const;
  void SendComplete() const;
  void StopAI() const;
  /// A call from the bus's owner; unknown ones are ignored.
  void Receive(const std::string& call, const WireTable& argument);

  /// Enters the bus in the roster and rebuilds it; only the first table counts.
  void SetCarProperties(const WireTable& table);
  void SetNickname(int rosterIndex) const;
  /// Its nickname or, for a player, the user id.
  std::string DisplayName() const;
  /// Puts it into the finishing order, once.
  void RPCComplate();
  bool HasFinished() const { return completed; }

  void SetBrakeMaterial(float emission) const;
  void SetActiveLensFlares(bool active) const;

  Ref<GameObject> nosLightEffectParent;

 private:
  void Tell(const char* call, const WireTable& argument = {}) const;
  void InstantiateBodyParts(const BusDescription& description);
  void SetCarPerformance(const BusDescription& description) const;
  void SetPartColors(const BusDescription& description);

  std::string _userName;
  MaterialPtr brakeMaterial;
  bool rebuilt = false;
  bool completed = false;
};

}  // namespace coachline

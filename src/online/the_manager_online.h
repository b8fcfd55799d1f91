#pragma once

#include "engine/net/wire.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"
#include "vehicle/bus_performance.h"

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

  // The hub's operations, for this bus rather than the player's.

  /// Works out this bus's figures again from its stock ones and the levels it was sent.
  void GetNormalizedPerformanceValues(bool getRealStockValues = true);
  std::string defaultDrivelineTransmission() const;
  void RepairCarBody() const;
  void RefillNOSTank() const;
  void EnableCarSounds(bool enabledSources) const;
  float currentCarPointMultiplier() const;
  float currentCarAttraction() const;
  float currentLevelPointMultiplier() const;
  static void SetControllerType(const std::string& controllerType);
  static std::string GetControllerType();
  static void AlphaTweener(Ref<GameObject> object);
  static void PositionTweener(Ref<GameObject> object);
  static void ScaleTweener(Ref<GameObject> object);
  static void RotationTweener(Ref<GameObject> object);
  static void ColorTweener(Ref<GameObject> object);

  Ref<GameObject> nosLightEffectParent, headLightsParent;
  /// What it drives with, once rebuilt.
  std::optional<BusPerformance> performance;
  /// Nitrous that a refill gives, by the nitro level it was sent.
  float maxNosTank = 100;
  /// How much wider than the stock bus its body is; each wheel moves out by this times the factor.
  float currentWideBodyWidth = 0;

 private:
  void Tell(const char* call, const WireTable& argument = {}) const;
  void InstantiateBodyParts(const BusDescription& description);
  void FitRimPlanes(const std::string& rimID);
  void FitCalipers(const RefList<GameObject>& positions) const;
  void SetCarPerformance();
  void SetPartColors(const BusDescription& description);

  std::string _userName, _carID;
  UpgradeLevels levels;
  MaterialPtr brakeMaterial;
  bool rebuilt = false;
  bool completed = false;
};

}  // namespace coachline

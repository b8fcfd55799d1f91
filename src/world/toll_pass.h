#pragma once

#include "engine/base/math.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace coachline {

/// A toll barrier, whose arm swings about its own z axis.
class TollPass : public Component {
 public:
  enum class TollState { close, open };

  void Start() override;
  /// For an opening that was paid for: a barrier that is up already stays up.
  void OpenToll(bool open, bool reverse, bool isTrafficCar);
  /// Asked to open while it is up, it comes down.
  void toll(bool open, bool isReverse, bool trafficCar);
  void BarrierTriggerActive();

  Ref<GameObject> TargetBarrier;
  TollState _TollState = TollState::close;
  /// The bus has paid and is not through yet: nothing lowers the arm in front of it.
  bool paidFor = false;
  bool PayWithGold = false;
  int GoldPrice = 0;
  int Price = 0;

 private:
  Vec3 startRotate = kZero;
  CallHandle turnSolid;
};

/// The approach to a barrier: it opens it for free, or asks the player to pay.
class TollPassTrigger : public Component, public ContactListener {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void openPayUi();
  void PassInvokeClose();

  Ref<TollPass> ParentPass;
  bool TriggerToOpen = false;
  bool ShouldPay = false;
  bool isStationToll = false;
  /// The arm swings the other way.
  bool isReverse = false;

 private:
  void MeetPlayer();

  CallHandle closing;
};

}  // namespace coachline

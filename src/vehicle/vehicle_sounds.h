#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace coachline {

class AudioSource;
class VehicleController;

/// Everything that is heard from a bus: engine, turbo, nitro, tyres, air, horn and crashes.
class VehicleSounds : public Component {
 public:
  void PlayEngineStart();
  void PlayGearShift();
  void PlayNitroStart();
  void PlayHorn();
  /// `impact` is the speed into the obstacle, in m/s.
  void PlayCrash(float impact);

  void Awake() override;
  void FixedUpdate() override;

 private:
  AudioSource& AddSource(std::string name, std::string_view loopClip, float nearest,
                         float farthest);
  void PlayOnce(std::string_view clip, float volume);
  void FollowEngine();
  void FollowBoosters();
  void FollowRoad();
  void FollowAir();
  void BlowOff(int variant);

  Ref<VehicleController> controller;
  Ref<AudioSource> idle, running, turbo, nitro, nitroTwo, skid, road, reversing;
  Ref<AudioSource> oneShots, horn, suspension;
  float load = 0;      // the gas, eased
  float blowTime = 0;  // s since the last blow-off
  bool onceEngineStarted = false;
  bool brakedFromSpeed = false;
};

}  // namespace coachline

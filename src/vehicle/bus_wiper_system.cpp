#include "vehicle/bus_wiper_system.h"

#include "engine/base/log.h"
#include "engine/scene/tween.h"

namespace coachline {
namespace {
constexpr float kSweepSeconds = 1;
constexpr Ease kSweep = Ease::InOutSine;
}  // namespace

void BusWiperSystem::Awake() {
  Instance = this;
  for (Wiper& wiper : wipers) {
    wiper.restAngles = wiper.arm->LocalEulerAngles();
    if (wiper.water) wiper.water->SetActive(false);
  }
}

// The arms sweep together, so the first one's turn drives the cycle for all of them: one report at
// each end of a sweep, and one next sweep.
void BusWiperSystem::StartWiper() {
  for (const Wiper& wiper : wipers) {
    auto sweep = Tween(wiper.arm)
                     .RotateLocal(wiper.sweptPoint->LocalEulerAngles(), kSweepSeconds)
                     .Ease(kSweep);
    if (&wiper == &wipers.front()) sweep.Then([this, arm = wiper.arm] { StartedWiper(*arm); });
  }
}

void BusWiperSystem::StopWiper() {
  for (const Wiper& wiper : wipers) {
    auto sweep = Tween(wiper.arm).RotateLocal(wiper.restAngles, kSweepSeconds).Ease(kSweep);
    if (&wiper == &wipers.front()) sweep.Then([this, arm = wiper.arm] { StoppedWiper(*arm); });
  }
}

void BusWiperSystem::StartedWiper(const GameObject& arm) {
  LogDebug("StartedWiper -- {}", arm.name);
  StopWiper();
}

void BusWiperSystem::StoppedWiper(const GameObject& arm) {
  LogDebug("StoppedWiper -- {}", arm.name);
  if (!stopped) StartWiper();
}

void BusWiperSystem::ShowRain(bool raining) const {
  rainPlane->SetActive(raining);
  for (const Wiper& wiper : wipers) {
    if (wiper.water) wiper.water->SetActive(raining);
  }
}

}  // namespace coachline

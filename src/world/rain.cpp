/*
 * Decides when it rains and fades the sky between dry and wet. BeginDrive may start a drive in
 * rain, and Update rolls for showers later on; both go through RainStatus, whose tween feeds
 * rainUpdate and ends in rainStart or rainStop. The drops and wipers therefore change only when
 * the fade is over. Here rainObj means that drops exist, and rainStarted that a shower is being
 * timed.
 */
#include "world/rain.h"

#include "core/graphics_levels.h"
#include "core/save_keys.h"
#include "core/the_manager.h"
#include "drive/camera_views.h"
#include "engine/base/random.h"
#include "engine/render/sky.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "vehicle/bus_wiper_system.h"

namespace coachline {
namespace {

constexpr float kChanceAfterSeconds[] = {360, 1200};
constexpr int kHighestWetRoll = 30;  // of 0..99
constexpr float kShowerSeconds = 300;
constexpr float kChangeSeconds = 10;
constexpr int kDrivesPerWetStart = 10;

BusWiperSystem& Wipers() { return *TheManager::carObject->GetInChildren<BusWiperSystem>(); }

}  // namespace

void Rain::BeginDrive() {
  Wipers().RainStopped();
  // The very first drive stays dry and is not counted.
  if (keys::FirstOpen.Get() == 0) {
    keys::FirstOpen.Set(1);
    return;
  }
  const int drives = keys::RainCount.Get() + 1;
  // With 9 saved, this drive is the tenth: 0 is stored and rain starts. At night the count starts
  // over all the same, so that turn is lost.
  keys::RainCount.Set(drives >= kDrivesPerWetStart ? 0 : drives);
  if (drives >= kDrivesPerWetStart && !todSky->IsNight()) RainStatus(true, true);
}

void Rain::Update() {
  playTime += Time::Delta();
  const bool night = todSky->IsNight();
  // A chance that falls due at night or during a shower is not used up; it waits until the day is
  // dry. The count is tested before it serves as an index.
  if (!night && !rainObj && !rainStarted && rainCount < std::ssize(kChanceAfterSeconds) &&
      playTime >= kChanceAfterSeconds[rainCount]) {
    ++rainCount;
    // Rolls 0 to 30 bring rain, which is 31 of 100.
    if (Random().Range(0, 100) <= kHighestWetRoll) RainStatus(true, false);
  }
  if (!rainStarted) return;
  rainTime += Time::Delta();
  if (night || rainTime >= kShowerSeconds) {
    // Cleared here and not left to rainStop, which runs only after the fade; otherwise the next
    // tick could begin a second one.
    rainStarted = false;
    rainTime = 0;
    RainStatus(false, night);
  }
}

void Rain::RainStatus(bool status, bool immediately) {
  if (status && rainObj) return;
  Tween(Owner())
      .Value(status ? 0 : 1, status ? 1 : 0, status && immediately ? 0 : kChangeSeconds,
             [this](float wetness) { rainUpdate(wetness); })
      .Then([this, status] { status ? rainStart() : rainStop(); });
}

// Wetness runs from 0, dry, to 1, full rain. At 0.5 the fog is 0.425, the coverage 0.6 and the
// brightness 2.25.
void Rain::rainUpdate(float wetness) const {
  todSky->rayleighMultiplier = Lerp(1, 0, wetness);
  todSky->fogginess = Lerp(0, 0.85f, wetness);
  todSky->cloudCoverage = Lerp(0.2f, 1, wetness);
  todSky->cloudBrightness = Lerp(4, 0.5f, wetness);
}

void Rain::rainStart() {
  // Without drops the sky stays dark for the rest of the drive.
  if (const GraphicsLevel* graphics = CurrentGraphics(); graphics && !graphics->rainDrops) return;
  rainObj = Instantiate(Resources::RequireTemplate("RainNormal"), *rainMount);
  rainTime = 0;
  rainStarted = true;
  Wipers().RainStarted();
  // The drops have just been created, so they need the pose for the camera view already in use.
  ChangeRainView(Drive<CameraViews>().currentCameraModeNumber);
}

void Rain::rainStop() {
  Destroy(rainObj);
  rainStarted = false;
  Wipers().RainStopped();
}

void Rain::ChangeRainView(int cameraMode) const {
  if (!rainObj) return;
  if (cameraMode == 1) {
    rainObj->SetLocalPose({-2.66f, 7.46f, 19.26f}, Euler(90, 0, 0));
  } else {
    rainObj->SetLocalPose({-0.17f, 4.79f, 6.66f}, Euler(47.19f, -172, 175.5f));
  }
}

}  // namespace coachline

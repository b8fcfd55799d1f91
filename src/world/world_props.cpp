/*
 * Small behaviours of props and popups, in classes that do not call one another. Some do their
 * work on waking or starting: they remove what was collected earlier, set timers, place a prefab
 * or gather restart points. Others answer a collision, a trigger or a click, and the barrier's
 * alert then runs on as a sequence over many ticks.
 */
#include "world/world_props.h"

#include "core/layers.h"
#include "core/pref_manager_for_station.h"
#include "core/save_keys.h"
#include "core/the_manager.h"
#include "drive/world_notices.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "services/game_analytics.h"

namespace coachline {
namespace {

constexpr float kTouchingMetres = 1.5f;
constexpr float kSplashSeconds = 5;

}  // namespace

void RestartCarPositions::Start() {
  const int level = PrefManagerForStation::GetCareerLevel();
  int opensAt = 2;
  for (const auto* locked : {&Lvl2LockPoints, &Lvl3LockPoints, &Lvl4LockPoints, &Lvl5LockPoints}) {
    // The increment stands in the condition, so it also happens for lists that stay locked. At
    // level 4 the lists for 2, 3 and 4 are added, and the one for 5 is not.
    if (level >= opensAt++) points.insert(points.end(), locked->begin(), locked->end());
  }
  points.insert(points.end(), NonLockPoints.begin(), NonLockPoints.end());
}

void ItemProperties::Awake() {
  // The save holds 1 for an item already taken, which then leaves the scene as it wakes.
  if (keys::ItemCollected(itemType, itemID).Get() == 1) Destroy(Owner());
}

void DiamondProperties::Awake() {
  if (keys::DiamondCollected(diamondID).Get() == 1) Destroy(Owner());
}

void UnlockTriggerForUi::OnCollisionEnter(const Collision& collision) {
  // One alert at a time: further hits while it runs would show the notice again.
  if (collision.other.Owner().Layer() != layers::kBus || alert.Running()) return;
  alert = StartSequence(AlertWhileTouching(collision.own, collision.other));
}

Sequence UnlockTriggerForUi::AlertWhileTouching(Ref<Collider> barrier, Ref<Collider> bus) {
  Drive<WorldNotices>().LevelLockOnTrigger(level);
  // With some slack, so that the alert outlasts the bus's bounce.
  Bounds reach = barrier->WorldBounds();
  // The box is measured once and grown by 1.5 m on every side, so the bus has to back off that far
  // before the notice goes.
  reach.min -= kTouchingMetres;
  reach.max += kTouchingMetres;
  while (bus && reach.Overlaps(bus->WorldBounds())) co_await NextTick();
  Drive<WorldNotices>().LevelLockOffTrigger(level);
}

void propcollision::OnCollisionEnter(const Collision& collision) {
  GameObject& other = collision.other.Owner();
  // The prop gets a body at its first hit; the check keeps later hits from adding another.
  if (other.tag == "prop" && !other.Get<RigidBody>()) other.Add<RigidBody>();
}

void TrashHit::OnTriggerEnter(Collider& other) {
  ParticleSystem& litter = *particle->Get<ParticleSystem>();
  // The tag is read from the collider's carrier, not from the object that holds the collider.
  if (other.Carrier().tag == "Player" && !litter.IsPlaying()) litter.Play();
}

void InstantiatorAwake::Awake() {
  // Online, or with no prefab set, nothing is placed; otherwise the copy becomes a child at its
  // owner's pose.
  if (prefab && !TheManager::onlineMode) {
    Instantiate(prefab, Owner().Position(), Owner().Rotation(), Owner());
  }
}

void TimedDestroyer::Awake() {
  Destroy(Owner(), time);
  if (!waterParticle) return;
  waterParticle->Get<ParticleSystem>()->Play();
  // Must leave its parent before that is destroyed, or the splash would end with it.
  waterParticle->SetParent({});
  Destroy(waterParticle, time + kSplashSeconds);
}

void DisableObjectButton::OnClick() const {
  static constexpr std::pair<const char*, const char*> kClicks[] = {
      {"AskRewardedAd", "AskRewardedDiamondNo"},
      {"RewardedAdSuccesDiamond", "AskRewardedDiamondSucces"},
      {"AskLeaveEvent", "AskLeaveEventLeave"}};
  for (const auto& [popup, click] : kClicks) {
    // Pairs a popup's object name with the click to report. The match is exact, so renaming a
    // popup silences its report; a popup not listed is just hidden.
    if (objectToDisable->name == popup) GameAnalytics::Clicked(click);
  }
  objectToDisable->SetActive(false);
}

}  // namespace coachline

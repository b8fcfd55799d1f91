/*
 * Turns the bus body's gravity off and on, with a tint and sounds to match. Entering starts a
 * sequence that brings in a further sound after a short delay; leaving hides that sound and fades
 * the tint out. The body's `useGravity` flag doubles as the record of being inside a zone.
 */
#include "drive/gravity_zones.h"

#include "core/show_tools.h"
#include "core/the_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/resources.h"
#include "engine/ui/widget_tween.h"

namespace coachline {
namespace {

constexpr float kLoopAfterSeconds = 0.87f;
constexpr float kTintAlpha = 0.5f;

RigidBody& BusBody() { return *TheManager::carObject->Get<RigidBody>(); }

}  // namespace

void GravityZones::OnAwakeCall() {
  Menu().Expose("EnterNoGravityZone", [this] { EnterNoGravityZone(); });
  Menu().Expose("ExitNoGravityZone", [this] { ExitNoGravityZone(); });
}

void GravityZones::EnterNoGravityZone() {
  BusBody().useGravity = false;
  FadeTint(0, kTintAlpha);
  Menu().effectAudioSource->PlayOneShot(LoadClip("Audios/GravityLoopUp"));
  gravityCo = StartSequence(GravityEffect());
}

Sequence GravityZones::GravityEffect() {
  co_await GameSeconds(kLoopAfterSeconds);
  // Made on first use, then only switched on and off.
  if (!gravitySoundObject)
    gravitySoundObject = Instantiate(Resources::RequireTemplate("Misc/GravitySound"));
  gravitySoundObject->SetActive(true);
}

void GravityZones::ExitNoGravityZone() {
  // Gravity already on means there is no zone to leave, so nothing fades or sounds.
  if (std::exchange(BusBody().useGravity, true)) return;
  FadeTint(kTintAlpha, 0);
  ShowIfPresent(gravitySoundObject, false);
  Menu().effectAudioSource->PlayOneShot(LoadClip("Audios/GravityDown"));
  // Leaving within 0.87 s would otherwise let the loop start outside the zone.
  gravityCo.Stop();
}

void GravityZones::FadeTint(float from, float to) const {
  gravityEffect->SetActive(true);
  AlphaTween& fade = *gravityEffect->Get<AlphaTween>();
  fade.from = from;
  fade.to = to;
  fade.Restart();
}

void GravityZones::DisableGravityEffect() { gravityEffect->SetActive(false); }

}  // namespace coachline

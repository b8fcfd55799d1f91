/*
 * Turns a skidding tyre into smoke and marks, and the engine's revolutions into the pitch and
 * volume of its sound.
 */
#include "template/race_effects.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "template/car_engine.h"

namespace coachline::circuit {

void WheelEffects::EmitTyreSmoke(const WheelHit& hit) {
  smoke->Emit(1);
  lastMark = marks->AddMark(hit.point, hit.normal, 0.6f, 0.3f, lastMark);
}

void EngineNote::Update() {
  // At 3150 rpm this is 0.5: the pitch eases towards 2.4 and the volume is 0.375.
  const float revs = InverseLerp(800, 5500, std::abs(Owner().Get<CarEngine>()->GetCurrentRPM()));
  AudioSource& sound = *Owner().Get<AudioSource>();
  sound.pitch = Lerp(sound.pitch, Lerp(1.2f, 3.6f, revs), 12 * Time::Delta());
  sound.volume = Lerp(0.25f, 0.5f, revs);
}

}  // namespace coachline::circuit

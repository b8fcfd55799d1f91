#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/render/skid_marks.h"
#include "engine/wheeled/wheel_collider.h"

namespace coachline::circuit {

/// The smoke, screech and marks of one skidding tyre.
class WheelEffects : public Component {
 public:
  Ref<ParticleSystem> smoke;
  Ref<AudioSource> sound;
  Ref<SkidMarks> marks;

  /// Also lays a trail, until `EndSkidTrail`.
  void EmitTyreSmoke(const WheelHit& hit);
  void EndSkidTrail() { lastMark = SkidMarks::kNewTrack; }
  void PlayAudio() const { sound->Play(); }
  void StopAudio() const { sound->Stop(); }
  bool PlayingAudio() const { return sound->IsPlaying(); }

 private:
  int lastMark = SkidMarks::kNewTrack;
};

/// Pitches the sound on its object by the revolutions of the car there.
class EngineNote : public Component {
 public:
  void Update() override;
};

}  // namespace coachline::circuit

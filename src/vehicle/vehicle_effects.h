#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace coachline {

class ParticleSystem;
class SkidMarks;
class VehicleController;
class VehicleWheel;

/// What a bus leaves behind: skid marks, tyre smoke, dust and the sparks of a contact.
class VehicleEffects : public Component {
 public:
  void ThrowSparks(Vec3 point, Vec3 normal);

  void Start() override;
  void FixedUpdate() override;

 private:
  struct Track {
    Ref<VehicleWheel> wheel;
    Ref<ParticleSystem> smoke;
    int lastMark = -1;
    Vec3 lastPoint{0};
  };

  void MarkGround(Track& track);
  void RaiseSmoke(Track& track);
  void RaiseDust() const;

  Ref<VehicleController> controller;
  Ref<SkidMarks> skidMarks;
  Ref<ParticleSystem> sparks;
  std::vector<Track> tracks;
};

}  // namespace coachline

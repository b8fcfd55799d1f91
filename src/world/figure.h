#pragma once

#include <optional>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace coachline {

class Animator;
class NavMeshAgent;

/// The navigation area that people walk on.
inline constexpr uint32_t kPedestrianAreas = 1 << 3;

/// The nearest walkable point to a random one within `radius` of `origin`.
std::optional<Vec3> RandomWalkablePoint(Vec3 origin, float radius);

/// The screams of a figure that is hit.
class PassengerSounds : public Component {
 public:
  enum class Sex { woman, man };
  void playAudio(Sex sex);

  std::vector<AudioClipPtr> hitScreamsMan, hitScreamsWoman;
};

/// A suitcase: shows one of its children, drawn at random.
class Bags : public Component {
 public:
  void Start() override;
  int BagNum = 0;
};

/// The body of a person, whatever its role: it animates, walks, and falls when a vehicle hits it.
/// `Passenger`, `Conductor` and `Pedestrian` are the roles that move it.
class Figure : public Component, public ContactListener {
 public:
  void Awake() override;
  void OnTriggerEnter(Collider& other) override;

  /// Only then does it carry a sensor, so a bus never takes its passengers for its own body.
  void SetCarCanHit(bool canHit) const;
  void Animate(std::string_view trigger) const;
  /// Turns towards a point at `rotateSpeed`.
  void Face(Vec3 target) const;
  /// Walks straight at a point, off the navigation mesh; true once it is within `arrival` metres.
  bool goToPos(Vec3 target, float arrival) const;
  /// Walks to a point over the navigation mesh; true once it is within `arrival` metres, or as
  /// near as the mesh lets it get.
  bool WalkTo(Vec3 target, float arrival) const;
  /// Sets out for a random place within `radius`.
  void randomPosToWalk(float radius) const;

  Ref<Animator> anim;
  Ref<NavMeshAgent> nm;
  Ref<GameObject> characterMesh, sittingPassenger, suitcase;
  PassengerSounds::Sex _sex = PassengerSounds::Sex::man;

  float walkSpeed = 1.1f;      // m/s
  float rotateSpeed = 420;     // degrees per second
  float targetOffset = 0.25f;  // m; the base of every arrival distance
  /// Speeds up its direct walking.
  float pace = 1;

  bool die = false;
  int closeTriggerAfterHit = 6;  // s
  float destroyAfterDie = 10;    // s

 private:
  void Fall(Vec3 push);
};

}  // namespace coachline

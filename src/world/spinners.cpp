/*
 * Moves scenery by itself: some classes turn their object a little on every tick or physics step,
 * others start one endless tween and leave it running.
 */
#include "world/spinners.h"

#include "core/the_manager.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"

namespace coachline {

void RotateGameObject::LateUpdate() {
  GameObject& object = Owner();
  // A local spin also runs on real time, so the game's time scale does not affect it.
  const float seconds = useUnscaledTime || local ? Time::RealDelta() : Time::Delta();
  const Vec3 turn = Vec3(rot_speed_x, rot_speed_y, rot_speed_z) * seconds;
  if (local) {
    object.Rotate(turn);
  } else {
    // Multiplying from the left turns the object about the world's axes, not its own.
    object.SetRotation(Euler(turn) * object.Rotation());
  }
  if (!arrow || !TheManager::carObject) return;
  Distance = Length(object.Position() - TheManager::carObject->Position());
  Vec3 place = object.LocalPosition();
  // The height eases towards a target: 9 at 20 m, 14 at the bus. At 44 m the slope gives 14 - 11 =
  // 3, the resting height, so there is no jump.
  place.y = Lerp(place.y, Distance < 44 ? 14 - 0.25f * Distance : 3, Time::Delta());
  object.SetLocalPosition(place);
}

void Rotateobject::Start() { Owner().Rotate({0, Random().Range(0.0f, 360.0f), 0}); }

void Rotateobject::Update() { Owner().Rotate({0, speed * Time::Delta(), 0}); }

void RigidbodyRotator::FixedUpdate() { Owner().Rotate(velocity * 0.7f * Time::Delta()); }

void HammerMover::Start() {
  Tween(Owner()).Rotate({0, 0, rotateZ}, 3, Tween::kZ).Ease(Ease::InOutQuad).PingPong();
}

void PlatformMover::Start() {
  // A movingTime of 2 makes one slide last 3 s.
  Tween(Owner())
      .MoveLocal(Owner().LocalPosition() + moveDistance, movingTime * 1.5f)
      .Ease(Ease::InOutCubic)
      .PingPong();
}

}  // namespace coachline

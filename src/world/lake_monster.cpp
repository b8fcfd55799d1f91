/*
 * Eases one object after another on each tick, and shows or hides a list of objects as the player
 * enters or leaves.
 */
#include "world/lake_monster.h"

#include "engine/physics/collider.h"
#include "engine/scene/time.h"

namespace coachline {

void LakeMonster::Update() {
  GameObject& body = Owner();
  body.SetPosition(Lerp(body.Position(), followTarget->Position(), maxFollowSpeed * Time::Delta()));
  const Vec3 blend =
      ToEuler(Lerp(body.Rotation(), followTarget->Rotation(), lookSpeed * Time::Delta()));
  // Pitch and yaw follow the target, while the body keeps its own roll.
  body.SetEulerAngles({blend.x, blend.y, body.EulerAngles().z});
}

void LakeMonsterTrigger::Show(const Collider& visitor, bool shown) const {
  if (visitor.Carrier().tag != "Player") return;
  for (const Ref<GameObject>& object : objs) object->SetActive(shown);
}

}  // namespace coachline

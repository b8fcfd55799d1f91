#include "world/diamond_trail.h"

#include "engine/navigation/nav_agent.h"
#include "engine/scene/game_object.h"

namespace coachline {
namespace {
constexpr float kSpacing = 10;  // m
}  // namespace

void diamond::Start() { startPos = Owner().Position(); }

void diamond::Update() {
  const Ref<NavMeshAgent> agent = Owner().Get<NavMeshAgent>();
  // A new path only when the target has moved, not every tick.
  if (agent && target && (!headingFor || *headingFor != target->Position())) {
    headingFor = target->Position();
    agent->SetDestination(*headingFor);
  }
  const Vec3 at = Owner().Position();
  if (Distance(at, startPos) <= kSpacing) return;
  if (ttt) Instantiate(ttt, at, kNoRotation, parent);
  startPos = at;
}

}  // namespace coachline

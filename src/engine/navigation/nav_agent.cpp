/*
 * Walks an object along the corners of a planned path, one stride per Update. It plans again when
 * the destination changes, when the last path was still pending, or when the object is no longer
 * where the agent left it, which a comparison with leftAt shows. The index next points at the
 * first corner not yet reached, so a path is used up once next equals the number of corners.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/scene/time.h"

namespace coachline {
namespace {

constexpr float kSamePlace = 0.05f;  // m
constexpr float kWarpReach = 4;      // m

}  // namespace

bool NavMeshAgent::SetDestination(Vec3 place) {
  if (!Running() || !IsFinite(place)) return false;
  // A path walked to its end still has its corners and counts as planned, so asking again for the
  // place it stands at starts no new query.
  const bool planned = !path.corners.empty() && Distance(Owner().Position(), leftAt) < kSamePlace;
  if (planned && Distance(place, destination) < kSamePlace) return true;
  destination = place;
  Plan();
  return true;
}

void NavMeshAgent::Plan() {
  leftAt = Owner().Position();
  path = navigation::CalculatePath(leftAt, destination, areaMask);
  next = 0;
}

void NavMeshAgent::ResetPath() {
  path = {};
  next = 0;
  velocity = kZero;
}

void NavMeshAgent::Warp(Vec3 place) {
  const auto ground = navigation::SamplePosition(place, kWarpReach, areaMask);
  Owner().SetPosition(ground ? ground->position : place);
  ResetPath();
}

float NavMeshAgent::RemainingDistance() const {
  float metres = 0;
  Vec3 from = Owner().Position();
  for (size_t i = next; i < path.corners.size(); ++i) {
    metres += Distance(std::exchange(from, path.corners[i]), path.corners[i]);
  }
  return metres;
}

void NavMeshAgent::Update() {
  velocity = kZero;
  const Vec3 start = Owner().Position();
  if (path.pending || (HasPath() && Distance(start, leftAt) > kSamePlace)) Plan();
  if (isStopped || !HasPath() || Time::Delta() <= 0) return;
  // Negative once the agent is inside stoppingDistance; no corner is then passed, and the clamp
  // below keeps it standing.
  float stride = std::min(speed * Time::Delta(), RemainingDistance() - stoppingDistance);
  leftAt = start;
  // One stride may pass several corners. The small slack keeps rounding from leaving a corner just
  // out of reach.
  while (HasPath() && stride + 1e-4f >= Distance(leftAt, path.corners[next])) {
    stride -= Distance(leftAt, path.corners[next]);
    leftAt = path.corners[next++];
  }
  if (HasPath()) leftAt = MoveTowards(leftAt, path.corners[next], std::max(stride, 0.0f));
  velocity = (leftAt - start) / Time::Delta();
  // Moved and turned at once, so the parts below are told once.
  if (Length(Flat(velocity)) > 0.01f) {
    Owner().SetPose(leftAt, RotateTowards(Owner().Rotation(), LookRotation(Flat(velocity)),
                                          angularSpeed * Time::Delta()));
  } else {
    Owner().SetPosition(leftAt);
  }
}

void NavMeshObstacle::OnEnable() {
  surface = NavMeshSurface::Active();
  if (surface)
    blocker = surface->AddBlocker({{Owner().TransformPoint(center), Owner().Rotation()}, size});
}

void NavMeshObstacle::OnDisable() {
  // The number belongs to the surface that gave it, which may no longer be the active one.
  if (surface) surface->RemoveBlocker(blocker);
}

}  // namespace coachline

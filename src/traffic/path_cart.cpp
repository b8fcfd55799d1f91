/*
 * Moves carts along paths and steers the one that keeps level with the bus or with another cart.
 * FixedUpdate turns m_Speed into a new position, while distanceToSpeed resets that speed at
 * intervals.
 */
#include "traffic/path_cart.h"

#include "core/the_manager.h"
#include "engine/navigation/spline_path.h"
#include "engine/scene/time.h"

namespace coachline {

void PathCart::SetCartPosition(float distanceAlongPath) {
  if (!m_Path) return;
  m_Position = m_Path->Standardize(distanceAlongPath);
  const auto [position, rotation] = m_Path->PoseAt(m_Position, segment);
  Owner().SetPose(position, rotation);
}

void PathCart::FixedUpdate() {
  // Any time scale other than 1 holds the cart still, slow motion included.
  if (m_UpdateMethod == UpdateMethod::PhysicsStep && Time::Scale() == 1) {
    SetCartPosition(m_Position + m_Speed * Time::Delta());
  }
}

void PathFollowPlayer::Start() {
  InvokeRepeating(1, repeatRate * 0.5f, &PathFollowPlayer::distanceToSpeed);
}

void PathFollowPlayer::distanceToSpeed() {
  PathCart& cart = *Owner().Get<PathCart>();
  const GameObject& target = followOtherPath ? Otherfollower->Owner() : *TheManager::carObject;
  const float now = Distance(Owner().Position(), target.Position());
  if (now >= static_cast<float>(distance)) {
    // Out of range the sign of speed is kept and only its size is multiplied: 20 becomes 400, or
    // 200 behind another cart. The remembered distance is not updated here.
    cart.m_Speed = static_cast<float>(speed * (followOtherPath ? 10 : 20));
    return;
  }
  const bool receding = now > std::exchange(_distanceToPlayer, now);
  if (receding) speed = -speed;
  if (!receding || !followOtherPath) cart.m_Speed = static_cast<float>(speed);
}

}  // namespace coachline

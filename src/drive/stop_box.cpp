#include "drive/stop_box.h"

#include "drive/checkpoint_course.h"
#include "engine/physics/collider.h"
#include "vehicle/vehicle_controller.h"

namespace coachline {
namespace {
constexpr float kCompleteSeconds = 0.5f;
}

void TrailerBreakPoint::CountWall(int change) {
  m_ControlCount += change;
  m_breakable = m_ControlCount == 2;
  if (m_breakable) Invoke(kCompleteSeconds, &TrailerBreakPoint::Completed);
}

void TrailerBreakPoint::Completed() { Drive<CheckpointCourse>().MoveCheckpointCollider(); }

void TrailerBreakChecker::SetOccupied(const Collider& by, bool occupied) {
  // A seated passenger has a body of its own, so it is not taken for the bus.
  if (once != occupied || !by.Carrier().Get<VehicleController>()) return;
  once = !occupied;
  Owner().GetInParent<TrailerBreakPoint>()->CountWall(occupied ? 1 : -1);
}

void TrailerBreakChecker::OnDisable() {
  // Hiding reports no exit, and a box that is shown again must start empty.
  if (std::exchange(once, true)) return;
  if (const auto box = Owner().GetInParent<TrailerBreakPoint>()) box->CountWall(-1);
}

}  // namespace coachline

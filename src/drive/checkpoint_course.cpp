#include "drive/checkpoint_course.h"

namespace coachline {

void CheckpointCourse::MoveCheckpointCollider() {
  // TODO: go on to the next checkpoint, or finish the event.
}

void CheckpointCourse::RestartZone(Ref<GameObject>) {
  // TODO: fade out and respawn the bus.
}

}  // namespace coachline

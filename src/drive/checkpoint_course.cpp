#include "drive/checkpoint_course.h"

#include "drive/event_finish.h"

namespace coachline {

void CheckpointCourse::MoveCheckpointCollider() {
  // TODO: move the marker on to the next checkpoint.
  if (++Menu().currentCheckpointNumber == std::ssize(checkpoints))
    Topic<EventFinish>().FinishedEvent();
}

void CheckpointCourse::RestartZone(Ref<GameObject>) {
  // TODO: fade out and respawn the bus.
}

// TODO: these are the challenges' own.
Sequence CheckpointCourse::StartTimeTrial(bool) { co_return; }
Sequence CheckpointCourse::StartParkour() { co_return; }
void CheckpointCourse::FailedEvent() {}
void CheckpointCourse::CleanUpAfterFinish(const std::string&) {}
void CheckpointCourse::CleanUpAfterCancel(const std::string&) {}

}  // namespace coachline

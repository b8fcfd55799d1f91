#include <fmt/core.h>

#include "drive/bus_recovery.h"
#include "drive/checkpoint_course.h"
#include "drive/event_exits.h"
#include "drive/event_start.h"
#include "drive/stunt_events.h"
#include "engine/scene/resources.h"
#include "engine/ui/widget_tween.h"
#include "support/freeroam_test.h"
#include "world/checkpoints.h"
#include "world/event_properties.h"
#include "world/game_play_manager.h"

namespace coachline {
namespace {

class ChallengeTest : public FreeroamTest {
 protected:
  static Ref<EventProperties> Marker(const std::string& type, const std::string& number) {
    for (const auto& event :
         GamePlayManager::Instance->eventsParent->GetAllInChildren<EventProperties>()) {
      if (event->eventType == type && event->eventNo == number) return event;
    }
    return nullptr;
  }

  void Begin(const std::string& type, const std::string& number) {
    MenuController::Instance->eventProperties = Marker(type, number);
    Drive<EventStart>().StartEvent(false);
    RunFor(5);
  }
};

TEST_F(ChallengeTest, EveryCourseHasCheckpointsFarEnoughApart) {
  const auto check = [](const Template& course) {
    const auto& checkpoints = course.Prototype().Get<CheckPointKeeper>()->checkpoints;
    ASSERT_FALSE(checkpoints.empty()) << course.Name();
    for (std::size_t i = 1; i < checkpoints.size(); ++i) {
      const float leg = Distance(checkpoints[i - 1]->Position(), checkpoints[i]->Position());
      EXPECT_TRUE(leg > 30 && leg < 200) << course.Name() << " leg " << i << ": " << leg;
    }
  };
  for (const char* root : {"Events", "EventsOnline"}) {
    std::size_t count = 0;
    for (int level = 0; level < 3; ++level) {
      for (const char* kind :
           {"TimeTrials", "Parkours", "StreetShows", "DriftExtremes", "DragRace"}) {
        const auto courses =
            Resources::LoadAllTemplates(fmt::format("{}/{}/{}", root, level, kind));
        std::ranges::for_each(courses, check);
        count += courses.size();
      }
    }
    EXPECT_EQ(count, root == std::string("Events") ? 24u : 27u);
  }
}

TEST_F(ChallengeTest, MarkersFollowTheStoredLevels) {
  keys::EventLevel("JumpX", "0").Set(2);
  keys::EventLevel("JumpX", "1").Set(3);
  StartDrive();
  EXPECT_EQ(Marker("JumpX", "0")->cashReward, 6000);
  EXPECT_FALSE(Marker("JumpX", "1"));
}

TEST_F(ChallengeTest, AnEventHasOneVerdict) {
  StartDrive();
  Begin("StreetShow", "0");
  Drive<EventStart>().Timer().time = 0;
  RunFor(0.1f);
  Drive<StuntEvents>().StreetShowPointUp(100000);
  Drive<CheckpointCourse>().MoveCheckpointCollider();
  EXPECT_EQ(keys::Cash.Get(), 0);

  Drive<EventExits>().LeaveButton();
  RunFor(1);
  Begin("Parkour", "0");
  Drive<StuntEvents>().StreetShowPointUp(100000);
  EXPECT_EQ(keys::Cash.Get(), 0);
  for (int step = 0; step < 8; ++step) Drive<CheckpointCourse>().MoveCheckpointCollider();
  EXPECT_EQ(keys::Cash.Get(), 2000);
}

TEST_F(ChallengeTest, LapsRunThroughTheCheckpointsAgain) {
  keys::EventLevel("TimeTrial", "0").Set(2);
  StartDrive();
  Begin("TimeTrial", "0");
  auto& course = Drive<CheckpointCourse>();
  for (std::size_t step = 1; step < 2 * course.checkpoints.size(); ++step)
    course.MoveCheckpointCollider();
  EXPECT_EQ(course.currentLap, 1);
  EXPECT_EQ(keys::Cash.Get(), 0);
  course.MoveCheckpointCollider();
  EXPECT_EQ(keys::Cash.Get(), 8000);
}

TEST_F(ChallengeTest, TwoQuickRespawnsLeaveTheFadeAsItWas) {
  StartDrive();
  const AlphaTween& fade = *MenuController::Instance->faderEvent->Get<AlphaTween>();
  const float usual = fade.duration;
  for (int i = 0; i < 2; ++i) {
    Drive<BusRecovery>().RestartZone();
    RunFor(2);
  }
  RunFor(3);
  EXPECT_EQ(fade.duration, usual);
}

}  // namespace
}  // namespace coachline

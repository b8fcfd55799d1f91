/*
 * Plays the challenges from their markers to their verdicts and checks what they pay. Begin picks
 * a marker and starts its event on a loaded drive; the tests then either steer the bus by keys or
 * call the course and stunt parts directly, which brings an event to its end in a few steps.
 * Results are read from the stored cash and level keys, so a level has to be stored before
 * StartDrive for the markers to follow it.
 */
#include <fmt/core.h>

#include "content/challenges/challenge_book.h"
#include "drive/bus_recovery.h"
#include "drive/checkpoint_course.h"
#include "drive/drive_distances.h"
#include "drive/event_exits.h"
#include "drive/event_start.h"
#include "drive/free_roam_score.h"
#include "drive/result_panels.h"
#include "drive/road_services.h"
#include "drive/stunt_events.h"
#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/resources.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_tween.h"
#include "support/freeroam_test.h"
#include "vehicle/vehicle_controller.h"
#include "world/checkpoints.h"
#include "world/event_properties.h"
#include "world/game_play_manager.h"

namespace coachline {
namespace {

class ChallengeTest : public FreeroamTest {
 protected:
  // Needs a loaded drive. The result is null when no marker matches, which is how a challenge with
  // no level left is recognised.
  static Ref<EventProperties> Marker(const std::string& type, const std::string& number) {
    for (const auto& event :
         GamePlayManager::Instance->eventsParent->GetAllInChildren<EventProperties>()) {
      if (event->eventType == type && event->eventNo == number) return event;
    }
    return nullptr;
  }

  // The marker goes into the menu first, because StartEvent takes no event of its own. The five
  // seconds let the start play out before a test acts.
  void Begin(const std::string& type, const std::string& number) {
    MenuController::Instance->eventProperties = Marker(type, number);
    Drive<EventStart>().StartEvent(false);
    RunFor(5);
  }
};

TEST_F(ChallengeTest, EveryCourseHasCheckpointsFarEnoughApart) {
  const auto check = [](const Template& course) {
    const auto& checkpoints = course.Prototype().Get<CheckPointKeeper>()->checkpoints;
    // A failed ASSERT leaves only this lambda, so the other courses are still checked.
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
    // The total covers 15 folders, three levels of five kinds. The std::string makes this a
    // comparison of text and not of pointers.
    EXPECT_EQ(count, root == std::string("Events") ? 24u : 27u);
  }
}

/// Drives along a line by the keys alone, until `done`; returns the seconds that it took.
float DriveAlong(Game& game, const Polyline& line, float kmh, const std::function<bool()>& done) {
  const VehicleController& bus = *TheManager::vehicle_controller;
  // Sends a key event only when the state changes, so a key held over many ticks is pressed once.
  const auto hold = [&input = GetSystem<Input>()](Key key, bool down) {
    if (down != input.Held(key)) down ? input.KeyDown(key) : input.KeyUp(key);
  };
  float along = 0;
  int ticks = 0;
  // Gives up after 14400 ticks, 240 seconds at 60 a second. The caller then finds the level not
  // raised, so a stuck bus fails the test and does not hang it.
  for (; !done() && ticks < 240 * 60; ++ticks) {
    // The search starts at the last place found and reaches 10 further, so the bus neither slips
    // back nor jumps to a later stretch of the line that passes close by.
    along = line.ClosestTo(bus.Owner().Position(), along, along + 10).along;
    // The point aimed at moves ahead with speed: 11 along the line at a speed of 30, 14.3 at 50.
    const Vec3 aim = line.PositionAt(along + 6 + bus.speed / 6) - bus.Owner().Position();
    // An angle of 25 or more asks for full lock, and one of 10 for 0.4 of it.
    const float wanted = Clamp(SignedAngle(bus.Owner().Forward(), Flat(aim), kUp) / 25, -1, 1);
    // A key is all or nothing, so it is held just until the steering reaches the wanted value.
    // Below 0.02 neither key is pressed, which keeps the bus from twitching on a straight.
    hold(Key::D, wanted > 0.02f && bus.steerInput < wanted);
    hold(Key::A, wanted < -0.02f && bus.steerInput > wanted);
    // Like a player, it eases off where the line bends away more than the wheels turn.
    const float bendKmh = std::abs(wanted) < 0.6f ? kmh : std::min(kmh, 30.f);
    hold(Key::W, bus.speed < bendKmh);
    game.Tick();
  }
  // A key left down would still be held when the next challenge begins.
  for (const Key key : {Key::A, Key::D, Key::W}) hold(key, false);
  return static_cast<float>(ticks) / 60;
}

TEST_F(ChallengeTest, AStockBusCanWinEverySmashAndParkourLevel) {
  keys::CompletedTutorialGamePlay.Set(1);
  for (const Challenge& challenge : GetChallengeBook().challenges) {
    const EventRecord& event = challenge.record;
    const bool smash = event.eventType == "StreetShow";
    if (!smash && event.eventType != "Parkour") continue;
    const IntKey level = keys::EventLevel(event.eventType, event.eventNo);
    level.Set(challenge.level);
    StartDrive();
    Begin(event.eventType, event.eventNo);

    Polyline line({challenge.start.position});
    for (const Vec3& next : smash ? challenge.boxes : challenge.points) line.Append(next);
    const float seconds =
        DriveAlong(game, line, smash ? 50 : 22, [] { return Drive<EventStart>().eventFinished; });
    // The event also finishes when it is lost; only a win moves the stored level up by one.
    EXPECT_EQ(level.Get(), challenge.level + 1)
        << challenge.name << ": " << Drive<StuntEvents>().smashPoints;
    RecordProperty(fmt::format("{} {}", challenge.name, challenge.level), RoundToInt(seconds));
  }
}

TEST_F(ChallengeTest, MarkersFollowTheStoredLevels) {
  keys::EventLevel("JumpX", "0").Set(2);
  keys::EventLevel("JumpX", "1").Set(3);
  StartDrive();
  EXPECT_EQ(Marker("JumpX", "0")->cashReward, 6000);
  // Level 3 lies past the last one, as levels run from 0 to 2, so there is no marker.
  EXPECT_FALSE(Marker("JumpX", "1"));
}

TEST_F(ChallengeTest, AnEventHasOneVerdict) {
  StartDrive();
  Begin("StreetShow", "0");
  // Running out of time is the verdict here. The points and the checkpoint that follow would
  // otherwise still be able to win.
  Drive<EventStart>().Timer().time = 0;
  RunFor(0.1f);
  Drive<StuntEvents>().StreetShowPointUp(100000);
  Drive<CheckpointCourse>().MoveCheckpointCollider();
  EXPECT_EQ(keys::Cash.Get(), 0);

  Drive<EventExits>().LeaveButton();
  RunFor(1);
  Begin("Parkour", "0");
  // Smash points do not win a Parkour; its eight checkpoint steps do, and they pay 2000 once.
  Drive<StuntEvents>().StreetShowPointUp(100000);
  EXPECT_EQ(keys::Cash.Get(), 0);
  for (int step = 0; step < 8; ++step) Drive<CheckpointCourse>().MoveCheckpointCollider();
  EXPECT_EQ(keys::Cash.Get(), 2000);
}

TEST_F(ChallengeTest, ThePrizeAndTheTotalCountUpTogether) {
  StartDrive();
  // Odd amounts, so that halves of a unit come up while the prize counts.
  keys::Cash.Set(30001);
  Marker("Parkour", "0")->cashReward = 1437;
  Begin("Parkour", "0");
  for (int step = 0; step < 8; ++step) Drive<CheckpointCourse>().MoveCheckpointCollider();
  const ResultPanels& panels = Drive<ResultPanels>();
  // Turns "1,437" into 1437. Text that is no number gives -1, which the loop below passes over
  // like a prize still at zero.
  const auto amount = [](const Ref<Label>& label) {
    std::string digits = label->text;
    std::erase(digits, ',');
    return ParseInt(digits).value_or(-1);
  };
  int counted = 0;
  for (int tick = 0; tick < 8 * 60; ++tick) {
    game.Tick();
    if (!panels.finishedCashPivot->Active() || amount(panels.finishedCashLabel) <= 0) continue;
    // The labels must agree at every tick, not just at the end. At half the prize, 718.5 and
    // 30719.5, rounding each to its even neighbour would show 718 and 30720, which are 30002
    // apart.
    ASSERT_EQ(amount(panels.totalCashLabel) - amount(panels.finishedCashLabel), 30001)
        << panels.finishedCashLabel->text << " of " << panels.totalCashLabel->text;
    ++counted;
  }
  // Without this the test would pass even if the panel never opened, since the loop would skip
  // every tick.
  EXPECT_GT(counted, 30) << "the prize was not counted up";
}

TEST_F(ChallengeTest, BoxHitsAddUpInOnePopUpUntilTwoSecondsPass) {
  StartDrive();
  Begin("StreetShow", "0");
  auto& show = Drive<StuntEvents>();
  const auto popUp = [&show] {
    return show.smashPointParent->ActiveSelf() ? show.smashPointLabel->text : "";
  };
  show.StreetShowPointDown(300);
  EXPECT_EQ(popUp(), "Smash:  -300");
  EXPECT_EQ(show.smashPointLabel->color, (Color{1, 0, 0, 1}));
  RunFor(2.1f);
  EXPECT_EQ(popUp(), "");
  // The second hit comes 1.9 seconds after the first, inside the two seconds, so both share one
  // pop-up.
  for (const float pause : {1.9f, 0.f}) {
    show.StreetShowPointUp(300);
    RunFor(pause);
  }
  EXPECT_EQ(popUp(), "Smash:  +600");
  RunFor(2.1f);
  show.StreetShowPointUp(300);
  EXPECT_EQ(popUp(), "Smash:  +300");
  // The pop-up starts afresh but the score runs on: -300 + 600 + 300 = 600.
  EXPECT_EQ(show.smashPoints, 600);
}

TEST_F(ChallengeTest, LapsRunThroughTheCheckpointsAgain) {
  keys::EventLevel("TimeTrial", "0").Set(2);
  StartDrive();
  Begin("TimeTrial", "0");
  auto& course = Drive<CheckpointCourse>();
  // Starting at 1 stops one checkpoint short of two laps: a course of 10 takes 19 steps here. Laps
  // count from 0, so the second is lap 1, and only the step after the loop pays.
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
  // The second respawn begins two seconds after the first. If it took a duration still altered by
  // the first for the usual one, the fade would keep the wrong value.
  for (int i = 0; i < 2; ++i) {
    Drive<BusRecovery>().RestartZone();
    RunFor(2);
  }
  RunFor(3);
  EXPECT_EQ(fade.duration, usual);
}

// Taken to a course's start or to a fuel station, the bus is set down there: what it did before
// is no jump of hundreds of metres, and it does not fall onto its place.
TEST_F(ChallengeTest, APlacedBusScoresNoJumpAndIsNotDropped) {
  // Gives back a function so that the marker is looked up when the move is made, after StartDrive
  // has built the scene it belongs to.
  const auto start = [](const char* type) {
    return [type] {
      MenuController::Instance->eventProperties = Marker(type, "0");
      Drive<EventStart>().StartEvent(false);
    };
  };
  // A refuel paid for on the road takes the bus to the nearest station.
  const auto refuel = [] {
    keys::Cash.Set(5000);
    auto& services = Drive<RoadServices>();
    services.refuelTrigger = nullptr;
    services.RefuelCash();
  };
  const std::function<void()> moves[] = {start("TimeTrial"), start("Parkour"), start("StreetShow"),
                                         refuel};
  for (std::size_t move = 0; move < std::size(moves); ++move) {
    StartDrive();
    RunFor(2);
    const RigidBody& body = *Bus().Get<RigidBody>();
    const auto& score = Drive<FreeRoamScore>();
    std::string shown;
    float fall = 0;
    moves[move]();
    // The condition never holds, so this runs for the full 8 seconds and serves to sample every
    // tick. A pop-up that has gone again and the fastest fall are both kept.
    RunUntil(
        [&] {
          if (score.PopupShown()) shown = score.scoreTypeLabel->text;
          fall = std::min(fall, body.Velocity().y);
          return false;
        },
        8);
    EXPECT_EQ(shown, "") << move;
    EXPECT_EQ(score.totalJumpScore, 0) << move;
    EXPECT_EQ(Drive<DriveDistances>().jumpKM, 0) << move;
    EXPECT_GT(fall, -1) << move;
  }
}

}  // namespace
}  // namespace coachline

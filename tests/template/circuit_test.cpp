/*
 * Races the circuit scene with the player as car 0 and opponents as cars 1 to 3. `CircuitTest`
 * waits until the race is running, and the tests then read the race's own labels and menus. To
 * reach a late stage without driving there, they write to the cars' progress, speed or position
 * and let the game tick. The camera test uses the plain `GameTest`, because it has to see what
 * happens before the start.
 */
#include "engine/audio/audio_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/skid_marks.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "support/game_test.h"
#include "template/car_engine.h"
#include "template/ui_manager.h"
#include "template/waypoints.h"

namespace coachline::circuit {
namespace {

// Looks the instance up on each call, so it is valid only once the scene has made one.
UiManager& Race() { return *UiManager::Instance; }

class CircuitTest : public GameTest {
 protected:
  void SetUp() override {
    Scenes::Load("Circuit");
    ASSERT_TRUE(RunUntil([] { return UiManager::Instance && Race().running; }, 12));
  }

  // A reference, so that a test can put a car anywhere in the race. The distance runs on over the
  // laps and does not start again at the line.
  static float& Progress(int car) { return Race().carControl[car]->_progressDistance; }
};

using CircuitIntro = GameTest;

// The camera that shows the grid before the lights comes round beside the cars to its place behind
// the player's, and never flies low over one of them.
TEST_F(CircuitIntro, TheGridCameraComesInBesideTheCars) {
  Scenes::Load("Circuit");
  ASSERT_TRUE(RunUntil([] { return UiManager::Instance != nullptr; }, 5));
  const Ref<GameObject> dolly = FindObject("Grid Camera");
  ASSERT_TRUE(dolly && dolly->Active());
  float nearest = 1e9f;
  // `RunUntil` asks this before each tick, so it also serves to sample the distances all along the
  // camera's way.
  const auto arrived = [&] {
    if (dolly->Active()) {
      for (const auto& car : Race().car)
        nearest = std::min(nearest, Distance(dolly->Position(), car->Owner().Position()));
    }
    return !dolly->Active();
  };
  ASSERT_TRUE(RunUntil(arrived, 10));
  EXPECT_GT(nearest, 5.5f);
}

TEST_F(CircuitTest, TheLoopIsOneLapLongAndRepeats) {
  const WaypointManager& loop = *Race().carControl[0]->_waypointManager;
  EXPECT_NEAR(loop.Length(), TrackManager::kLapLength, 0.1f);
  // A position 300 past the end must be the one 300 past the start.
  EXPECT_TRUE(Near(loop.GetRoutePosition(loop.Length() + 300), loop.GetRoutePosition(300), 0.01f));
}

TEST_F(CircuitTest, OpponentsLapOnTheRoadPastAParkedPlayer) {
  float widest = 0;
  const auto allHome = [&] {
    for (int i = 1; i < 4; ++i) {
      const TrackManager& car = *Race().carControl[i];
      const Vec3 line = car._waypointManager->GetRoutePosition(Progress(i));
      // Measures only this stretch, which leaves out the cars' way from their grid places to the
      // line.
      if (Progress(i) > 200 && Progress(i) < 1700) {
        widest = std::max(widest, Distance(line, car.Owner().Position()));
      }
    }
    // The minimum waits for the slowest of the three to complete three laps.
    return std::min({Progress(1), Progress(2), Progress(3)}) > 3 * TrackManager::kLapLength;
  };
  EXPECT_TRUE(RunUntil(allHome, 240));
  EXPECT_LT(widest, 9);
}

TEST_F(CircuitTest, ATieRanksLastAndTheResultStandsOnceTheRaceIsOver) {
  EXPECT_EQ(Race().pos1->text, "4");  // all level on the grid
  // The player is just short of three laps and car 1 is already past them, so the player is about
  // to finish second.
  Progress(0) = 3 * TrackManager::kLapLength - 0.1f;
  Progress(1) = Progress(0) + 500;
  Race().car[0]->Owner().SetPosition({0, 0, -3});
  RunFor(0.1f);
  EXPECT_FALSE(Race().finalMenu->Active());

  // Moves the player 6 forward over the line, which completes the last lap.
  Race().car[0]->Owner().SetPosition({0, 0, 3});
  RunFor(0.1f);
  EXPECT_TRUE(Race().finalMenu->Active());
  // Both other cars are now ahead, which would make the player fourth if the ranking were still
  // running.
  Progress(2) = Progress(3) = Progress(0) + 100;
  RunFor(0.1f);
  EXPECT_EQ(Race().txtFinal->text, "You finished 2nd.");
}

TEST_F(CircuitTest, TheSpeedIsPaddedAndReadsZeroBackwards) {
  // The fraction is cut off and not rounded: 9.9 reads 009 and 99.5 reads 099.
  for (const auto& [shown, text] : {std::pair{9.9f, "009"}, {99.5f, "099"}, {-20.f, "000"}}) {
    Race().car[0]->Owner().Get<RigidBody>()->SetVelocity(kForward * (shown / 4.6f));
    // Called directly, so that no physics tick changes the speed before it is read.
    Race().Update();
    EXPECT_EQ(Race().txtSpeed->text, text);
  }
}

// A needle turns about its dial's axis only, from where it rests, and keeps whatever tilt it has.
TEST_F(CircuitTest, TheNeedlesTurnOnTheirDialsAndKeepTheirTilt) {
  CarEngine& car = *Race().car[0];
  car.interiorActive = true;
  EXPECT_TRUE(Near(car.SpeedNeedle.object->LocalEulerAngles(), {0, 0, 120}, 0.01f));
  // The tilt in x and y must come through unchanged, while z may stray by 1 as the car need not
  // stand perfectly still.
  car.SpeedNeedle.rest = {8, 4, 120};
  car.Owner().Get<RigidBody>()->SetVelocity(kZero);
  RunFor(1);
  const Vec3 angles = car.SpeedNeedle.object->LocalEulerAngles();
  EXPECT_NEAR(angles.x, 8, 0.01f);
  EXPECT_NEAR(angles.y, 4, 0.01f);
  EXPECT_NEAR(angles.z, 120, 1);
}

// Tracks stay a while, then fade out.
TEST_F(CircuitTest, SkidMarksFadeAfterAWhile) {
  SkidMarks& marks = *FindObject("SkidMarks")->Get<SkidMarks>();
  const int first = marks.AddMark({0, 0, 0}, kUp, 0.6f, 0.3f, SkidMarks::kNewTrack);
  // Each mark is given the index of the one before, which joins the three into one track.
  const int last = marks.AddMark({0, 0, 1}, kUp, 0.6f, 0.3f, first);
  const int laid = marks.AddMark({0, 0, 2}, kUp, 0.6f, 0.3f, last);
  RunFor(marks.persistSeconds - 0.5f);
  EXPECT_FLOAT_EQ(marks.OpacityOf(last), 0.6f);
  RunFor(0.5f + marks.fadeSeconds / 2);
  // Halfway through the fade, the opacity of 0.6 is down to half.
  EXPECT_NEAR(marks.OpacityOf(last), 0.3f, 0.02f);
  RunFor(marks.fadeSeconds / 2 + 0.1f);
  EXPECT_EQ(marks.OpacityOf(last), 0);
  // They faded, and did not give way to the marks that the racing cars lay since.
  EXPECT_LT(marks.AddMark({0, 0, 3}, kUp, 0.6f, 0.3f, laid) - laid, marks.capacity);
}

TEST_F(CircuitTest, ThePauseControlIsRoundAndGivesTheVolumeBack) {
  MenuPause& pause = *Race().instMenuUI->GetInChildren<MenuPause>();
  const Vec2 middle(pause.Owner().Position());
  EXPECT_TRUE(GetSystem<UiSystem>().HitTest(middle));
  // 29 along both axes is about 41 from the middle, towards a corner, where a square control would
  // still be hit.
  EXPECT_FALSE(GetSystem<UiSystem>().HitTest(middle + 29.f));

  float& volume = GetSystem<AudioSystem>().masterVolume;
  volume = 0.4f;
  pause.OnMenuStatusChange(true);
  // The second call finds the volume already at 0 and must not store that as the one to give back.
  pause.OnMenuStatusChange(true);
  EXPECT_EQ(volume, 0);
  pause.OnMenuStatusChange(false);
  EXPECT_EQ(volume, 0.4f);
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace coachline::circuit

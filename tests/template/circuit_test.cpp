#include "engine/audio/audio_system.h"
#include "engine/physics/rigid_body.h"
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

class CircuitTest : public GameTest {
 protected:
  void SetUp() override {
    Scenes::Load("Circuit");
    ASSERT_TRUE(RunUntil([] { return UiManager::Instance && Race().running; }, 12));
  }

  static UiManager& Race() { return *UiManager::Instance; }
  static float& Progress(int car) { return Race().carControl[car]->_progressDistance; }
};

TEST_F(CircuitTest, TheLoopIsOneLapLongAndRepeats) {
  const WaypointManager& loop = *Race().carControl[0]->_waypointManager;
  EXPECT_NEAR(loop.Length(), TrackManager::kLapLength, 0.1f);
  EXPECT_TRUE(Near(loop.GetRoutePosition(loop.Length() + 300), loop.GetRoutePosition(300), 0.01f));
}

TEST_F(CircuitTest, OpponentsLapOnTheRoadPastAParkedPlayer) {
  float widest = 0;
  const auto allHome = [&] {
    for (int i = 1; i < 4; ++i) {
      const TrackManager& car = *Race().carControl[i];
      const Vec3 line = car._waypointManager->GetRoutePosition(Progress(i));
      if (Progress(i) > 200 && Progress(i) < 1700) {
        widest = std::max(widest, Distance(line, car.Owner().Position()));
      }
    }
    return std::min({Progress(1), Progress(2), Progress(3)}) > 3 * TrackManager::kLapLength;
  };
  EXPECT_TRUE(RunUntil(allHome, 240));
  EXPECT_LT(widest, 9);
}

TEST_F(CircuitTest, ATieRanksLastAndTheResultStandsOnceTheRaceIsOver) {
  EXPECT_EQ(Race().pos1->text, "4");  // all level on the grid
  Progress(0) = 3 * TrackManager::kLapLength - 0.1f;
  Progress(1) = Progress(0) + 500;
  Race().car[0]->Owner().SetPosition({0, 0, -3});
  RunFor(0.1f);
  EXPECT_FALSE(Race().finalMenu->Active());

  Race().car[0]->Owner().SetPosition({0, 0, 3});
  RunFor(0.1f);
  EXPECT_TRUE(Race().finalMenu->Active());
  Progress(2) = Progress(3) = Progress(0) + 100;
  RunFor(0.1f);
  EXPECT_EQ(Race().txtFinal->text, "You finished 2nd.");
}

TEST_F(CircuitTest, TheSpeedIsPaddedAndReadsZeroBackwards) {
  for (const auto& [shown, text] : {std::pair{9.9f, "009"}, {99.5f, "099"}, {-20.f, "000"}}) {
    Race().car[0]->Owner().Get<RigidBody>()->SetVelocity(kForward * (shown / 4.6f));
    Race().Update();
    EXPECT_EQ(Race().txtSpeed->text, text);
  }
}

TEST_F(CircuitTest, ThePauseControlIsRoundAndGivesTheVolumeBack) {
  MenuPause& pause = *Race().instMenuUI->GetInChildren<MenuPause>();
  const Vec2 middle(pause.Owner().Position());
  EXPECT_TRUE(GetSystem<UiSystem>().HitTest(middle));
  EXPECT_FALSE(GetSystem<UiSystem>().HitTest(middle + 29.f));

  float& volume = GetSystem<AudioSystem>().masterVolume;
  volume = 0.4f;
  pause.OnMenuStatusChange(true);
  pause.OnMenuStatusChange(true);
  EXPECT_EQ(volume, 0);
  pause.OnMenuStatusChange(false);
  EXPECT_EQ(volume, 0.4f);
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace coachline::circuit

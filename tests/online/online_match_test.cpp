#include <set>

#include "core/save_keys.h"
#include "core/the_manager.h"
#include "drive/challenge_setup.h"
#include "drive/drive_distances.h"
#include "drive/driving_controls.h"
#include "drive/free_roam_score.h"
#include "drive/pedals.h"
#include "drive/stunt_meter.h"
#include "engine/navigation/spline_path.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "engine/wheeled/computer_driver.h"
#include "online/ai_controller.h"
#include "online/network.h"
#include "online/online_car_manager.h"
#include "online/online_manager.h"
#include "support/game_test.h"
#include "vehicle/car_collision.h"
#include "vehicle/stock_car_properties.h"
#include "vehicle/vehicle_controller.h"
#include "world/checkpoints.h"
#include "world/game_play_manager.h"

namespace coachline {
namespace {

// A room of one: the player's own bus and three bots.
class OnlineMatch : public GameTest {
 protected:
  bool Open(EventTypeOnline type = EventTypeOnline::Race) {
    Scenes::Load("Boot");
    if (!RunUntil([] { return Scenes::Current() == "MainGarage"; })) return false;
    TheManager::onlineMode = true;
    TheManager::eventTypeOnline = type;
    OnlineManager::Get().StartGame(type);
    return RunUntil([] { return GamePlayManager::Instance && Scenes::Current() == "Freeroam"; },
                    60);
  }

  static int Buses() { return OnlineCarManager::GetCarCount(); }
  static bool Labelled(const Cars& car) {
    return car.carTransform && car.carTransform->Find("NameTag(Clone)");
  }
};

TEST_F(OnlineMatch, TheSeatsFillOnTimeAndTheBusesTakeTheGridInOrder) {
  ASSERT_TRUE(Open());
  const RoomClient& room = TheNetwork().client;
  ASSERT_TRUE(room.IsMaster());
  EXPECT_EQ(room.Members().size(), 1u);
  EXPECT_EQ(*Lookup<int>(room.RoomProperties(), "ET"), 1);
  EXPECT_FALSE(*Lookup<bool>(room.RoomProperties(), "READY"));

  // The room is closed at once, and the event starts when the five seconds of the wait are over.
  const double loaded = Time::Now();
  ASSERT_TRUE(RunUntil([] { return OnlineManager::Instance->gameStarted; }));
  EXPECT_NEAR(Time::Now() - loaded, 5, 0.1);

  // Then a bot every tenth of a second, two seconds on; they enter the roster on their first tick.
  const double started = Time::Now();
  std::vector<double> arrivals;
  for (int count = 2; count <= OnlineCarManager::kSeats; ++count) {
    ASSERT_TRUE(RunUntil([&] { return Buses() == count; }, 5)) << count;
    arrivals.push_back(Time::Now() - started);
  }
  EXPECT_NEAR(arrivals[0], 2, 0.05);
  EXPECT_NEAR(arrivals[1] - arrivals[0], 0.1, 0.02);
  EXPECT_NEAR(arrivals[2] - arrivals[1], 0.1, 0.02);

  // A second after the last bot the match starts: the others get their names.
  const auto& cars = OnlineCarManager::CarList();
  ASSERT_TRUE(RunUntil([&] { return Labelled(cars[1]); }, 3));
  EXPECT_NEAR(Time::Now() - started - arrivals[2], 1, 0.05);

  const char* names[] = {"Car-0", "Car-1-BOT", "Car-2-BOT", "Car-3-BOT"};
  const GameObject& grid = *GamePlayManager::Instance->carStartPositionOnline;
  for (int i = 0; i < OnlineCarManager::kSeats; ++i) {
    ASSERT_TRUE(cars[i].carTransform) << i;
    EXPECT_EQ(cars[i].carTransform->name, names[i]);
    EXPECT_EQ(cars[i].isBot, i > 0) << i;
    EXPECT_EQ(cars[i].userId, room.UserId()) << i;
    EXPECT_EQ(Labelled(cars[i]), i > 0) << i;
    const Vec3 place = grid.Child(i).Position();
    EXPECT_LT(Length(Flat(cars[i].carTransform->Position() - place)), 1.5f) << i;
  }
}

TEST_F(OnlineMatch, ADragRaceHasItsOwnGasPedalWhichTheShiftBarHoldsDown) {
  ASSERT_TRUE(Open(EventTypeOnline::DragRace));
  ASSERT_TRUE(RunUntil([] { return OnlineManager::Instance->gameStarted; }));
  const auto& controls = Drive<DrivingControls>();
  ASSERT_TRUE(RunUntil([&] { return controls._GasButton->Owner().ActiveSelf(); }, 10));
  EXPECT_FALSE(controls.gasButton->Owner().ActiveSelf());
  EXPECT_EQ(&controls.Gas(), controls._GasButton.Get());
  ASSERT_TRUE(RunUntil([] { return TheManager::vehicle_controller->gasInput > 0.5f; }, 15))
      << "the shift bar did not hold the drag race's pedal down";
}

// The bots' way runs through every checkpoint of the course, in its order.
TEST_F(OnlineMatch, TheBotsPathPassesEachCheckpoint) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(CheckPointKeeper::onlineCourse); }));
  const CheckPointKeeper& course = *CheckPointKeeper::onlineCourse;
  ASSERT_GT(course.checkpoints.size(), 2u);
  float along = -1;
  for (const auto& checkpoint : course.checkpoints) {
    const auto closest = course._path->Line().ClosestTo(checkpoint->Position());
    EXPECT_LT(closest.gap, 0.05f) << checkpoint->name;
    EXPECT_GT(closest.along, along);
    along = closest.along;
  }
}

// Put back on the course where a bot waits, the bus stands beside it, not in it.
TEST_F(OnlineMatch, ABusPutBackWhereABotStandsGoesBesideIt) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(RunUntil([] { return OnlineManager::Instance->gameStarted && Buses() == 4; }, 20));
  const auto& cars = OnlineCarManager::CarList();
  TeleportBus(cars[2].carTransform->WorldPose());
  RunFor(0.5f);
  const Vec3 own = TheManager::carObject->Position();
  for (std::size_t i = 1; i < cars.size(); ++i) {
    EXPECT_GT(Distance(Flat(cars[i].carTransform->Position()), Flat(own)), 3.5f) << i;
  }
}

// A bus that comes to a full room is taken away at once and never joins the roster.
TEST_F(OnlineMatch, AFifthBusIsDestroyedOnArrival) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(RunUntil([] { return Buses() == OnlineCarManager::kSeats; }, 20));
  const Ref<GameObject> late =
      &Instantiate(Resources::RequireTemplate(BusTemplatePath("030")), {.pose = {}});
  EXPECT_FALSE(OnlineCarManager::AddCar("latecomer", *late));
  EXPECT_FALSE(late);
  EXPECT_EQ(Buses(), OnlineCarManager::kSeats);
}

TEST_F(OnlineMatch, RoamingStartsThePlayerBesideTheBots) {
  ASSERT_TRUE(Open(EventTypeOnline::FreeRoam));
  ASSERT_TRUE(RunUntil([] { return Buses() == OnlineCarManager::kSeats; }, 20));
  const Vec3 own = TheManager::carObject->Position();
  for (const Cars& car : OnlineCarManager::CarList())
    EXPECT_LT(Distance(car.carTransform->Position(), own), 40) << car.carTransform->name;
}

// Each frame a drift bot is held to a speed drawn anew, a drag racer let loose at its own top
// speed; something that changes them between frames is put right at once.
class BotLimits : public OnlineMatch, public testing::WithParamInterface<EventTypeOnline> {};

TEST_P(BotLimits, HoldInEveryFrameOfTheDrive) {
  const bool drift = GetParam() == EventTypeOnline::Drift;
  ASSERT_TRUE(Open(GetParam()));
  ASSERT_TRUE(RunUntil([] { return OnlineManager::Instance->gameStarted; }));
  RunFor(12);
  std::set<float> drawn;
  for (int frame = 0; frame < 20; ++frame) {
    for (const Cars& car : OnlineCarManager::CarList()) {
      if (!car.isBot) continue;
      const ComputerDriver& driver = *car.carTransform->Get<ComputerDriver>();
      VehicleController& bus = *car.carTransform->Get<VehicleController>();
      ASSERT_FALSE(car.carTransform->Get<AIController>()->complete);
      EXPECT_EQ(driver.limitSpeed, drift);
      if (drift) {
        EXPECT_GE(driver.maximumSpeed, 90);
        EXPECT_LE(driver.maximumSpeed, 149);
        drawn.insert(driver.maximumSpeed);
      } else {
        EXPECT_GE(bus.maxspeed, 400);
        EXPECT_LE(bus.maxspeed, 699);
        EXPECT_GE(driver.maximumSpeed, 1000);
        EXPECT_LE(driver.maximumSpeed, 1199);
        bus.maxspeed = 85;
      }
    }
    RunFor(Time::kTickSeconds);
  }
  if (drift) {
    EXPECT_GT(drawn.size(), 10u);
  }
}

INSTANTIATE_TEST_SUITE_P(OnlineMatch, BotLimits,
                         testing::Values(EventTypeOnline::Drift, EventTypeOnline::DragRace));

// The second drift course turns hard off a long straight between houses: a bot that took the bend
// faster than its steering allows ran wide into them and never got out.
TEST_F(OnlineMatch, EveryBotTakesTheBendsBetweenHousesAndFinishes) {
  keys::OnlineLevel("Drift").Set(1);
  keys::OnlineLevelInherit("Drift").Set(0);
  ASSERT_TRUE(Open(EventTypeOnline::Drift));
  ASSERT_TRUE(RunUntil([] { return OnlineManager::Instance->gameStarted; }));
  const auto finished = [] {
    return std::ranges::count_if(OnlineCarManager::CarList(), [](const Cars& car) {
      return car.isBot && car.carTransform->Get<AIController>()->complete;
    });
  };
  EXPECT_TRUE(RunUntil([&] { return finished() == 3; }, 160)) << finished() << " finished";
}

// Being put on the grid or beside the bots is no stunt: nothing is scored from the moment the
// driving scene opens until the bus has been driving for a while, and it stands on its wheels.
class GridPlacement : public OnlineMatch, public testing::WithParamInterface<EventTypeOnline> {};

TEST_P(GridPlacement, CountsNoJumpNoDriftAndNoCrash) {
  ASSERT_TRUE(Open(GetParam()));
  const auto& meter = Drive<StuntMeter>();
  const auto& score = Drive<FreeRoamScore>();
  int crashes = 0;
  auto& bus = *TheManager::vehicle_controller;
  bus.onCrash = [&, shout = bus.onCrash](float intensity) {
    ++crashes;
    if (shout) shout(intensity);
  };
  std::string shown;
  float fall = 0;
  const auto watch = [&] {
    if (score.PopupShown()) shown = score.scoreTypeLabel->text + " " + score.scoreLabel->text;
    fall = std::min(fall, bus.Body().Velocity().y);
    return false;
  };
  const auto released = [&] {
    watch();
    return Buses() == OnlineCarManager::kSeats && Labelled(OnlineCarManager::CarList()[1]) &&
           bus.canControl && !bus.Body().IsKinematic();
  };
  ASSERT_TRUE(RunUntil(released, 40));
  // The chase camera hangs over no other bus on the grid, so none fills the view with its roof.
  const Vec3 camera = TheManager::mainGamePlayCam->Owner().Position();
  for (const Cars& car : OnlineCarManager::CarList()) {
    if (car.carTransform.Get() == &bus.Owner()) continue;
    const StockCarProperties& other = *car.carTransform->Get<StockCarProperties>();
    const Vec3 at = car.carTransform->InverseTransformPoint(camera);
    EXPECT_TRUE(std::abs(at.x) > 2.5f || std::abs(at.z) > other.lenght / 2 + 1)
        << car.userId << " " << at.x << ", " << at.z;
  }
  RunUntil(watch, 4);
  EXPECT_EQ(shown, "");
  EXPECT_FALSE(meter.jumpActivated);
  EXPECT_EQ(meter.scoreToShow, 0);
  EXPECT_EQ(score.totalJumpScore, 0);
  EXPECT_EQ(Drive<DriveDistances>().jumpKM, 0);
  EXPECT_EQ(Drive<DriveDistances>().driftKM, 0);
  EXPECT_EQ(crashes, 0);
  EXPECT_GT(fall, -1) << "the bus was dropped onto its place";
  EXPECT_TRUE(TheManager::carCollision->grounded);
}

INSTANTIATE_TEST_SUITE_P(OnlineMatch, GridPlacement,
                         testing::Values(EventTypeOnline::Race, EventTypeOnline::DragRace,
                                         EventTypeOnline::Drift, EventTypeOnline::FreeRoam));

TEST_F(OnlineMatch, LeavingTheDrivingSceneEndsTheOnlineGame) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(RunUntil([] { return Buses() == OnlineCarManager::kSeats; }, 20));
  const Ref<OnlineManager> manager = OnlineManager::Instance;
  manager->CancelMultiplayer();
  // A second cancel finds nothing left to do.
  manager->CancelMultiplayer();
  ASSERT_TRUE(RunUntil([] { return Scenes::Current() == "MainGarage"; }));
  RunFor(3);
  EXPECT_EQ(Scenes::Current(), "MainGarage");
  EXPECT_FALSE(manager);
  EXPECT_FALSE(TheManager::onlineMode);
  EXPECT_FALSE(TheNetwork().client.InRoom());
  EXPECT_EQ(Buses(), 0);
}

}  // namespace
}  // namespace coachline

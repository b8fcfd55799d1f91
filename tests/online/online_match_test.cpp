#include "core/the_manager.h"
#include "drive/driving_controls.h"
#include "drive/pedals.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "online/network.h"
#include "online/online_car_manager.h"
#include "online/online_manager.h"
#include "support/game_test.h"
#include "vehicle/vehicle_controller.h"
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

TEST_F(OnlineMatch, RoamingStartsThePlayerBesideTheBots) {
  ASSERT_TRUE(Open(EventTypeOnline::FreeRoam));
  ASSERT_TRUE(RunUntil([] { return Buses() == OnlineCarManager::kSeats; }, 20));
  const Vec3 own = TheManager::carObject->Position();
  for (const Cars& car : OnlineCarManager::CarList())
    EXPECT_LT(Distance(car.carTransform->Position(), own), 40) << car.carTransform->name;
}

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

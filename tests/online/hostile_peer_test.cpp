// Another client in the player's room, speaking the protocol the way no honest game does: the
// server passes on whatever it can't judge, and the game must refuse it.

#include "core/the_manager.h"
#include "engine/base/format.h"
#include "engine/net/room_client.h"
#include "engine/scene/scenes.h"
#include "engine/storage/settings.h"
#include "online/network.h"
#include "online/online_car_manager.h"
#include "online/online_manager.h"
#include "online/player_serializer.h"
#include "online/the_manager_online.h"
#include "support/game_test.h"
#include "vehicle/stock_car_properties.h"
#include "vehicle/vehicle_controller.h"
#include "world/game_play_manager.h"

namespace coachline {
namespace {

using namespace std::string_literals;

class HostilePeer : public GameTest {
 protected:
  void TearDown() override {
    OnlineManager::onlyBot = true;
    GameTest::TearDown();
  }

  /// The player in a race room of four seats on the game's own server, and the peer in the second.
  bool Meet() {
    OnlineManager::onlyBot = false;
    Scenes::Load("Boot");
    if (!RunUntil([] { return Scenes::Current() == "MainGarage"; })) return false;
    TheManager::onlineMode = true;
    TheManager::eventTypeOnline = EventTypeOnline::Race;
    OnlineManager::Get().StartGame(EventTypeOnline::Race);
    if (!RunUntil([] { return Scenes::Current() == "Freeroam" && GamePlayManager::Instance; }, 60))
      return false;
    const std::string& address = Settings::Current().Get("server");
    const size_t colon = address.rfind(':');
    peer.Connect(address.substr(0, colon), ParseInt(address.substr(colon + 1)).value_or(0),
                 COACHLINE_VERSION);
    peer.AwaitReplies();
    peer.JoinRandom({{"ET", static_cast<int>(EventTypeOnline::Race)}, {"EL", 0}},
                    OnlineCarManager::kSeats);
    peer.AwaitReplies();
    while (peer.Next()) {
    }
    return peer.InRoom() && peer.Number() == 2;
  }
  /// Lets the game hear the peer for a while, the peer hearing the game meanwhile.
  void Play(float seconds) {
    for (float left = seconds; left > 0; left -= 0.1f) {
      RunFor(0.1f);
      while (peer.Next()) {
      }
    }
  }
  static GameObject* CopyOf(int object) {
    for (const Cars& car : OnlineCarManager::CarList()) {
      if (car.carTransform && car.carTransform->Get<NetworkView>()->id == object)
        return car.carTransform.Get();
    }
    return nullptr;
  }

  RoomClient peer;
};

TEST_F(HostilePeer, TheGameBuildsNoMoreThanASoundBusFromAPeerThatLies) {
  ASSERT_TRUE(Meet());
  const Pose atTheStadium = GamePlayManager::Instance->carStartPositionOnline->WorldPose();
  const std::string bus = BusTemplatePath("010");

  // Things that are not buses, and a bus out of the world.
  peer.Spawn("Events/EventStarters/TimeTrial", atTheStadium);
  peer.Spawn("CarPrefabs/../Events/EventStarters/TimeTrial", atTheStadium);
  peer.Spawn(bus, {Vec3(1e30f, 0, 0), kNoRotation});
  peer.Spawn(bus, {atTheStadium.position, Quat(5, 5, 5, 5)});
  // A sound bus, described by a table of nonsense, then again by a second one.
  const int own = peer.Spawn(bus, atTheStadium);
  peer.Call(own, "RPCProperties", RoomClient::To::Others,
            {{"carID", "../../Events"s},
             {"CurrentEngineLevel", 1'000'000'000},
             {"CurrentNitroLevel", -7},
             {"CurrentCamberValue", 1e30f},
             {"CurrentSuspensionHeightValue", -1e30f},
             {"CurrentRimID", std::string(2000, 'r')},
             {"CurrentBodyColor", "#nonsense"s},
             {"nickname", WireTable{{"nested", 1}}}});
  peer.Call(own, "RPCProperties", RoomClient::To::Others, {{"CurrentEngineLevel", 20}});
  // Then more buses than a room has seats.
  for (int i = 0; i < 6; ++i) peer.Spawn(bus, atTheStadium);
  Play(3);

  GameObject* copy = CopyOf(own);
  ASSERT_TRUE(copy);
  EXPECT_LE(OnlineCarManager::GetCarCount(), OnlineCarManager::kSeats);
  const TheManagerOnline& online = *copy->Get<TheManagerOnline>();
  EXPECT_EQ(online.maxNosTank, 100);
  const VehicleController& controller = *copy->Get<VehicleController>();
  EXPECT_TRUE(std::isfinite(controller.defaultEngineTorque) &&
              controller.defaultEngineTorque < 1e5f);
  EXPECT_TRUE(std::isfinite(controller.turboLevelMultiplier) &&
              controller.turboLevelMultiplier < 10);

  // States that put it out of the world, turn it to nothing or drive it faster than sound.
  const auto state = [&](Vec3 at, Quat turn, Vec3 velocity, float gas) {
    peer.SendState(own, {gas, true, false, false, false, 0.f, at, turn, velocity});
  };
  state(Vec3(0, 1e30f, 0), kNoRotation, kOne, 1);
  state(atTheStadium.position, Quat(0, 0, 0, 0), kOne, 1);
  state(atTheStadium.position, kNoRotation, Vec3(0, 0, 1e6f), 1);
  state(atTheStadium.position, kNoRotation, kOne, 1e30f);
  Play(2);
  EXPECT_LT(Length(copy->Position() - atTheStadium.position), 50);
  EXPECT_NEAR(glm::length(copy->Rotation()), 1, 1e-3f);
  EXPECT_LE(copy->Get<PlayerSerializer>()->_gasInput, 1);
}

}  // namespace
}  // namespace coachline

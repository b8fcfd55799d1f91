#include "core/graphics_levels.h"
#include "core/pref_manager_for_station.h"
#include "drive/challenge_setup.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/spline_path.h"
#include "engine/physics/collider.h"
#include "support/freeroam_test.h"
#include "traffic/traffic_car_bus.h"
#include "traffic/traffic_controller.h"
#include "traffic/traffic_light.h"
#include "traffic/traffic_zones.h"

namespace coachline {
namespace {

class TrafficTest : public FreeroamTest {
 protected:
  static TrafficController& Traffic() { return *TrafficController::Instance; }
  static float SpeedOf(const GameObject& vehicle) {
    return Length(vehicle.Get<RigidBody>()->Velocity());
  }

  bool Fill() {
    StartDrive();
    return RunUntil([] { return Traffic().trafficStarted; }, 10);
  }

  /// Clears the roads of all but the first few cars, and the bus out of their way.
  void KeepCars(size_t count) {
    for (const Ref<GameObject>& vehicle : Traffic().TraffiCarsPoolContainer->Children()) {
      const auto kept = Traffic().TrafficCarsPool.begin() + static_cast<ptrdiff_t>(count);
      if (std::find(Traffic().TrafficCarsPool.begin(), kept, vehicle) == kept) Destroy(vehicle);
    }
    for (const auto& area : Traffic().Owner().GetAllInChildren<TrafficAreaTrigger>())
      Destroy(area->Owner());
    PlaceBus(map.stations[0].parking);
  }

  static bool IsGreen(const RefList<TrafficLight>& lights) {
    return lights.front()->_LightState == TrafficLight::TrafficLightState::green;
  }

  static TrafficVehicle& PutOnLane(size_t car, int lane, Vec3 place) {
    TrafficVehicle& vehicle = *Traffic().TrafficCarsPool[car]->Get<TrafficVehicle>();
    PathCart& cart = *vehicle.followTarget;
    cart.m_Path = Traffic().Paths[lane];
    cart.SetCartPosition(cart.m_Path->ClosestDistance(place));
    vehicle.Follow(cart);
    vehicle.Owner().Get<RigidBody>()->SetKinematic();
    vehicle.changeKinemathic(true);
    return vehicle;
  }

  /// The first car on a city street 110 m from a junction, with `keep` cars left in play.
  const GameObject& OneCarOnAStreet(size_t keep) {
    EXPECT_TRUE(Fill());
    RunFor(1);
    KeepCars(keep);
    return PutOnLane(0, 18, map.JunctionNamed("city-c3").position - kRight * 110.0f).Owner();
  }
};

TEST_F(TrafficTest, ItReachesItsFullCountWithinTenSecondsFromEveryStart) {
  keys::CurrentGraphicsLevel.Set(2);
  for (int start = 0; start < 16; ++start) {
    const int onRoute = start / 8;
    keys::StartPoint.Set(start % 8);
    keys::StartedMissions.Set(onRoute);
    keys::StartWithMission.Set(onRoute);
    PrefManagerForStation::SetSelectedStation({start % 8, 0, 0});
    EXPECT_TRUE(Fill()) << "start " << start;
    EXPECT_EQ(std::ssize(Traffic().TrafficCarsPool), kGraphicsLevels[2].trafficVehicles);
  }
}

// A drive from pin 3 sets every highway follower to one place along its lane, which the map makes
// the place beside that pin.
TEST_F(TrafficTest, ADriveFromPinThreeFindsTheHighwayFollowersBesideIt) {
  keys::StartPoint.Set(3);
  keys::StartedMissions.Set(0);
  StartDrive();
  ASSERT_FALSE(Traffic().highWayFollower.empty());
  for (const Ref<GameObject>& follower : Traffic().highWayFollower) {
    const PathCart& cart = *follower->Get<PathCart>();
    EXPECT_LT(Distance(cart.m_Path->PositionAt(TrafficController::kPin3HighwayPosition),
                       Bus().Position()),
              60)
        << "highway lane of " << cart.m_Path->PathLength() << " m";
  }
}

// Each drive builds its cars from the prototypes that the first one made, rather than new ones.
TEST_F(TrafficTest, DrivesLeaveTheGarageWithTheObjectsThatItHadAfterTheFirst) {
  const auto trip = [this] {
    EXPECT_TRUE(Fill());
    Scenes::Load("MainGarage");
    RunFor(1);
    return game.ObjectCount();
  };
  const int first = trip();
  EXPECT_EQ(trip(), first);
  EXPECT_EQ(trip(), first);
}

TEST_F(TrafficTest, CarsQueueAtRedAndGoAtGreen) {
  ASSERT_TRUE(Fill());
  RunFor(1);
  KeepCars(2);
  const Vec3 junction = map.JunctionNamed("city-c3").position;
  const RefList<TrafficLight> lights =
      FindObject("TrafficLights")->GetAllInChildren<TrafficLight>();
  for (const Ref<TrafficLight>& light : lights) {
    light->SetEnabled(false);
    light->redState();
  }
  const GameObject& first = PutOnLane(0, 18, junction - kRight * 70.0f).Owner();
  const GameObject& second = PutOnLane(1, 18, junction - kRight * 95.0f).Owner();
  RunFor(12);
  EXPECT_LT(SpeedOf(first) + SpeedOf(second), 0.1f);
  EXPECT_NEAR(junction.x - first.Position().x, 26, 5);
  EXPECT_GT(Distance(first.Position(), second.Position()), 7);

  for (const Ref<TrafficLight>& light : lights) light->greenState();
  RunFor(8);
  EXPECT_GT(second.Position().x, junction.x);
}

TEST_F(TrafficTest, ACarQueuesBehindOneThatStandsAndHearsItWhenPushedIntoIt) {
  ASSERT_TRUE(Fill());
  RunFor(1);
  KeepCars(2);
  const Vec3 middle = map.JunctionNamed("city-c3").position - kRight * 110.0f;
  TrafficVehicle& ahead = PutOnLane(0, 18, middle + kRight * 20.0f);
  TrafficVehicle& behind = PutOnLane(1, 18, middle - kRight * 25.0f);
  RunFor(1);  // started, which clears a hard hit
  ahead.stopTheCar = true;
  RunFor(12);
  const float gap = ahead.Owner().Position().x - behind.Owner().Position().x;
  EXPECT_EQ(behind.Now(), TrafficVehicle::State::waiting);
  EXPECT_LT(SpeedOf(behind.Owner()), 0.5f);
  EXPECT_GT(gap, 4);
  EXPECT_LT(gap, 20);

  // Shoved into the one ahead, it touches it: both are hit, and one of them is heard.
  behind.Owner().SetPosition(ahead.Owner().Position() - kRight * 3.5f);
  behind.Owner().Get<RigidBody>()->SetVelocity(kRight * 8.0f);
  EXPECT_TRUE(RunUntil([&] { return behind.Now() == TrafficVehicle::State::hit; }, 3));
  EXPECT_TRUE(ahead.Owner().Get<AudioSource>()->IsPlaying() ||
              behind.Owner().Get<AudioSource>()->IsPlaying());
}

// A bus pulling out of a yard noses into the lane from either side, its front corner short of
// the car's middle: the car stops before it without touching it, and drives on once it is gone.
TEST_F(TrafficTest, ACarStopsForABusNosingIntoItsLaneOffItsMiddle) {
  ASSERT_TRUE(Fill());
  RunFor(1);
  for (const float side : {-1.f, 1.f}) {
    KeepCars(1);
    Bus().SetPose(kZero, kNoRotation);
    const float half = Bus().Get<Collider>()->WorldBounds().Extents().z;
    const Vec3 start = map.JunctionNamed("city-c3").position - kRight * 130.0f;
    TrafficVehicle& car = PutOnLane(0, 18, start);
    RunFor(3.5f);  // started, and past the knocks of being set down
    ASSERT_EQ(car.Now(), TrafficVehicle::State::driving) << "side " << side;
    const Vec3 lane = car.Owner().Position();
    // The front's middle 1.9 m to the side: the corner comes within 1 m of the lane's middle.
    const Vec3 nose = lane + kRight * 30.0f + kForward * (side * 1.9f);
    const Vec3 facing = Normalized(kRight - kForward * side);
    TeleportBus({nose - facing * half + kUp * 0.4f, LookRotation(facing)});
    Bus().Get<RigidBody>()->SetKinematic();
    EXPECT_FALSE(RunUntil([&] { return car.Now() == TrafficVehicle::State::hit; }, 10))
        << "side " << side;
    EXPECT_EQ(car.Now(), TrafficVehicle::State::waiting) << "side " << side;
    EXPECT_GT(nose.x - car.Owner().Position().x, 3) << "side " << side;

    Bus().Get<RigidBody>()->SetKinematic(false);
    PlaceBus(map.stations[0].parking);
    EXPECT_TRUE(RunUntil([&] { return car.Owner().Position().x > nose.x + 5; }, 10))
        << "side " << side;
  }
}

// A bus that waits just past a stop line, as one held up in the junction, is not hidden by the
// line when the light shows green: the car behind it stops short of it, and goes once it has gone.
TEST_F(TrafficTest, ACarStopsBehindABusThatStandsPastAGreenStopLine) {
  ASSERT_TRUE(Fill());
  RunFor(1);
  KeepCars(1);
  const Vec3 start = map.JunctionNamed("city-c3").position - kRight * 110.0f;
  const RefList<TrafficLight> lights =
      FindObject("TrafficLights")->GetAllInChildren<TrafficLight>();
  for (const Ref<TrafficLight>& light : lights) {
    light->SetEnabled(false);
    light->greenState();
  }
  TrafficVehicle& car = PutOnLane(0, 18, start);
  RunFor(3.5f);  // started, and past the knocks of being set down
  ASSERT_EQ(car.Now(), TrafficVehicle::State::driving);
  // The stop line across the car's lane, ahead of it.
  const Vec3 lane = car.Owner().Position();
  const GameObject* line = nullptr;
  for (const Ref<TrafficLight>& light : lights) {
    for (const auto& marker : light->Owner().GetAllInChildren<TrafficLightRayCeck>()) {
      const Vec3 at = marker->Owner().Position();
      if (at.x > lane.x && std::abs(at.z - lane.z) < 2 && (!line || at.x < line->Position().x))
        line = &marker->Owner();
    }
  }
  ASSERT_NE(line, nullptr);
  const float half = Bus().Get<Collider>()->WorldBounds().Extents().z;
  TeleportBus({Vec3(line->Position().x + half + 1, lane.y + 0.4f, lane.z), LookRotation(kRight)});
  Bus().Get<RigidBody>()->SetKinematic();

  EXPECT_FALSE(RunUntil([&] { return car.Now() == TrafficVehicle::State::hit; }, 15));
  EXPECT_EQ(car.Now(), TrafficVehicle::State::waiting);
  EXPECT_LT(SpeedOf(car.Owner()), 0.5f);
  EXPECT_GT(Bus().Position().x - half - car.Owner().Position().x, 3);

  Bus().Get<RigidBody>()->SetKinematic(false);
  PlaceBus(map.stations[0].parking);
  EXPECT_TRUE(RunUntil([&] { return car.Owner().Position().x > line->Position().x + 5; }, 10));
}

// A car that waits at red to turn right gets green while a bus that came through on amber is
// still crossing the junction, along the road that the car turns into. The car lets the bus by
// rather than turn into its side, and then goes.
TEST_F(TrafficTest, ACarTurningAtGreenLetsByABusStillCrossing) {
  ASSERT_TRUE(Fill());
  RunFor(1);
  const RefList<TrafficLight> lights =
      FindObject("TrafficLights")->GetAllInChildren<TrafficLight>();
  const Vec3 junction = map.JunctionNamed("city-c2").position;
  const Vec3 westbound = junction + kForward * 3.7f;
  constexpr float kBusSpeed = 9.5f;  // m/s
  // Metres from the junction's middle to the bus's, as the car's light turns green.
  for (const float greenAt : {6.f, 8.f, 10.f, 12.f, 14.f, 16.f}) {
    KeepCars(1);
    for (const Ref<TrafficLight>& light : lights) {
      light->SetEnabled(false);
      light->redState();
    }
    // Heading south, on a lane that turns west at the junction; it stops at the line.
    TrafficVehicle& car = PutOnLane(0, 16, junction + kForward * 17.0f);
    ASSERT_TRUE(RunUntil(
        [&] { return car.Now() == TrafficVehicle::State::waiting && SpeedOf(car.Owner()) < 0.3f; },
        15));
    TeleportBus({westbound + kRight * 30.0f, LookRotation(-kRight)});
    bool touched = false;
    RunUntil(
        [&] {
          RigidBody& body = *Bus().Get<RigidBody>();
          body.SetVelocity({-kBusSpeed, body.Velocity().y, 0});
          if (Bus().Position().x < junction.x + greenAt && !IsGreen(lights))
            for (const Ref<TrafficLight>& light : lights) light->greenState();
          touched = touched || car.Now() == TrafficVehicle::State::hit;
          return Bus().Position().x < junction.x - 30;
        },
        10);
    EXPECT_FALSE(touched) << "green with the bus " << greenAt << " m short of the middle";
    EXPECT_TRUE(RunUntil([&] { return car.Owner().Position().x < junction.x - 10; }, 15))
        << "green with the bus " << greenAt << " m short of the middle";
    PlaceBus(map.stations[0].parking);
  }
}

TEST_F(TrafficTest, ACarThatIsHiddenWhileItStartsDrivesOffWhenShownAgain) {
  const GameObject& car = OneCarOnAStreet(1);
  RunFor(0.2f);
  Traffic().TraffiCarsPoolContainer->SetActive(false);
  RunFor(1);
  Traffic().TraffiCarsPoolContainer->SetActive(true);
  EXPECT_TRUE(RunUntil([&] { return SpeedOf(car) > 3; }, 5));
}

// A reset that sets the bus down just behind a car sends the car away; it must not stay where it
// was, solid and still, in the bus's way.
TEST_F(TrafficTest, ACarClearedFromWhereTheBusIsSetDownLeavesTheWayFree) {
  const GameObject& car = OneCarOnAStreet(2);
  RunFor(2);
  TeleportBus({car.Position() - car.Forward() * 9.0f, car.Rotation()});
  RunFor(3);
  EXPECT_TRUE(!car.Active() || Distance(car.Position(), Bus().Position()) > 20)
      << "still " << Distance(car.Position(), Bus().Position()) << " m from the bus";
}

TEST_F(TrafficTest, ItFollowsTheBusAcrossTheMap) {
  ASSERT_TRUE(Fill());
  PlaceBus(map.stations[2].parking);
  RunFor(45);
  const auto near =
      std::ranges::count_if(Traffic().TrafficCarsPool, [](const Ref<GameObject>& car) {
        return car && car->Active() && Distance(car->Position(), Bus().Position()) < 400;
      });
  EXPECT_GE(near, 18);
}

TEST_F(TrafficTest, ABusCallsAtTheStationBacksOutAndLeaves) {
  ASSERT_TRUE(Fill());
  const TrafficCarBus& bus = *Traffic().Owner().GetInChildren<TrafficCarBus>();
  const Plot yard = map.yards[0].Paved();
  PlaceBus(map.stations[0].stopZone.Moved(0, -24));
  ASSERT_TRUE(RunUntil([&] { return bus.busStopState; }, 90));
  const Vec3 bay = bus.Owner().Position();
  EXPECT_LT(yard.DistanceTo(bay), 0);
  ASSERT_TRUE(RunUntil([&] { return bus._BusState == TrafficCarBus::BusState::trafficPos; }, 20));
  EXPECT_LT(Dot(bus.Owner().Position() - bay, bus.Owner().Forward()), -8);
  EXPECT_TRUE(RunUntil([&] { return map.yards[0].gate.Local(bus.Owner().Position()).y < -5; }, 25));
}

TEST_F(TrafficTest, ACityAreaDeletesNoMoreCarsThanThereAre) {
  ASSERT_TRUE(Fill());
  TrafficAreaTrigger& area = *Traffic().Owner().GetInChildren<TrafficAreaTrigger>();
  area.spawnCarCount = 1000;
  area.deleteCars();
  game.Tick();
  EXPECT_EQ(std::ranges::count(Traffic().TrafficCarsPool, Ref<GameObject>()),
            std::ssize(Traffic().TrafficCarsPool));
}

TEST_F(TrafficTest, ACartStandsStillUnlessTimeRunsNormally) {
  SplinePath& path = GameObject::Create("Lane").Add<SplinePath>();
  path.SetWaypoints({kZero, {0, 0, 100}}, false);
  PathCart& cart = GameObject::Create("Cart").Add<PathCart>();
  cart.m_Path = path;
  cart.m_UpdateMethod = PathCart::UpdateMethod::PhysicsStep;
  cart.m_Speed = 10;
  RunFor(1);
  Time::SetScale(5);
  RunFor(1);
  EXPECT_NEAR(cart.Owner().Position().z, 10, 0.3f);
}

}  // namespace
}  // namespace coachline

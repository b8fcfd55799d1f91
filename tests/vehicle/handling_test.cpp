// How a bus at stock figures drives on a test pad. Run with --gtest_output=json to see the figures.

#include <chrono>

#include "engine/wheeled/chassis_sway.h"
#include "engine/wheeled/computer_driver.h"
#include "test_pad.h"

namespace coachline {
namespace {

// The parameter is the number of axles, which goes straight to TestPad, so each TEST_P below runs
// once on two axles and once on three.
class HandlingTest : public TestPad, public testing::WithParamInterface<int> {
 protected:
  HandlingTest() : TestPad(GetParam()) {}

  // Returns the value it records, so an expectation can wrap it and the figure is logged even when
  // the check fails. gtest keeps one value per name in a test, so a loop leaves the last round's
  // figure.
  static float Figure(const char* name, float value) {
    RecordProperty(name, std::to_string(value));
    return value;
  }
};

INSTANTIATE_TEST_SUITE_P(Axles, HandlingTest, testing::Values(2, 3));

TEST_P(HandlingTest, AcceleratesToItsTopSpeed) {
  car.gasInput = 1;
  const float seconds = Figure("secondsTo50", TimeUntil([&] { return car.speed >= 50; }));
  Figure("metresTo50", bus.Position().z);
  // Heavy, but never a chore.
  EXPECT_GT(seconds, 7);
  EXPECT_LT(seconds, 10);
  // 97 percent of the stock 83.3 is about 80.8. The ten seconds that follow let the speed level
  // out before it must lie between 79.2 and 87.5.
  Figure("moreSecondsToTop", TimeUntil([&] { return car.speed >= car.maxspeed * 0.97f; }));
  RunFor(10);
  EXPECT_NEAR(Figure("topSpeed", car.speed), car.maxspeed, car.maxspeed * 0.05f);
  EXPECT_EQ(car.currentGear, car.totalGears - 1);
}

TEST_P(HandlingTest, BrakesInAStraightLineAndNeverReversesByItself) {
  Reach(50);
  const Vec3 from = bus.Position();
  car.gasInput = 0;
  car.brakeInput = 0.6f;
  float dive = 0;
  // The condition is never true, so this runs the full 8 seconds and serves to sample the deepest
  // pitch along the way.
  TimeUntil(
      [&] {
        dive = std::max(dive, car.chassis->Get<ChassisSway>()->Pitch());
        return false;
      },
      8);
  // From 50 km/h, about 13.9 m/s, a stop in 25 m takes a mean of 3.9 metres per second squared and
  // one in 16 m about 6, so the two bounds frame the braking.
  EXPECT_LT(Figure("metresToStop", bus.Position().z - from.z), 25);
  EXPECT_GT(bus.Position().z - from.z, 16);
  EXPECT_GT(Figure("noseDive", dive), 1);
  EXPECT_NEAR(bus.Position().x, 0, 0.1f);
  EXPECT_LT(car.speed, 0.01f);
  // The brake is still held after the stop, and the direction must stay forward. Reverse takes the
  // explicit gear change below, after which the gas makes ForwardSpeed negative.
  EXPECT_EQ(car.direction, 1);

  car.ChangingGear(car.kReverse);
  car.brakeInput = 0;
  car.gasInput = 1;
  RunFor(6);
  EXPECT_LT(Figure("reverseSpeed", car.ForwardSpeed()), -12);
}

TEST_P(HandlingTest, TurnsTightly) {
  car.steerInput = 1;
  Bounds swept;
  TimeUntil(
      [&] {
        // Toggling the gas around 8 km/h holds a crawl of about 2.2 m/s. In 40 seconds that covers
        // some 89 m, more than the 69 m round a circle 22 m across.
        car.gasInput = car.speed < 8 ? 0.6f : 0.01f;
        // In a right turn the left front wheel runs on the outside, so the width of its box is the
        // circle's diameter. The check on the centre proves the turn went right.
        swept.Add(car.axles.front().left->HubPosition());
        return false;
      },
      40);
  EXPECT_LE(Figure("turningCircle", swept.Size().x), 22);
  EXPECT_GT(swept.Center().x, 5);
}

// The handling table of docs/physics.md, driven as a thumb on an arrow does: the input rises at
// 2 a second while held and falls at 5 a second once let go.
class ArrowThumb {
 public:
  explicit ArrowThumb(VehicleController& car) : car(car) {}
  void Press(float direction) { held = direction; }
  // Each call moves both sides by one tick, so it belongs in a callback that runs once a tick. The
  // sides ease separately: a tenth of a second after swapping from full right to left, right is
  // 0.5 and left 0.2, which still steers 0.3 to the right.
  void Step() {
    constexpr float kRise = 2, kFall = 5;
    const float dt = Time::kTickSeconds;
    right = Clamp01(right + dt * (held > 0 ? kRise : -kFall));
    left = Clamp01(left + dt * (held < 0 ? kRise : -kFall));
    car.steerInput = right - left;
  }

 private:
  VehicleController& car;
  float held = 0;
  float right = 0;
  float left = 0;
};

class HandlingTableTest : public HandlingTest {
 protected:
  /// Runs with the arrows as they are and the gas keeping `kmh`.
  void Drive(ArrowThumb& thumb, float kmh, float seconds, const std::function<void()>& look = {}) {
    TimeUntil(
        [&] {
          thumb.Step();
          car.gasInput = car.speed < kmh ? 1.f : 0.f;
          if (look) look();
          return false;
        },
        seconds);
  }
  /// Up to speed, straight along +z from x 0.
  void Settle(float kmh) {
    Reach(kmh);
    ArrowThumb none(car);
    Drive(none, kmh, 2);
    // Takes out the sideways drift and heading from the run-up but keeps height and z. The
    // velocity is then set afresh along the new heading: 50 km/h becomes 13.9 m/s.
    bus.SetPose({0, bus.Position().y, bus.Position().z}, kNoRotation);
    car.Body().SetVelocity(kForward * (kmh / kKmhPerMps));
    car.Body().SetAngularVelocity(kZero);
    Drive(none, kmh, 0.5f);
  }
};

INSTANTIATE_TEST_SUITE_P(Axles, HandlingTableTest, testing::Values(2, 3));

TEST_P(HandlingTableTest, ATapMovesLessThanHalfALane) {
  Settle(50);
  ArrowThumb thumb(car);
  thumb.Press(1);
  Drive(thumb, 50, 0.2f);
  thumb.Press(0);
  // A driver sees the drift and answers within two seconds.
  Drive(thumb, 50, 2);
  EXPECT_LT(Figure("tapSidewaysAt50", bus.Position().x), 1.75f);
  EXPECT_GT(bus.Position().x, 0.05f);
}

TEST_P(HandlingTableTest, ChangesLaneInAboutTwoSeconds) {
  Settle(50);
  ArrowThumb thumb(car);
  for (const float direction : {1.f, -1.f, 0.f}) {
    thumb.Press(direction);
    Drive(thumb, 50, direction == 0 ? 0.3f : 1);
  }
  const float heading = Heading(bus.Forward());
  EXPECT_NEAR(Figure("laneChangeSidewaysAt50", bus.Position().x), 3.5f, 1.25f);
  EXPECT_LT(std::abs(Figure("laneChangeHeading", DeltaAngle(0, heading))), 6);
}

TEST_P(HandlingTableTest, AHeldArrowTurnsASquareCornerSteadily) {
  Settle(26);
  ArrowThumb thumb(car);
  thumb.Press(1);
  float seconds = 0;
  bool turned = false;
  Drive(thumb, 26, 8, [&] {
    // Latched, because DeltaAngle turns negative once the heading passes 180 and the clock would
    // start again. If the corner is never turned, the count runs to 8 and fails the upper bound.
    turned |= DeltaAngle(0, Heading(bus.Forward())) >= 90;
    if (!turned) seconds += Time::kTickSeconds;
  });
  EXPECT_GE(Figure("secondsToTurn90At26", seconds), 2.5f);
  EXPECT_LT(seconds, 4.5f);
}

TEST_P(HandlingTableTest, LeansInABend) {
  Settle(40);
  ArrowThumb thumb(car);
  thumb.Press(1);
  float roll = 0;
  Drive(thumb, 40, 4,
        [&] { roll = std::max(roll, std::abs(DeltaAngle(0, car.chassis->LocalEulerAngles().z))); });
  EXPECT_GT(Figure("rollAt40", roll), 1.5f);
  EXPECT_LT(roll, 6);
}

TEST_P(HandlingTest, SwervesWithoutTippingOrSpinning) {
  for (float height : {0.06f, 0.5f}) {
    SetHeight(height);
    Reach(80);
    float lean = 0;
    float slide = 0;
    for (float steer : {1.f, -1.f, 1.f, 0.f}) {
      car.steerInput = steer;
      TimeUntil(
          [&] {
            lean = std::max(lean, Angle(bus.Up(), kUp));
            slide = std::max(slide, std::abs(car.driftAngle));
            return false;
          },
          1.5f);
    }
    EXPECT_LT(Figure("swerveLean", lean), 12) << height;
    EXPECT_LT(Figure("swerveSlide", slide), 11) << height;
  }
}

TEST_P(HandlingTest, HoldsAndRecoversADrift) {
  Reach(55);
  TheManager::driftMode = true;
  car.ApplyDrivingStyle();
  car.handbrakeInput = 1;
  car.steerInput = 1;
  EXPECT_LT(Figure("secondsToDrift", TimeUntil([&] { return car.driftingNow; })), 1.5f);
  car.handbrakeInput = 0;
  // This wait must run out: the drift has to last the full 10 seconds with the handbrake released
  // and the steering held.
  EXPECT_GE(TimeUntil([&] { return !car.driftingNow; }, 10), 10);
  EXPECT_NEAR(Figure("driftAngle", car.driftAngle), 30, 10);
  EXPECT_GT(Figure("driftSpeed", car.speed), 30);
  car.steerInput = 0;
  EXPECT_LT(Figure("secondsToRecover", TimeUntil([&] { return !car.driftingNow; })), 2);
  RunFor(2);
  EXPECT_LT(Length(car.Body().AngularVelocity()), 0.05f);
}

TEST_P(HandlingTest, StandsOnASlopeAndPullsAwayUpIt) {
  const Quat slope = Euler(-std::atan(0.15f) * kRadToDeg, 0, 0);
  ground.SetRotation(slope);
  car.brakeInput = 0.6f;
  // Parked askew first and straight last, because the climb below starts from the pose that the
  // final round leaves.
  for (float yaw : {60.f, 0.f}) {
    bus.SetPose(kZero, slope * Euler(0, yaw, 0));
    RunFor(3);
    const Vec3 from = bus.Position();
    RunFor(60);
    EXPECT_LT(Figure("creep", Distance(bus.Position(), from)), 0.05f);
  }
  car.brakeInput = 0;
  car.gasInput = 1;
  RunFor(15);
  EXPECT_GT(Figure("climbingSpeed", car.ForwardSpeed()), 20);
}

TEST_P(HandlingTest, SettlesAndClimbsAKerbAtEveryHeight) {
  // The slab is 0.3 thick about y 0, so its top is a kerb 0.15 high, and it starts at z 8, which
  // is 208 less half of 400.
  GameObject::Create("pavement").Add<BoxCollider>(Vec3(40, 0.3f, 400), Vec3(0, 0, 208));
  for (float height : {0.06f, 0.15f, 0.3f, 0.5f}) {
    SetHeight(height);
    car.gasInput = 0;
    bus.SetPose({0, 1, 0}, kNoRotation);
    car.Body().Stop();
    RunFor(4);
    EXPECT_LT(Length(car.Body().Velocity()), 0.01f) << height;
    // The body rises by half of what the suspension gains: it rests at -0.07 for 0.06 and at 0.15
    // for 0.5. On the pavement the kerb's 0.15 is added.
    EXPECT_NEAR(bus.Position().y, (height - 0.2f) / 2, 0.01f) << height;
    car.gasInput = 0.5f;
    EXPECT_LT(TimeUntil([&] { return bus.Position().z > 25; }), 12) << height;
    EXPECT_NEAR(bus.Position().y, 0.15f + (height - 0.2f) / 2, 0.03f) << height;
  }
}

TEST_P(HandlingTest, NeverPassesThroughThinWallsOrGround) {
  constexpr float kSpeed = 200 / kKmhPerMps;
  GameObject::Create("wall").Add<MeshCollider>(
      std::vector<Vec3>{{-50, -5, 30}, {50, -5, 30}, {0, 80, 30}}, std::vector<uint32_t>{0, 1, 2});
  Time::SetScale(5);
  for (float yaw : {0.f, 40.f, 90.f}) {
    // The velocity is in world axes while the yaw turns only the body, so the wall is met at
    // different angles. At 55.6 m/s an unstopped bus would be 111 m on after 2 s.
    for (Vec3 direction : {kForward, -kUp}) {
      bus.SetPose(direction.y < 0 ? kUp * 20.f : kUp, Euler(0, yaw, 0));
      car.Body().Stop();
      car.Body().SetVelocity(direction * kSpeed);
      RunFor(2);
      EXPECT_LT(car.Body().WorldCenterOfMass().z, 30) << yaw;
      EXPECT_GT(car.Body().WorldCenterOfMass().y, 0) << yaw;
      EXPECT_LT(car.speed, 5) << yaw;
    }
  }
}

TEST_P(HandlingTest, TheComputerSteersRoundAnObstacle) {
  GameObject::Create("lorry").Add<BoxCollider>(Vec3(2.5f, 3, 6), Vec3(0.5f, 1.5f, 60));
  const ComputerDriver& driver = bus.Add<ComputerDriver>();
  const float seconds = TimeUntil([&] {
    const float toGoal = SignedAngle(bus.Forward(), Vec3(0, 0, 200) - bus.Position(), kUp);
    // The driver's ray input wins while raycasting is set; otherwise the angle to the goal in
    // radians is the steering, so 10 degrees off gives 0.17.
    car.steerInput = driver.raycasting ? driver.rayInput : toGoal * kDegToRad;
    return bus.Position().z > 120;
  });
  EXPECT_LT(Figure("secondsPastObstacle", seconds), 25);
}

// Records the cost of a busy scene; it fails only if the scene itself goes wrong.
TEST_P(HandlingTest, BusySceneBenchmark) {
  for (int i = 0; i < 10000; ++i) {
    const Vec3 at(static_cast<float>(i % 100) * 8 - 400, 0, static_cast<float>(i / 100) * 8);
    GameObject::Create("point").Add<SphereCollider>(0.5f, at).SetTrigger();
  }
  const PhysicsMaterial ice{"Ice", 0, 0, true};
  for (int i = 0; i < 50; ++i) {
    GameObject& slider = GameObject::Create("car");
    slider.SetPosition({-6 * static_cast<float>(i + 1), 0.75f, 0});
    slider.Add<BoxCollider>(Vec3(2, 1.5f, 4)).SetMaterial(&ice);
    slider.Add<RigidBody>(1000).SetVelocity({0, 0, 12});
  }
  for (float x : {8.f, 16.f, 24.f}) AddBus({x, 0, 0}).gasInput = 1;
  car.gasInput = 1;
  RunFor(1);
  const auto start = std::chrono::steady_clock::now();
  RunFor(20);
  const std::chrono::duration<float, std::milli> spent = std::chrono::steady_clock::now() - start;
  // Dividing 20 seconds by the physics step gives the number of steps, so the figure is wall-clock
  // time per step.
  Figure("millisecondsPerStep", spent.count() / (20 / Time::kPhysicsStepSeconds));
  EXPECT_GT(bus.Position().z, 200);
}

}  // namespace
}  // namespace coachline

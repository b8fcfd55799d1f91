#include "engine/scene/resources.h"
#include "online/network.h"
#include "online/player_serializer.h"
#include "online/the_manager_online.h"
#include "support/freeroam_test.h"
#include "vehicle/stock_car_properties.h"

namespace coachline {
namespace {

using Replay = FreeroamTest;

// Another client's bus, as this one sees it.
GameObject& RemoteCopy(const Pose& pose) {
  GameObject& bus = Instantiate(Resources::RequireTemplate(BusTemplatePath("030")), {.pose = pose});
  bus.Add<NetworkView>().id = 5 * kObjectsPerMember;
  bus.Add<TheManagerOnline>();
  bus.Add<PlayerSerializer>();
  bus.Get<RigidBody>()->SetKinematic(true);
  return bus;
}

TEST_F(Replay, ACopyEasesTowardsItsStateButJumpsToOneFarOffAndGuessesOnlyASecondAhead) {
  StartDrive();
  const struct {
    float away;   // m along x from the copy
    float speed;  // m/s along x
    float seconds;
    float low, high;  // m that the copy has moved along x
  } cases[] = {
      // Each physics step takes a tenth of what is left: about five steps in a tenth of a second.
      {14.9f, 0, 0.1f, 5, 7.5f},
      {15, 0, 0.1f, 14.99f, 15.01f},
      // A state that is no longer renewed is followed a second further, and no more.
      {0, 10, 4, 9.5f, 10.5f},
  };
  for (const auto& c : cases) {
    const Pose start{Bus().Position() + kUp * 20.f, Bus().Rotation()};
    GameObject& copy = RemoteCopy(start);
    RunFor(0.05f);
    const Vec3 from = copy.Position();
    copy.Get<PlayerSerializer>()->Read({0.f, false, false, false, false, 0.f,
                                        from + kRight * c.away, start.rotation, kRight * c.speed});
    RunFor(c.seconds);
    const float moved = copy.Position().x - from.x;
    EXPECT_GE(moved, c.low) << c.away << " " << c.speed;
    EXPECT_LE(moved, c.high) << c.away << " " << c.speed;
    Destroy(copy);
  }
}

}  // namespace
}  // namespace coachline

// What the chase camera does when scenery stands between it and the bus.

#include "engine/wheeled/follow_camera.h"
#include "engine/physics/physics.h"
#include "test_pad.h"

namespace coachline {
namespace {

class StillCamera : public FollowCamera {
 protected:
  void FollowFromBehind() override {}
};

class FollowCameraTest : public TestPad {
 protected:
  FollowCamera& rig = [this]() -> FollowCamera& {
    GameObject& object = GameObject::Create("rig");
    object.AddChild("pivot");
    StillCamera& camera = object.Add<StillCamera>();
    camera.playerCar = bus;
    camera.SetEnabled(false);  // only its sight keeping is asked for here
    return camera;
  }();
  const Vec3 focus{0, 2, 0};
  const Vec3 behind{0, 5, -12};

  /// Whether any scenery lies on the sight line from the camera to a point on the bus.
  static bool Blocked(Vec3 from, Vec3 to) {
    const auto hit = physics::Raycast(from, to - from, Distance(from, to));
    return hit && !hit->collider->Body();
  }
};

TEST_F(FollowCameraTest, NeitherAPostNorAWallEverStandsBetweenTheCameraAndTheBus) {
  struct Case {
    const char* what;
    Vec3 size;
    Vec3 at;
  };
  for (const Case& scenery : {Case{"lamp post", {0.3f, 8, 0.3f}, {0, 4, -7}},
                              Case{"post beside the middle", {0.3f, 8, 0.3f}, {0.9f, 4, -7}},
                              Case{"wall", {20, 8, 0.5f}, {0, 4, -9}}}) {
    GameObject& object = GameObject::Create(scenery.what);
    object.Add<BoxCollider>(scenery.size, scenery.at);
    RunFor(0.1f);
    const Vec3 seenFrom = rig.KeepInSight(focus, behind);
    EXPECT_FALSE(Blocked(seenFrom, focus)) << scenery.what;
    EXPECT_LT(Distance(seenFrom, focus), Distance(behind, focus)) << scenery.what;
    Destroy(object);
    RunFor(0.1f);
  }
  // In the open it backs out to where it wants to be, without a jump.
  Vec3 seenFrom = rig.KeepInSight(focus, behind);
  for (int frame = 0; frame < 120; ++frame) {
    game.Tick();
    const Vec3 next = rig.KeepInSight(focus, behind);
    EXPECT_LT(Distance(next, seenFrom), 0.5f);
    seenFrom = next;
  }
  EXPECT_NEAR(Distance(seenFrom, behind), 0, 0.2f);
}

}  // namespace
}  // namespace coachline

#include "vehicle/desk_cameras.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace coachline {
namespace {

using DeskCamerasTest = EngineTest;

TEST_F(DeskCamerasTest, TheFlyingCameraHoldsTheCursorOnlyWhileItIsOn) {
  Input& input = GetSystem<Input>();
  GameObject& eye = GameObject::Create("eye");
  eye.Add<Camera_Flyby>();
  EXPECT_TRUE(input.CursorLocked());

  // A locked cursor reports how far it went, and that alone turns the camera.
  input.MouseMoveBy({40, 0});
  engine.Tick();
  const float yaw = eye.LocalEulerAngles().y;
  EXPECT_GT(yaw, 0);
  EXPECT_LT(yaw, 180) << "a move to the right turns right";

  eye.SetActive(false);
  EXPECT_FALSE(input.CursorLocked()) << "a hidden camera gives the cursor back";
  eye.SetActive(true);
  EXPECT_TRUE(input.CursorLocked());
  Destroy(eye);
  engine.Tick();
  EXPECT_FALSE(input.CursorLocked()) << "and so does one that is gone";
}

}  // namespace
}  // namespace coachline

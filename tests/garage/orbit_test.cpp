#include "engine/input/input.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"
#include "garage/garage_orbit.h"
#include "garage/garage_view.h"
#include "garage_test.h"

namespace coachline {
namespace {

/// A finger on the touch area round the bus in MY BUSES.
class GarageOrbit : public GarageTest {
 protected:
  GarageOrbit() {
    OpenMyFirstBus();
    RunFor(3);
  }

  static GameObject& Pivot() { return *Garage<GarageView>().cameraRotatePivot; }
  static float Pitch() { return Pivot().LocalEulerAngles().x; }
  static float Yaw() { return Pivot().LocalEulerAngles().y; }

  /// Drags by so many interface units, right and up, and holds the finger there for a while.
  void Drag(Vec2 by) {
    const Vec2 from = FindObject("cameraAroundButton")->Get<Widget>()->ScreenRect().Centre();
    const UiSystem& ui = GetSystem<UiSystem>();
    Input& input = GetSystem<Input>();
    input.FingerDown(0, ui.ToPixels(from));
    RunFor(0.1f);
    input.FingerMove(0, ui.ToPixels(from + by));
    RunFor(1.5f);
    input.FingerUp(0);
    RunFor(0.5f);
  }
};

TEST_F(GarageOrbit, ADragTurnsTheViewAndItNeverGoesUnderOrOverTheBus) {
  const float yaw = Yaw(), pitch = Pitch();
  Drag({200, 0});
  EXPECT_GT(std::fmod(Yaw() - yaw + 360, 360), 5);
  EXPECT_NEAR(Pitch(), pitch, 0.5f);

  // Down looks from above, but no steeper than 50 degrees.
  Drag({0, -400});
  EXPECT_GT(Pitch(), pitch + 5);
  EXPECT_LE(Pitch(), 50.5f);

  // Up comes back to the floor, and a push under it is pulled back (angles read 0 to 360).
  Drag({0, 800});
  EXPECT_LT(Pitch(), 5);
}

TEST_F(GarageOrbit, ItRestsWhileNoMenuWithTheBusIsShown) {
  Drag({20, 0});
  Garage<GarageView>().cameraRotateAround->b->SetActive(false);
  Garage<GarageView>().cameraRotateAround->bi->SetActive(false);
  Pivot().SetLocalEulerAngles({80, 0, 0});
  RunFor(1);
  EXPECT_NEAR(Pitch(), 80, 0.01f);
}

}  // namespace
}  // namespace coachline

#include "drive/hud_map.h"

#include "core/the_manager.h"
#include "drive/event_start.h"
#include "drive/minimap_camera.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "support/freeroam_test.h"
#include "world/event_markers.h"
#include "world/event_properties.h"
#include "world/game_play_manager.h"

namespace coachline {
namespace {

using MapTest = FreeroamTest;

TEST_F(MapTest, TheFullMapCannotBeDraggedOffItsPicture) {
  StartDrive();
  RunFor(1);
  Drive<HudMap>().OpenFullMap();
  const GameObject& eye = Drive<HudMap>().mapCamera->Owner();
  Input& input = GetSystem<Input>();
  const Vec2 middle(640, 360);
  std::vector<float> ends;
  float halfHeight = 0;
  for (const Vec2& way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
    for (int drag = 0; drag < 12; ++drag) {
      input.FingerDown(0, middle);
      RunFor(0.05f);
      input.FingerMove(0, middle + way * 300.f);
      RunFor(0.05f);
      input.FingerUp(0);
      RunFor(0.05f);
    }
    const Camera& camera = *eye.Get<Camera>();
    const Vec2 reach(camera.orthographicSize * camera.Aspect(), camera.orthographicSize);
    const Vec3 at = eye.Position();
    EXPECT_LE(std::abs(at.x) + reach.x, kMapHalfSize + 1);
    EXPECT_LE(std::abs(at.z) + reach.y, kMapHalfSize + 1);
    ends.push_back(at.z);
    halfHeight = reach.y;
  }
  // Dragged up and down, the view goes from one edge of the picture to the other.
  EXPECT_NEAR(ends[3] - ends[2], 2 * (kMapHalfSize - halfHeight), 1);
}

// The full map opens on the bus and holds it there for a moment; then a finger moves it, and a
// flick carries it on after the finger has gone.
TEST_F(MapTest, TheFullMapOpensOnTheBusThenGlidesAfterAFlick) {
  StartDrive();
  RunFor(1);
  auto& map = Drive<HudMap>();
  const GameObject& eye = map.mapCamera->Owner();
  const Vec3 bus = TheManager::carObject->Position();
  Input& input = GetSystem<Input>();
  const Vec2 middle(640, 360);
  const auto flick = [&](Vec2 way) {
    input.FingerDown(0, middle);
    RunFor(0.05f);
    input.FingerMove(0, middle + way);
    input.FingerUp(0);
    RunFor(0.02f);
    return Vec2(eye.Position().x, eye.Position().z);
  };
  const auto overBus = [&] { return Distance(Flat(eye.Position()), Flat(bus)) < 0.5f; };
  // Near enough for the bus to be off the middle of the whole picture.
  map.bigMapZoomValue = 400;
  map.OpenFullMap();
  RunFor(0.02f);
  EXPECT_TRUE(overBus());
  flick({120, 0});
  RunFor(0.05f);
  EXPECT_TRUE(overBus()) << "a finger at once does not move it off the bus";

  RunFor(0.3f);
  EXPECT_FALSE(map.centreOnBus);
  EXPECT_EQ(map.scrollMomentum, 20);
  const Vec2 lifted = flick({0, 60});
  RunFor(3);
  const Vec2 rest(eye.Position().x, eye.Position().z);
  // A finger's step is some 0.18 m a pixel at this size; it glides on for about 20 steps more.
  const float step = 60 * map.mapCamera->size * 0.001f;
  EXPECT_NEAR(Distance(lifted, rest), 20 * step, 3 * step);
  RunFor(0.5f);
  EXPECT_EQ(Vec2(eye.Position().x, eye.Position().z), rest) << "and then stands still";
}

TEST_F(MapTest, ChallengeIconsLeaveTheMapDuringAnEventAndWithTheirMarker) {
  StartDrive();
  RunFor(3);
  const GameObject& icons = *Drive<HudMap>().iconParents;
  const int gathered = icons.ChildCount();
  ASSERT_GT(gathered, 0);
  Ref<EventProperties> marked;
  for (const auto& event :
       GamePlayManager::Instance->eventsParent->GetAllInChildren<EventProperties>()) {
    const auto spawner = event->Owner().Get<EventIconSpawner>();
    if (spawner && spawner->minimapIcon) marked = event;
  }
  ASSERT_TRUE(marked);
  const Ref<GameObject> icon = marked->Owner().Get<EventIconSpawner>()->minimapIcon;
  EXPECT_TRUE(icon->IsWithin(icons) && icon->Active());

  MenuController::Instance->eventProperties = marked;
  Drive<EventStart>().StartEvent(false);
  RunFor(2);
  for (const auto& other : icons.Children()) EXPECT_FALSE(other->Active()) << other->Path();

  // A finished event's marker is destroyed; its icon follows within a second.
  Destroy(marked->Owner().Parent());
  RunFor(1.2f);
  EXPECT_FALSE(icon);
  EXPECT_EQ(icons.ChildCount(), gathered - 1);
}

}  // namespace
}  // namespace coachline

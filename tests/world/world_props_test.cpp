/*
 * Runs small world props against simulated time and checks when they vanish, turn or leave
 * something behind. Objects that destroy themselves are watched through a Ref, which tests false
 * once its object is gone. The checks depend on the running total of the RunFor calls, so changing
 * one shifts all that follow.
 */
#include "engine/scene/template.h"
#include "support/engine_test.h"
#include "world/diamond_trail.h"
#include "world/spinners.h"
#include "world/timed_destroyer.h"

namespace coachline {
namespace {

using WorldPropsTest = EngineTest;

TEST_F(WorldPropsTest, ShortLivedPropsGoOnTimeAndATurnerTurnsEachPhysicsStep) {
  GameObject& blast = GameObject::Create("Blast");
  const Ref<GameObject> blastRef = blast;
  blast.Add<bomsphere>();
  GameObject& wreck = GameObject::Create("Wreck");
  const Ref<GameObject> wreckRef = wreck;
  wreck.Add<TimedDestroyerMultiple>(1.5f);
  GameObject& wheel = GameObject::Create("Wheel");
  wheel.Add<BasicTurner>().speed = 2;

  // The clock reads 0.4, 0.6 and 1.6 s at the checks: the blast must go between the first two, the
  // wreck, set to 1.5 s, between the last two.
  engine.RunFor(0.4);
  EXPECT_TRUE(blastRef);
  engine.RunFor(0.2);
  EXPECT_FALSE(blastRef);
  EXPECT_TRUE(wreckRef);
  engine.RunFor(1);
  EXPECT_FALSE(wreckRef);
  // 1.6 s at 50 steps a second, 2 degrees a step, about its own x.
  EXPECT_TRUE(Near(wheel.Rotation() * kForward, Euler(2 * 80, 0, 0) * kForward, 0.08f));
}

TEST_F(WorldPropsTest, ATrailLeavesACopyEveryTenMetresItGoes) {
  GameObject& drop = GameObject::Create("Drops");
  auto& layer = GameObject::Create("Layer").Add<diamond>();
  layer.ttt = Template("Gem", [](GameObject&) {});
  layer.parent = drop;
  engine.RunFor(0.1);
  // Steps of 2.5 m show that a gap of exactly 10 m is not enough: the first copy falls at 12.5,
  // and counting anew from there the third falls at 37.5. At 40 the layer is only 2.5 m past the
  // last one, so the count stays at three.
  for (float z = 0; z <= 40; z += 2.5f) {
    layer.Owner().SetPosition({0, 0, z});
    engine.RunFor(0.05);
  }
  ASSERT_EQ(drop.ChildCount(), 3);
  EXPECT_TRUE(Near(drop.Child(0).Position(), {0, 0, 12.5f}));
  EXPECT_TRUE(Near(drop.Child(2).Position(), {0, 0, 37.5f}));
}

}  // namespace
}  // namespace coachline

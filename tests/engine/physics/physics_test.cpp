#include "engine/physics/physics.h"

#include <array>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/physics/contact_listener.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/terrain_collider.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace coachline {
namespace {

struct Recorder : Component, ContactListener {
  void OnTriggerEnter(Collider& other) override { log += "+" + other.Owner().name; }
  void OnTriggerExit(Collider& other) override { log += "-" + other.Owner().name; }
  void OnCollisionEnter(const Collision& collision) override {
    log += "!" + collision.other.Owner().name;
    impact = Dot(collision.relativeVelocity, collision.contacts.at(0).normal);
  }
  std::string log;
  float impact = 0;
};

/// The eight corners of a unit cube round its middle, for a hull.
std::vector<Vec3> CubeCorners() {
  std::vector<Vec3> corners;
  for (const float x : {-0.5f, 0.5f}) {
    for (const float y : {-0.5f, 0.5f}) {
      for (const float z : {-0.5f, 0.5f}) corners.push_back({x, y, z});
    }
  }
  return corners;
}

GameObject& Box(std::string name, Vec3 position, Vec3 size = kOne) {
  GameObject& object = GameObject::Create(std::move(name));
  object.SetPosition(position);
  object.Add<BoxCollider>(size);
  return object;
}

using PhysicsTest = EngineTest;

struct TriggerScene {
  GameObject& zone = Box("zone", kZero, Vec3(4));
  GameObject& bus = Box("bus", {0, 0, -20});
  RigidBody& body = bus.Add<RigidBody>();
  Recorder& seen = zone.Add<Recorder>();
};

TEST(TriggerTest, ReportsOneEntryAndExitPerBody) {
  using Step = std::function<void(TriggerScene&)>;
  const Step enter = [](TriggerScene& s) { s.bus.SetPosition(kZero); };
  const Step leave = [](TriggerScene& s) { s.bus.SetPosition({0, 0, 20}); };
  const Step hide = [](TriggerScene& s) { s.zone.SetActive(false); };
  const Step show = [](TriggerScene& s) { s.zone.SetActive(true); };
  const Step drive = [](TriggerScene& s) { s.body.SetVelocity({0, 0, 40}); };
  // A body that stands still is only tested again once something about the pair changes.
  const Step relayer = [](TriggerScene& s) { s.bus.SetLayer(5); };
  const Step ignore = [](TriggerScene&) { physics::IgnoreLayerCollision(0, 5); };
  const auto addPart = [](bool trigger) -> Step {
    return [=](TriggerScene& s) {
      s.bus.AddChild("nose", {0, 0, 1}).Add<BoxCollider>().SetTrigger(trigger);
    };
  };
  const struct {
    const char* name;
    std::vector<Step> steps;
    const char* expected;
  } cases[] = {
      {"driving through", {drive}, "+bus-bus"},
      {"teleporting in and out", {enter, leave}, "+bus-bus"},
      {"solid colliders count as one", {addPart(false), drive}, "+nose-nose"},
      {"a carried trigger counts apart", {addPart(true), drive}, "+nose+bus-nose-bus"},
      {"made inside",
       {[](TriggerScene&) { Box("new", kZero).Add<RigidBody>().useGravity = false; }},
       "+new"},
      {"scenery is no visitor", {[](TriggerScene&) { Box("wall", kZero); }}, ""},
      {"turning kinematic", {enter, [](TriggerScene& s) { s.body.SetKinematic(); }}, "+bus"},
      {"hiding the trigger", {enter, hide, leave}, "+bus"},
      {"showing it again", {enter, hide, show}, "+bus+bus"},
      {"growing it while time stands still",
       {[](TriggerScene&) { Time::SetScale(0); },
        [](TriggerScene& s) { s.zone.Get<BoxCollider>()->SetSize(Vec3(50)); }},
       "+bus"},
      {"moving it", {[](TriggerScene& s) { s.zone.SetPosition(s.bus.Position()); }}, "+bus"},
      {"moving onto an ignored layer", {ignore, enter, relayer}, "+bus-bus"},
      {"ignoring the layer it stands on", {enter, relayer, ignore}, "+bus-bus"},
      {"destroying the visitor", {enter, [](TriggerScene& s) { Destroy(s.bus); }}, "+bus"},
      // The visit goes on by the body's other collider, and no exit is told for a part gone.
      {"losing the part it came in by",
       {addPart(false),
        [](TriggerScene& s) {
          s.bus.SetPosition({0, 0, -3.4f});
        },
        enter, [](TriggerScene& s) { Destroy(*s.bus.Find("nose")); }, leave},
       "+nose"},
  };
  for (const auto& test : cases) {
    Engine engine({});
    TriggerScene scene;
    scene.zone.Get<Collider>()->SetTrigger();
    scene.body.useGravity = false;
    for (const Step& step : test.steps) {
      step(scene);
      engine.RunFor(1);
    }
    EXPECT_EQ(scene.seen.log, test.expected) << test.name;
  }
}

// The triggers that bodies carry are kept by layer: a body meets them on the layers that meet
// its own, as they change.
TEST(TriggerTest, ABodyMeetsTheTriggersThatAnotherCarriesOnTheLayersThatMeet) {
  Engine engine({});
  GameObject& post = Box("post", {0, 5, 0});
  post.Add<RigidBody>().SetKinematic();
  GameObject& sensor = post.AddChild("sensor", {0, -5, 0});
  sensor.Add<SphereCollider>(2).SetTrigger();
  Recorder& seen = sensor.Add<Recorder>();
  GameObject& bus = Box("bus", {0, 0, -20});
  RigidBody& body = bus.Add<RigidBody>();
  body.useGravity = false;
  const auto pass = [&](float velocity) {
    body.SetVelocity({0, 0, velocity});
    engine.RunFor(1.5f);
  };
  pass(30);
  sensor.SetLayer(7);
  physics::IgnoreLayerCollision(0, 7);
  pass(-30);
  sensor.SetLayer(6);
  pass(30);
  EXPECT_EQ(seen.log, "+bus-bus+bus-bus");
}

// A body at rest is tested again only against triggers that move, and meets one that another
// body carries onto it, or a static one moved onto it, and parts from it as it goes.
TEST(TriggerTest, ABodyAtRestMeetsTriggersBroughtToIt) {
  Engine engine({});
  GameObject& bus = Box("bus", kZero);
  bus.Add<RigidBody>().useGravity = false;
  GameObject& post = Box("post", {0, 5, -20});
  post.Add<RigidBody>().SetKinematic();
  GameObject& sensor = post.AddChild("sensor", {0, -5, 0});
  sensor.Add<SphereCollider>(2).SetTrigger();
  Recorder& carried = sensor.Add<Recorder>();
  GameObject& zone = Box("zone", {0, 0, 20}, Vec3(4));
  zone.Get<Collider>()->SetTrigger();
  Recorder& still = zone.Add<Recorder>();
  engine.RunFor(1);
  for (const Vec3& at : {Vec3(0, 5, 0), Vec3(40, 5, 0)}) {
    post.SetPosition(at);
    engine.RunFor(0.5f);
  }
  for (const Vec3& at : {kZero, Vec3(-40, 0, 0)}) {
    zone.SetPosition(at);
    engine.RunFor(0.5f);
  }
  EXPECT_EQ(carried.log, "+bus-bus");
  EXPECT_EQ(still.log, "+bus-bus");
}

// A body well inside a box or ball is settled by its own box; near their edges, where its box
// reaches out, it still takes the exact test.
TEST(TriggerTest, ABodyInsideATurnedBoxOrABallTouchesItAndOneBesideItDoesNot) {
  const struct {
    bool ball;
    Vec3 at;
    bool touches;
  } cases[] = {
      {false, {0, 0, 0}, true},    {false, {2.9f, 0, 2.9f}, true},  {false, {4, 0, 4}, true},
      {false, {5, 0, 5}, false},   {false, {4.3f, 0, 4.3f}, false}, {false, {0, 1.9f, 0}, true},
      {false, {0, 2.8f, 0}, true}, {true, {0, 0, 0}, true},         {true, {2, 0, 2}, true},
      {true, {0, 0, 4.2f}, true},  {true, {4.2f, 0, 4.2f}, false},  {true, {0, 4.8f, 0}, true},
  };
  for (const auto& c : cases) {
    Engine engine({});
    GameObject& zone = GameObject::Create("zone");
    zone.SetRotation(Euler(0, 45, 0));
    if (c.ball) {
      zone.Add<SphereCollider>(5).SetTrigger();
    } else {
      zone.Add<BoxCollider>(Vec3(10, 5, 10)).SetTrigger();
    }
    Recorder& seen = zone.Add<Recorder>();
    GameObject& bus = Box("bus", c.at);
    bus.Add<RigidBody>().useGravity = false;
    engine.Tick();
    EXPECT_EQ(seen.log, c.touches ? "+bus" : "")
        << (c.ball ? "ball " : "box ") << c.at.x << " " << c.at.y << " " << c.at.z;
  }
}

// A moving body keeps, from step to step, why it still touches a trigger: its box inside a static
// one, or a point of its shape inside it. Each reason must give way at the step where the shapes
// part, whether the body drifts out, the trigger carrying it moves off, or either shrinks.
TEST(TriggerTest, ABodyLeavesATriggerAtTheStepWhereTheShapesPart) {
  struct Scene {
    GameObject& zone;
    GameObject& bus;
  };
  const auto shrinkZone = [](Scene& s) {
    if (s.zone.Get<BoxCollider>()) s.zone.Get<BoxCollider>()->SetSize(Vec3(0.2f));
    if (s.zone.Get<SphereCollider>()) s.zone.Get<SphereCollider>()->SetRadius(0.1f);
  };
  const auto shrinkBus = [](Scene& s) { s.bus.Get<BoxCollider>()->SetSize(Vec3(0.2f)); };
  const struct {
    const char* name;
    bool ball;
    bool carried;    // by a body of its own that drifts the other way
    float busSize;   // a cube's side
    Vec3 from;       // where the bus starts, from the zone
    float speed;     // of each, m/s, towards +x for the bus
    float changeAt;  // s; negative for never
    std::function<void(Scene&)> change;
    float leavesAt;  // the bus's x from the zone where it leaves
  } cases[] = {
      {"drifting through a box", false, false, 1, {-4, 0, 0}, 3, -1, {}, 2.5f},
      {"drifting through a ball", true, false, 1, {-4, 0, 0}, 3, -1, {}, 2.5f},
      {"a carried ball drifting off", true, true, 1, {-4, 0, 0}, 1.5f, -1, {}, 2.5f},
      {"a wide bus through a ball", true, false, 3, {-5, 0, 0}, 3, -1, {}, 3.5f},
      {"the box shrinking round it", false, false, 1, {-0.9f, 0, 0}, 0.2f, 0.5f, shrinkZone, -0.8f},
      {"the ball shrinking round it", true, false, 1, {-0.9f, 0, 0}, 0.2f, 0.5f, shrinkZone, -0.8f},
      {"shrinking at a box's edge", false, false, 1, {2.3f, 0, 0}, 0.1f, 0.5f, shrinkBus, 2.35f},
      {"shrinking at a ball's edge", true, false, 1, {1.6f, 1.6f, 0}, 0.1f, 0.5f, shrinkBus, 1.65f},
  };
  for (const auto& c : cases) {
    Engine engine({});
    GameObject& zone = GameObject::Create("zone");
    if (c.ball) {
      zone.Add<SphereCollider>(2).SetTrigger();
    } else {
      zone.Add<BoxCollider>(Vec3(4)).SetTrigger();
    }
    if (c.carried) {
      RigidBody& carrier = zone.Add<RigidBody>();
      carrier.useGravity = false;
      carrier.SetVelocity({-c.speed, 0, 0});
    }
    Recorder& seen = zone.Add<Recorder>();
    GameObject& bus = Box("bus", c.from, Vec3(c.busSize));
    RigidBody& body = bus.Add<RigidBody>();
    body.useGravity = false;
    body.SetVelocity({c.speed, 0, 0});
    Scene scene{zone, bus};
    float leftAt = 0;
    for (int tick = 0; tick < 240 && seen.log.size() < 8; ++tick) {
      if (c.change && tick == static_cast<int>(c.changeAt * 60)) c.change(scene);
      const std::size_t before = seen.log.size();
      engine.Tick();
      if (seen.log.size() > before && seen.log[before] == '-') {
        leftAt = bus.Position().x - zone.Position().x;
      }
    }
    EXPECT_EQ(seen.log, "+bus-bus") << c.name;
    EXPECT_NEAR(leftAt, c.leavesAt, 0.1f) << c.name;
  }
}

// The road's guiding points are small balls that traffic drives over: a hull meets one within the
// ball's radius and its own margin of its faces, its edges or its corners.
TEST(TriggerTest, AHullMeetsASmallBallWithinItsReach) {
  const float side = std::sqrt(0.5f);  // along a turned side's normal
  const float tip = std::sqrt(2.0f);   // out to a corner
  const struct {
    Vec3 at;
    bool touches;
  } cases[] = {
      {{0, 0, 0}, true},
      {{0.3f, -0.55f, 0.2f}, true},
      {{0, -0.605f, 0}, true},
      {{0, -0.62f, 0}, false},
      {{0, -0.7f, 0}, false},
      {Vec3(side, 0, side) * 1.08f, true},
      {Vec3(side, 0, side) * 1.15f, false},
      {{tip + 0.08f, 0.3f, 0}, true},
      {{tip + 0.15f, 0.3f, 0}, false},
      {{tip + 0.05f, -0.55f, 0}, true},
      {{tip + 0.09f, -0.59f, 0}, false},
  };
  for (const auto& c : cases) {
    Engine engine({});
    GameObject& point = GameObject::Create("point");
    point.SetPosition(c.at);
    point.Add<SphereCollider>(0.1f).SetTrigger();
    Recorder& seen = point.Add<Recorder>();
    GameObject& bus = GameObject::Create("bus");
    bus.SetRotation(Euler(0, 45, 0));
    bus.SetLocalScale(Vec3(2, 1, 2));
    bus.Add<ConvexCollider>(CubeCorners());
    bus.Add<RigidBody>().useGravity = false;
    engine.Tick();
    EXPECT_EQ(seen.log, c.touches ? "+bus" : "") << c.at.x << " " << c.at.y << " " << c.at.z;
  }
}

TEST_F(PhysicsTest, AColliderBelongsToTheNearestShownBodyAboveIt) {
  GameObject& bus = GameObject::Create("bus");
  RigidBody& busBody = bus.Add<RigidBody>();
  GameObject& trailer = bus.AddChild("trailer");
  RigidBody& trailerBody = trailer.Add<RigidBody>();
  Collider& wheel = trailer.AddChild("axle").AddChild("wheel").Add<SphereCollider>(0.5f);
  EXPECT_EQ(wheel.Body(), &trailerBody);
  trailerBody.SetEnabled(false);
  EXPECT_EQ(wheel.Body(), &busBody);
  busBody.SetEnabled(false);
  EXPECT_EQ(wheel.Body(), nullptr);
  trailerBody.SetEnabled(true);
  EXPECT_EQ(wheel.Body(), &trailerBody);
  DestroyImmediate(trailer);
  EXPECT_EQ(GameObject::Create("post").Add<BoxCollider>().Body(), nullptr);
}

TEST_F(PhysicsTest, ALandingIsOneContactWithItsSpeed) {
  Box("floor", {0, -0.5f, 0}, {20, 1, 20});
  GameObject& crate = Box("crate", {0, 5.5f, 0});
  crate.Add<RigidBody>();
  const Recorder& seen = crate.Add<Recorder>();
  engine.RunFor(6);
  EXPECT_EQ(seen.log, "!floor");
  EXPECT_NEAR(seen.impact, std::sqrt(2 * 9.81f * 5), 0.4f);
  EXPECT_NEAR(crate.Position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, ForcesAddUpAndActForOneStep) {
  RigidBody& body = Box("crate", kZero).Add<RigidBody>(10);
  body.useGravity = false;
  body.Owner().SetEulerAngles({0, 90, 0});
  body.AddForce({0, 0, 500});
  body.AddRelativeForce({0, 0, 1000});
  body.AddExplosionForce(1000, {0, -5, 0}, 10);
  engine.RunFor(1);
  EXPECT_LT(Distance(body.Velocity(), {2, 1, 1}), 1e-3f);
}

TEST_F(PhysicsTest, TurningAMovingBodyEveryTickDoesNotHoldItBack) {
  RigidBody& body = Box("car", kZero).Add<RigidBody>();
  body.SetConstraints(kFreezePositionY).SetVelocity({0, 0, 10});
  for (int tick = 0; tick < 60; ++tick) {
    body.Owner().Rotate({0, 1, 0});
    engine.Tick();
  }
  EXPECT_LT(Distance(body.Position(), {0, 0, 10}), 0.25f);
}

// Bullet reads a kinematic body's speeds off its moves; a vehicle turned to face its lane and
// then let go must not keep that turn as a spin, nor a short move as a speed.
TEST_F(PhysicsTest, ABodyLetGoAfterAKinematicMoveStartsAtRest) {
  RigidBody& body = Box("car", kZero, {2, 1, 4}).Add<RigidBody>().SetKinematic();
  body.useGravity = false;
  engine.Tick();
  body.Owner().SetPose({0, 0, 1}, Euler(10, 180, 0));
  engine.Tick();
  body.SetKinematic(false);
  engine.Tick();
  EXPECT_LT(Length(body.Velocity()), 1e-3f);
  EXPECT_LT(Length(body.AngularVelocity()), 1e-3f);
}

TEST_F(PhysicsTest, QueriesFilterByLayerAndSkipWhatTheyStartIn) {
  GameObject::Create("around").Add<CapsuleCollider>();
  GameObject& zone = Box("zone", {0, 0, 5});
  zone.Get<Collider>()->SetTrigger();
  GameObject& wall = Box("wall", {0, 0, 10});
  EXPECT_EQ(&physics::Raycast(kZero, kForward)->collider->Owner(), &zone);
  EXPECT_FALSE(physics::Raycast(kZero, kForward, 4));

  // A query on layers that no scenery is on looks among the bodies alone.
  wall.SetLayer(7);
  EXPECT_FLOAT_EQ(physics::Raycast(kZero, kForward, 50, MaskOf(7))->distance, 9.5f);
  GameObject& cart = Box("cart", {0, 0, 20});
  cart.Add<RigidBody>().useGravity = false;
  cart.SetLayer(8);
  EXPECT_EQ(&physics::Raycast(kZero, kForward, 50, MaskOf(8))->collider->Owner(), &cart);
  cart.SetLayer(7);
  EXPECT_EQ(&physics::Raycast(kZero, kForward, 50, MaskOf(8, 7))->collider->Owner(), &wall);

  wall.SetLocalScale(Vec3(2));
  EXPECT_FLOAT_EQ(physics::Raycast(kZero, kForward, 50, MaskOf(7))->distance, 9);
  EXPECT_EQ(physics::OverlapSphere(kZero, 20, MaskOf(7), 1),
            std::vector{wall.Get<Collider>().Get()});
  EXPECT_EQ(physics::OverlapSphere(kZero, 4.4f).size(), 1u);
  EXPECT_EQ(physics::OverlapSphere(kZero, 4.6f).size(), 2u);

  // A query on a few layers finds triggers by layer, after they change layer or move.
  zone.SetLayer(6);
  EXPECT_EQ(&physics::Raycast(kZero, kForward, 50, MaskOf(6, 7))->collider->Owner(), &zone);
  EXPECT_FALSE(physics::Raycast(kZero, kForward, 8, MaskOf(0, 7)));
  zone.SetPosition({0, 0, 30});
  EXPECT_FLOAT_EQ(physics::Raycast(kZero, kForward, 50, MaskOf(6))->distance, 29.5f);

  // A trigger that a body carries is found on its layer, and on no other, as it changes.
  GameObject& sensor = cart.AddChild("sensor");
  sensor.Add<SphereCollider>(1).SetTrigger();
  sensor.SetLayer(5);
  EXPECT_EQ(&physics::Raycast(kZero, kForward, 50, MaskOf(5))->collider->Owner(), &sensor);
  sensor.SetLayer(4);
  EXPECT_FALSE(physics::Raycast(kZero, kForward, 50, MaskOf(5)));
  EXPECT_FLOAT_EQ(physics::Raycast(kZero, kForward, 50, MaskOf(4))->distance, 19);
  DestroyImmediate(sensor);
  EXPECT_FALSE(physics::Raycast(kZero, kForward, 50, MaskOf(4)));
}

// Balls are settled against a hull by its faces where that is sure, and by the general test
// beyond a corner, where every face is near but the hull is not.
TEST_F(PhysicsTest, ABallMeetsAHullWithinItsMargin) {
  GameObject& pyramid = GameObject::Create("pyramid");
  pyramid.SetLocalScale(Vec3(2, 1, 2));
  pyramid.Add<ConvexCollider>(std::vector<Vec3>{
      {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, {0, 2, 0}});
  // The ball's 5 cm and the hull's margin of 1 cm reach 6 cm.
  const struct {
    Vec3 centre;
    float radius;
    bool touches;
  } cases[] = {
      {{0, 0.5f, 0}, 0.05f, true},
      {{0.2f, 1.5f, 0.1f}, 0, true},
      {{0, -0.055f, 0}, 0.05f, true},
      {{0, -0.07f, 0}, 0.05f, false},
      {{1.04f, -0.04f, 1.04f}, 0.05f, false},
      {{1.02f, -0.02f, 1.02f}, 0.05f, true},
      {{0, 2.3f, 0}, 0.05f, false},
      {{0, 40, 0}, 50, true},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(physics::OverlapSphere(test.centre, test.radius).size(), test.touches ? 1u : 0u)
        << test.centre.x << " " << test.centre.y << " " << test.centre.z;
  }
}

// A ray enters a hull at the face that it crosses last on its way in, 1 cm of margin out, and
// finds nothing from inside it, beside it or beyond its reach.
TEST_F(PhysicsTest, ARayEntersAHullAtItsFace) {
  // A ramp up to 2 m at z = 11 from the ground at z = 9, 2 m wide.
  GameObject& ramp = GameObject::Create("ramp");
  ramp.SetPosition({0, 0, 10});
  ramp.SetRotation(Euler(0, 90, 0));
  ramp.Add<ConvexCollider>(
      std::vector<Vec3>{{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {-1, 2, -1}, {-1, 2, 1}});
  const float half = std::sqrt(0.5f);
  const Vec3 slope(0, half, -half);
  const float margin = 0.01f;
  const struct {
    Vec3 from, along;
    float reach, distance;  // a negative distance: no hit
    Vec3 normal;
  } cases[] = {
      {{0, 0.5f, 0}, kForward, 50, 9.5f - margin / half, slope},
      {{0, 5, 10}, -kUp, 50, 4 - margin / half, slope},
      {{0, 0.5f, 20}, -kForward, 50, 9 - margin, kForward},
      {{0, -5, 10}, kUp, 50, 5 - margin, -kUp},
      {{0, 0.5f, 10.5f}, kForward, 50, -1, kZero},
      {{1.02f, 0.5f, 0}, kForward, 50, -1, kZero},
      {{0, 2.02f, 0}, kForward, 50, -1, kZero},
      {{0, 0.5f, 0}, kForward, 9.4f, -1, kZero},
  };
  for (const auto& test : cases) {
    const auto hit = physics::Raycast(test.from, test.along, test.reach);
    const std::string where = fmt::format("from {} {} {}", test.from.x, test.from.y, test.from.z);
    if (test.distance < 0) {
      EXPECT_FALSE(hit) << where;
      continue;
    }
    ASSERT_TRUE(hit) << where;
    EXPECT_NEAR(hit->distance, test.distance, 1e-3f) << where;
    EXPECT_NEAR(Dot(hit->normal, test.normal), 1, 1e-4f) << where;
    EXPECT_NEAR(Length(hit->point - (test.from + test.along * hit->distance)), 0, 1e-3f) << where;
  }
}

// A hull turned by 45 degrees fills half of its box in the world's axes: rays through the rest meet
// nothing, and rays at its corners meet it, on a face or in the rounding of its margin.
TEST_F(PhysicsTest, ARayMeetsATurnedHullOnlyWhereItIs) {
  GameObject& crate = GameObject::Create("crate");
  crate.SetPosition({0, 0.5f, 0});
  crate.SetRotation(Euler(0, 45, 0));
  crate.SetLocalScale(Vec3(2, 1, 2));
  crate.Add<ConvexCollider>(CubeCorners());
  // Seen from above it is a square with its corners on the axes, sqrt(2) m out, and 1 cm of
  // margin round it.
  const float tip = std::sqrt(2.0f);
  const float margin = 0.01f;
  const struct {
    Vec3 from, along;
    float distance;  // a negative distance: no hit
    float within;
  } cases[] = {
      {{0.7f, 5, 0.7f}, -kUp, 5 - 1 - margin, 1e-4f},
      {{1, 5, 1}, -kUp, -1, 0},
      {{-1, 5, 0.6f}, -kUp, -1, 0},
      {{1, 0.5f, -5}, kForward, 5 - (tip - 1) - margin * tip, 1e-3f},
      {{tip - 0.02f, 0.5f, -5}, kForward, 5 - 0.02f - margin * tip, 1e-3f},
      {{tip + 0.008f, 0.5f, -5}, kForward, 5 - std::sqrt(margin * margin - 0.008f * 0.008f), 0.01f},
      {{tip + 0.02f, 0.5f, -5}, kForward, -1, 0},
      {{1.2f, 0.5f, 1.2f}, Normalized(Vec3(1, 0, -1)), -1, 0},
  };
  for (const auto& test : cases) {
    const auto hit = physics::Raycast(test.from, test.along, 50);
    const std::string where = fmt::format("from {} {} {}", test.from.x, test.from.y, test.from.z);
    if (test.distance < 0) {
      EXPECT_FALSE(hit) << where;
      continue;
    }
    ASSERT_TRUE(hit) << where;
    EXPECT_NEAR(hit->distance, test.distance, test.within) << where;
  }
}

// Rays that share one search for what lies in their box find, one after another, exactly what
// each finds alone: the same collider at the same distance, point and normal, ties and layers
// included, and a ray that leaves the box as well.
TEST_F(PhysicsTest, RaysWithinABoxFindWhatEachFindsAlone) {
  // A street of crates, turned hulls, a moving cart, a trigger and a mesh of road, some of them
  // side by side at the same distance, on two layers.
  for (int i = 0; i < 12; ++i) {
    const float z = 3.0f + static_cast<float>(i) * 2.5f;
    Box(fmt::format("crate{}", i), {static_cast<float>(i % 3) - 1, 0.5f, z}, {0.8f, 1, 0.8f})
        .SetLayer(i % 2 ? 3 : 0);
    GameObject& hull = GameObject::Create(fmt::format("hull{}", i));
    hull.SetPose({static_cast<float>(i % 4) - 1.5f, 1.2f, z + 1}, Euler(0, 20.0f * i, 10));
    hull.Add<ConvexCollider>(CubeCorners());
  }
  Box("twin", {-1, 0.5f, 3}, {0.8f, 1, 0.8f});  // where crate0 is
  GameObject& cart = Box("cart", {0.3f, 1, 14});
  cart.Add<RigidBody>().useGravity = false;
  Box("stop line", {0, 1, 20}, {4, 2, 0.1f}).Get<Collider>()->SetTrigger();
  CollisionMesh road;
  road.positions = {{-3, 0, 0}, {3, 0, 0}, {-3, 0.2f, 40}, {3, 0.2f, 40}};
  road.indices = {0, 2, 1, 1, 2, 3};
  GameObject::Create("road").Add<MeshCollider>(road.positions, road.indices);

  const auto same = [](const std::optional<RayHit>& a, const std::optional<RayHit>& b) {
    return a.has_value() == b.has_value() &&
           (!a || (a->collider == b->collider && a->distance == b->distance &&
                   a->point == b->point && a->normal == b->normal));
  };
  for (const std::uint32_t mask : {physics::kDefaultRayLayers, MaskOf(0), MaskOf(3)}) {
    const physics::RaysWithin rays({-2.5f, -0.5f, -0.5f}, {2.5f, 2.5f, 25}, mask);
    int hits = 0;
    for (int i = 0; i <= 20; ++i) {
      for (int j = 0; j <= 8; ++j) {
        const Vec3 from(-2 + static_cast<float>(i) * 0.2f, static_cast<float>(j) * 0.25f, 0);
        for (const Vec3& along : {kForward, Normalized(Vec3(0.05f, -0.04f, 1)), -kUp}) {
          const auto alone = physics::Raycast(from, along, 24, mask);
          EXPECT_TRUE(same(rays.Raycast(from, along, 24), alone)) << from.x << " " << from.y;
          hits += alone.has_value();
        }
      }
    }
    EXPECT_GT(hits, 100) << mask;
    // Out of the box it is a ray like any other.
    EXPECT_TRUE(same(rays.Raycast({0, 1, 0}, kForward, 60),
                     physics::Raycast({0, 1, 0}, kForward, 60, mask)));
  }

  // A body's sight lines cast together find what each finds alone, and pass over its own hull.
  RigidBody& bus = Box("bus", {0, 1, -1}, {2, 2, 3}).Add<RigidBody>();
  bus.useGravity = false;
  int seen = 0;
  for (int i = 0; i <= 20; ++i) {
    for (int j = 0; j <= 8; ++j) {
      const Vec3 focus(-2 + static_cast<float>(i) * 0.2f, static_cast<float>(j) * 0.25f, -1);
      const Vec3 wanted = focus + Vec3(static_cast<float>(j - 4) * 0.3f, 0.5f, 6 + i % 7 * 3);
      const Vec3 across(1.1f, 0, 0);
      std::array<physics::RayQuery, 3> sights;
      for (int k = 0; const Vec3& side : {Vec3(0), across, -across}) {
        sights[k++] = {focus + side, wanted + side * 0.3f - focus - side,
                       Distance(focus + side, wanted + side * 0.3f) + 0.8f};
      }
      std::array<std::optional<RayHit>, 3> hits;
      physics::RaycastSolid(bus, sights, hits);
      for (int k = 0; k < 3; ++k) {
        const auto alone = physics::RaycastSolid(bus, sights[k].origin, sights[k].direction,
                                                 sights[k].maxDistance);
        EXPECT_TRUE(same(hits[k], alone)) << focus.x << " " << focus.y << " " << k;
        EXPECT_TRUE(!alone || alone->collider->Body() != &bus);
        seen += alone.has_value();
      }
    }
  }
  EXPECT_GT(seen, 100);
}

TEST_F(PhysicsTest, TerrainMatchesItsSamples) {
  GameObject& land = GameObject::Create("land");
  land.SetPosition({100, 1, 100});
  land.Add<TerrainCollider>(
      std::make_shared<HeightField>(HeightField{2, 2, 10, {0, 0, 0, 4}, 2, {1, 1, 1, 0.25f}}));
  EXPECT_NEAR(physics::Raycast({105, 50, 105}, -kUp)->point.y, 3, 1e-3f);
  EXPECT_EQ(TerrainCollider::Active()->LayerWeightsAt({109, 0, 109}), (std::vector{0.25f, 0.75f}));
  EXPECT_EQ(TerrainCollider::Active()->LayerWeightsAt({101, 0, 101}), (std::vector{1.f, 0.f}));
}

TEST_F(PhysicsTest, AJointHoldsANestedBodyToItsParent) {
  RigidBody& post = Box("post", {0, 5, 0}).Add<RigidBody>().SetKinematic();
  GameObject& arm = post.Owner().AddChild("arm", {2, 0, 0});
  arm.Add<BoxCollider>();
  arm.Add<RigidBody>().angularDrag = 5;
  Joint& joint = arm.Add<Joint>();
  joint.connectedBody = post;
  joint.anchor = {-2, 0, 0};
  joint.lowerLimit = {0, 0, -30};
  joint.upperLimit = {0, 0, 30};
  engine.RunFor(5);
  EXPECT_LT(Distance(arm.Position(), {std::sqrt(3.f), 4, 0}), 0.1f);
}

TEST_F(PhysicsTest, ABoxSlidesOverTheSeamsOfAMesh) {
  CollisionMesh road;
  for (uint32_t i = 0; i <= 40; ++i) {
    for (float x : {-5.f, 5.f}) road.positions.push_back({x, 0, static_cast<float>(i) * 2 - 5});
    if (i == 40) break;
    for (uint32_t corner : {0, 2, 1, 1, 2, 3}) road.indices.push_back(2 * i + corner);
  }
  GameObject::Create("road").Add<MeshCollider>(road.positions, road.indices);
  const PhysicsMaterial ice{"Ice", 0, 0, true};
  GameObject& car = Box("car", {0, 0.5f, 0}, {2, 1, 4});
  car.Get<Collider>()->SetMaterial(&ice);
  RigidBody& body = car.Add<RigidBody>(1000);
  body.SetVelocity({0, 0, 15});
  engine.RunFor(4);
  EXPECT_LT(Distance(body.Velocity(), {0, 0, 15}), 0.3f);
}

// Rays straight down a mesh look only among the triangles of their column; none may be missed at
// the seams, corners or column edges, even with the mesh turned and moved.
TEST_F(PhysicsTest, RaysDownAHillyMeshFindItsSurfaceEverywhere) {
  constexpr int kCells = 60;
  constexpr float kCell = 2.5f;
  const auto height = [](float x, float z) { return std::sin(x * 0.3f) * 2 + std::cos(z * 0.2f); };
  CollisionMesh hills;
  for (int i = 0; i <= kCells; ++i) {
    for (int j = 0; j <= kCells; ++j) {
      const float x = static_cast<float>(i) * kCell, z = static_cast<float>(j) * kCell;
      hills.positions.push_back({x, height(x, z), z});
    }
  }
  for (uint32_t i = 0; i < kCells; ++i) {
    for (uint32_t j = 0; j < kCells; ++j) {
      const uint32_t a = i * (kCells + 1) + j, b = a + kCells + 1;
      for (uint32_t corner : {a, a + 1, b, b, a + 1, b + 1}) hills.indices.push_back(corner);
    }
  }
  GameObject& ground = GameObject::Create("hills");
  ground.SetPose({-40, 3, 25}, Euler(0, 30, 0));
  ground.Add<MeshCollider>(hills.positions, hills.indices);

  // Each half cell, so that rays fall on corners and along edges as well as inside triangles.
  int missed = 0;
  float worst = 0;
  for (int i = 0; i <= 2 * kCells; ++i) {
    for (int j = 0; j <= 2 * kCells; ++j) {
      const float x = static_cast<float>(i) * kCell / 2, z = static_cast<float>(j) * kCell / 2;
      const Vec3 top = ground.TransformPoint({x, 20, z});
      const auto hit = physics::Raycast(top, -kUp, 40);
      if (!hit) {
        ++missed;
        continue;
      }
      // Between the corners of a cell the surface is flat, so compare with the corners' heights.
      const int ci = std::min(i / 2, kCells - 1), cj = std::min(j / 2, kCells - 1);
      const float fx = x / kCell - static_cast<float>(ci), fz = z / kCell - static_cast<float>(cj);
      const auto at = [&](int di, int dj) {
        return height(static_cast<float>(ci + di) * kCell, static_cast<float>(cj + dj) * kCell);
      };
      const float expected =
          fx + fz <= 1
              ? at(0, 0) + fx * (at(1, 0) - at(0, 0)) + fz * (at(0, 1) - at(0, 0))
              : at(1, 1) + (1 - fx) * (at(0, 1) - at(1, 1)) + (1 - fz) * (at(1, 0) - at(1, 1));
      worst = std::max(worst, std::abs(ground.InverseTransformPoint(hit->point).y - expected));
    }
  }
  EXPECT_EQ(missed, 0);
  EXPECT_LT(worst, 1e-3f);
  // Past its edge there is nothing to find.
  EXPECT_FALSE(physics::Raycast(ground.TransformPoint({-1, 20, 10}), -kUp, 40));
}

// Two cars side by side, one on contacts and one riding the ground, pushed alike up a road that
// climbs 1 in 10 after its first 20 m and ends at a wall.
struct RideScene {
  RideScene() {
    CollisionMesh road;
    for (uint32_t i = 0; i <= 40; ++i) {
      const float z = static_cast<float>(i) * 2 - 5;
      for (float x : {-8.f, 8.f}) road.positions.push_back({x, std::max(0.0f, (z - 20) / 10), z});
      if (i == 40) break;
      for (uint32_t corner : {0, 2, 1, 1, 2, 3}) road.indices.push_back(2 * i + corner);
    }
    GameObject::Create("road").Add<MeshCollider>(road.positions, road.indices);
    Box("wall", {0, 5, 58}, {16, 8, 1});
  }

  RigidBody& Car(std::string name, float x, bool rides) {
    GameObject& object = GameObject::Create(std::move(name));
    object.SetPosition({x, 0, 0});
    object.Add<BoxCollider>(Vec3(2, 1.5f, 4), kUp * 0.75f).SetMaterial(&tyres);
    RigidBody& body = object.Add<RigidBody>(1200);
    body.drag = 0.5f;
    body.ridesGround = rides;
    object.Add<Recorder>();
    return body;
  }

  const PhysicsMaterial tyres{"Tyres", 0.12f, 0, true};
};

TEST_F(PhysicsTest, ABodyThatRidesTheGroundMovesAsOnContactsAndStillMeetsTheRest) {
  RideScene scene;
  RigidBody& sliding = scene.Car("sliding", -3, false);
  RigidBody& riding = scene.Car("riding", 3, true);
  const auto push = [&](float seconds, float torque) {
    for (int tick = 0; tick < static_cast<int>(seconds * 60); ++tick) {
      for (RigidBody* body : {&sliding, &riding}) {
        body->AddRelativeForce({0, 0, 6000});
        body->AddTorque(kUp * torque);
      }
      engine.Tick();
    }
  };
  const auto height = [](const RigidBody& body) {
    return body.Position().y - std::max(0.0f, (body.Position().z - 20) / 10);
  };

  push(1.5f, 0);
  // The rider tells what it stands on, from its own ray.
  const Collider* road = FindObject("road")->Get<Collider>().Get();
  EXPECT_EQ(riding.RiddenGround(), road);
  EXPECT_EQ(sliding.RiddenGround(), nullptr);
  push(1, 300);  // a swerve to the right and back
  push(1, -300);
  push(0.5f, 0);
  EXPECT_NEAR(riding.Position().z, sliding.Position().z, 0.5f);
  EXPECT_NEAR(riding.Position().x - 3, sliding.Position().x + 3, 0.2f);
  EXPECT_NEAR(DeltaAngle(riding.Owner().EulerAngles().y, sliding.Owner().EulerAngles().y), 0, 1);
  EXPECT_NEAR(Length(riding.Velocity()), Length(sliding.Velocity()), 0.2f);
  push(2, 0);
  for (const RigidBody* body : {&sliding, &riding}) {
    EXPECT_NEAR(height(*body), 0, 0.05f) << body->Owner().name;
    EXPECT_GT(body->Position().z, 30) << body->Owner().name;
  }

  // Both reach the wall, and a crate dropped on the rider is seen by both of them. The rider's
  // contact with the road began as the other's did, and its hits leave that unbroken.
  push(3.5f, 0);
  GameObject& crate = Box("crate", riding.Position() + Vec3(0, 4, -1));
  crate.Add<RigidBody>(200);
  engine.RunFor(2);
  EXPECT_EQ(sliding.Owner().Get<Recorder>()->log, "!road!wall!wall");
  EXPECT_EQ(riding.Owner().Get<Recorder>()->log, "!road!wall!wall!crate");
  EXPECT_NEAR(height(riding), 0, 0.1f);
  EXPECT_EQ(riding.RiddenGround(), nullptr);  // the crate on its roof leaves it to Bullet
  DestroyImmediate(crate);
  riding.Owner().SetPosition({3, 2, 40});  // clear of the wall too
  riding.Stop();
  engine.RunFor(1.5f);
  EXPECT_EQ(riding.RiddenGround(), road);
  riding.Owner().SetPosition(riding.Position() + Vec3(0, 0, -5));
  EXPECT_EQ(riding.RiddenGround(), nullptr);  // not there yet
}

}  // namespace
}  // namespace coachline

// Looking at the player's bus, and setting the scene for it.

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "core/the_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sky.h"
#include "engine/scene/game_object.h"
#include "play/output.h"
#include "play/player.h"
#include "play/script.h"
#include "vehicle/bus_door_system.h"
#include "vehicle/vehicle_camera.h"
#include "vehicle/vehicle_controller.h"

namespace coachline::play {
namespace {
// The height from which `place` looks down for ground; anything higher would be missed.
constexpr float kAboveEverything = 1000;  // m
constexpr float kDropHeight = 0.3f;       // m
constexpr float kUprightAngle = 45;       // degrees

// Reports and conditions go through here, so a script that asks too early fails with a message
// instead of reading a null bus.
VehicleController& Bus() {
  if (!TheManager::vehicle_controller) throw Failure("there is no bus");
  return *TheManager::vehicle_controller;
}

// The luggage door counts as well. A bus without a door system counts as closed.
bool DoorsOpen(const GameObject& bus) {
  const auto doors = bus.Get<BusDoorSystem>();
  return doors && (doors->isDoorOpen || doors->isLuggageDoorOpen);
}

// Gears are numbered from 1 for the reader, so a stored 0 prints as 1, and reverse prints as -1
// whatever the stored gear. A bus leaning 45 degrees or more is not upright.
const Report kBus("bus", [](Words&) -> Step {
  return [](Player&) {
    const GameObject& bus = Bus().Owner();
    PrintJson({{"x", Tidy(bus.Position().x)},
               {"y", Tidy(bus.Position().y)},
               {"z", Tidy(bus.Position().z)},
               {"yaw", Tidy(bus.EulerAngles().y)},
               {"kmh", Tidy(Bus().speed)},
               {"gear", Bus().direction < 0 ? -1 : Bus().currentGear + 1},
               {"upright", Angle(bus.Up(), kUp) < kUprightAngle}});
  };
});

const Condition kSpeed("speed", [](Words& words) -> Check {
  const Comparison compare(words);
  return [compare, wanted = words.Number("km/h")](Player&) {
    return Verdict{compare(Bus().speed, wanted), fmt::format("the speed is {}", Bus().speed)};
  };
});

// Whether any door of the bus stands open: `doors open` or `doors closed`.
const Condition kDoors("doors", [](Words& words) -> Check {
  const bool open = words.Accept("open");
  if (!open && !words.Accept("closed")) throw ScriptError("doors: open or closed");
  return [open](Player&) {
    const bool isOpen = DoorsOpen(Bus().Owner());
    return Verdict{isOpen == open, isOpen ? "a door is open" : "the doors are closed"};
  };
});

// How far the bus has turned to the right since the script first asked; for testing the steering.
const Condition kTurned("turned", [](Words& words) -> Check {
  const Comparison compare(words);
  return [compare, wanted = words.Number("degrees")](Player&) {
    // Set at the first check and kept for the whole run, so every `turned` in a script measures
    // from the same heading.
    static const float kStart = Bus().Owner().EulerAngles().y;
    // The difference goes the short way round: from 350 to 10 degrees is 20, not -340. A turn of
    // more than half a circle therefore reads as one to the other side.
    const float turned = DeltaAngle(kStart, Bus().Owner().EulerAngles().y);
    return Verdict{compare(turned, wanted), fmt::format("the bus has turned {}", turned)};
  };
});

const Command kPlace("place", [](Words& words) -> Step {
  const float x = words.Number("x");
  const float z = words.Number("z");
  return [x, z, heading = Euler(0, words.Number("a yaw"), 0)](Player& player) {
    RigidBody& body = Bus().Body();
    // The ray comes from above and takes the first solid thing it meets, so under a bridge or a
    // roof the bus lands on top.
    const auto ground =
        physics::RaycastSolid(body, {x, kAboveEverything, z}, -kUp, physics::kUnlimited);
    if (!ground) throw Failure("there is no ground there");
    Bus().Owner().SetPose(ground->point + kUp * kDropHeight, heading);
    // Stops the bus after the move, so that it does not carry its old speed into the new place.
    Bus().Halt();
    // A rig with a parent is left alone, since its rotation follows from what it is attached to.
    if (const auto rig = TheManager::vehicle_camera; rig && !rig->Owner().Parent()) {
      rig->Owner().SetRotation(heading);
    }
    // One tick lets the world take in the move before the script's next step looks at it.
    player.Tick();
  };
});

const Command kHour("hour", [](Words& words) -> Step {
  // Wraps into a day: 25 becomes 1 and -1 becomes 23.
  return [hour = Repeat(words.Number("an hour"), 24)](Player&) {
    TheManager::theGameHour = hour;
    // The sky holds its own hour, so both are set; without a sky only the game's clock changes.
    if (Sky* sky = Sky::Current()) sky->hour = hour;
  };
});

}  // namespace
}  // namespace coachline::play
